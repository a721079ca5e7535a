#include "platform/cp1251.h"
#include "platform/exceptions.h"
#include "platform/textfile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

// Code page 1251, reading lines by the file's rules, and writing files safely.
class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void cp1251Bytes_data();
    void cp1251Bytes();
    void cp1251AgreesWithIconv();

    void readerLines_data();
    void readerLines();
    void readerReadsFileWithLongLine();
    void readerErrors_data();
    void readerErrors();

    void writerWritesLinesWithCrLf();
    void writerKeepsPermissions();
    void writerSavesThroughLink();
    void uncommittedWriterLeavesNothing();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void unwritableFolder();

    void ioErrorMessages_data();
    void ioErrorMessages();

private:
    static QStringList readAll(TextFileReader &reader);
    static QByteArray fileBytes(const QString &path);
    static void writeFile(const QString &path, const QByteArray &bytes);
};

QStringList TestTextFile::readAll(TextFileReader &reader)
{
    QStringList lines;
    while (!reader.atEnd())
        lines << reader.readLine();
    return lines;
}

QByteArray TestTextFile::fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void TestTextFile::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void TestTextFile::cp1251Bytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("roundTrip");
    QTest::newRow("sun") << QStringLiteral("Солнце") << QByteArray("\xD1\xEE\xEB\xED\xF6\xE5")
                         << true;
    QTest::newRow("yo") << QStringLiteral("Ёё") << QByteArray("\xA8\xB8") << true;
    QTest::newRow("alphabet ends")
        << QStringLiteral("АЯая") << QByteArray("\xC0\xDF\xE0\xFF") << true;
    QTest::newRow("ascii") << QStringLiteral("Planet-7 0.25") << QByteArray("Planet-7 0.25")
                           << true;
    QTest::newRow("signs") << QStringLiteral("№€—«»") << QByteArray("\xB9\x88\x97\xAB\xBB") << true;
    QTest::newRow("unencodable") << QStringLiteral("a日b") << QByteArray("a?b") << false;
    QTest::newRow("outside basic plane") << QStringLiteral("a😀b") << QByteArray("a?b") << false;
    QTest::newRow("empty") << QString() << QByteArray() << true;
}

void TestTextFile::cp1251Bytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, roundTrip);
    QCOMPARE(toCp1251(text), bytes);
    QCOMPARE(fromCp1251(bytes) == text, roundTrip);
    QCOMPARE(std::all_of(text.begin(), text.end(), isCp1251), roundTrip);
}

void TestTextFile::cp1251AgreesWithIconv()
{
    iconv_t cd = iconv_open("UTF-16LE", "CP1251");
    if (cd == reinterpret_cast<iconv_t>(-1))
        QSKIP("the C library has no CP1251 converter");
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        if (byte == 0x98)
            continue; // no character in the code page
        char in = static_cast<char>(byte);
        char16_t out = 0;
        char *inPtr = &in;
        char *outPtr = reinterpret_cast<char *>(&out);
        size_t inLeft = 1, outLeft = sizeof out;
        QVERIFY2(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1),
                 qPrintable(QString::number(byte, 16)));
        const QByteArray single(1, in);
        QCOMPARE(fromCp1251(single), QString(QChar(out)));
        QCOMPARE(toCp1251(QString(QChar(out))), single);
    }
    iconv_close(cd);
    // The byte without a character still survives reading and writing.
    QCOMPARE(toCp1251(fromCp1251(QByteArray("\x98"))), QByteArray("\x98"));
}

void TestTextFile::readerLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QByteArray("0\r\n1.9E30\r\n") << QStringList{"0", "1.9E30"};
    QTest::newRow("CR alone") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("lone LF is no line end") << QByteArray("a\nb\r\n") << QStringList{"a\nb"};
    QTest::newRow("LF before CR") << QByteArray("a\n\rb") << QStringList{"a\n", "b"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("no final line end") << QByteArray("a\r\nlast") << QStringList{"a", "last"};
    QTest::newRow("byte 26 ends the file")
        << QByteArray("a\r\nb\x1A\r\nc\r\n") << QStringList{"a", "b"};
    QTest::newRow("byte 26 first") << QByteArray("\x1A"
                                                 "a\r\n")
                                   << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("cp1251") << QByteArray("\xD1\xEE\xEB\xED\xF6\xE5\r\n\xA8\xB8\r\n")
                            << QStringList{QStringLiteral("Солнце"), QStringLiteral("Ёё")};
}

void TestTextFile::readerLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    TextFileReader reader = TextFileReader::fromBytes(bytes);
    QCOMPARE(readAll(reader), lines);
    QVERIFY(reader.atEnd());
    QCOMPARE(reader.readLine(), QString());
    QCOMPARE(reader.readLine(), QString());
}

void TestTextFile::readerReadsFileWithLongLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.orv");
    const QByteArray longLine(300 * 1024, 'x');
    writeFile(path, "first\r\n" + longLine + "\r\nlast");
    TextFileReader reader(path);
    QCOMPARE(reader.readLine(), QStringLiteral("first"));
    QCOMPARE(reader.readLine(), QString::fromLatin1(longLine));
    QCOMPARE(reader.readLine(), QStringLiteral("last"));
    QVERIFY(reader.atEnd());
}

void TestTextFile::readerErrors_data()
{
    QTest::addColumn<QString>("name"); // relative to a fresh folder holding the file "plain"
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing.orv"
                             << "File not found";
    QTest::newRow("missing folder") << "nowhere/x.orv"
                                    << "File not found";
    QTest::newRow("file as folder") << "plain/x.orv"
                                    << "File not found";
    QTest::newRow("folder") << "."
                            << "File access denied";
    QTest::newRow("name too long") << QString(300, QLatin1Char('n')) << "Invalid filename";
}

void TestTextFile::readerErrors()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir dir;
    writeFile(dir.filePath("plain"), "x\r\n");
    try {
        TextFileReader reader(dir.filePath(name));
        QFAIL("the file was read");
    } catch (const InOutError &error) {
        QCOMPARE(error.message(), message);
    }
    try {
        TextFileReader reader{QString()};
        QFAIL("an empty name was read");
    } catch (const InOutError &error) {
        QCOMPARE(error.message(), QStringLiteral("Invalid filename"));
    }
}

void TestTextFile::writerWritesLinesWithCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("system.orv");
    writeFile(path, "an older, longer file\r\nwith a second line\r\n");
    {
        TextFileWriter writer(path);
        writer.writeLine(QStringLiteral("0"));
        writer.writeLine(QStringLiteral("Солнце"));
        writer.writeLine(QString());
        writer.writeLine(QStringLiteral("1.9E30"));
        writer.commit();
    }
    QCOMPARE(fileBytes(path), QByteArray("0\r\n\xD1\xEE\xEB\xED\xF6\xE5\r\n\r\n1.9E30\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"system.orv"});

    // More lines than one write buffer holds.
    {
        TextFileWriter writer(path);
        for (int i = 0; i < 20000; ++i)
            writer.writeLine(QString::number(i));
        writer.commit();
    }
    TextFileReader reader(path);
    const QStringList lines = readAll(reader);
    QCOMPARE(lines.size(), 20000);
    QCOMPARE(lines.last(), QStringLiteral("19999"));
    QVERIFY(fileBytes(path).endsWith("19998\r\n19999\r\n"));
}

void TestTextFile::writerKeepsPermissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("shared.orv");
    writeFile(path, "old\r\n");
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    TextFileWriter writer(path);
    writer.writeLine(QStringLiteral("new"));
    writer.commit();
    struct stat info {
    };
    QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    QCOMPARE(fileBytes(path), QByteArray("new\r\n"));
}

void TestTextFile::writerSavesThroughLink()
{
    QTemporaryDir dir;
    const QString real = dir.filePath("real.orv");
    const QString link = dir.filePath("link.orv");
    writeFile(real, "old\r\n");
    QVERIFY(QFile::link(real, link));
    TextFileWriter writer(link);
    writer.writeLine(QStringLiteral("new"));
    writer.commit();
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(real), QByteArray("new\r\n"));
}

void TestTextFile::uncommittedWriterLeavesNothing()
{
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.orv");
    writeFile(kept, "kept\r\n");
    {
        TextFileWriter writer(kept);
        writer.writeLine(QStringLiteral("abandoned"));
        TextFileWriter other(dir.filePath("new.orv"));
        other.writeLine(QStringLiteral("abandoned"));
    }
    QCOMPARE(fileBytes(kept), QByteArray("kept\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.orv"});
}

void TestTextFile::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("name"); // relative to a fresh folder
    QTest::addColumn<QString>("message");
    QTest::newRow("folder missing") << "nowhere/system.orv"
                                    << "File not found";
    QTest::newRow("target is a folder") << "folder"
                                        << "File access denied";
    QTest::newRow("empty name") << QString() << "Invalid filename";
}

void TestTextFile::failedSaveKeepsOldFile()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    writeFile(dir.filePath("folder/inside.orv"), "earlier\r\n");
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    try {
        TextFileWriter writer(path);
        writer.writeLine(QStringLiteral("0"));
        writer.commit();
        QFAIL("the save succeeded");
    } catch (const InOutError &error) {
        QCOMPARE(error.message(), message);
    }
    QCOMPARE(fileBytes(dir.filePath("folder/inside.orv")), QByteArray("earlier\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"folder"});
}

void TestTextFile::unwritableFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("system.orv");
    writeFile(path, "earlier\r\n");
    const QByteArray folder = QFile::encodeName(dir.path());
    QVERIFY(::chmod(folder.constData(), 0555) == 0);
    const bool writable = ::access(folder.constData(), W_OK) == 0;
    if (!writable) {
        try {
            TextFileWriter writer(path);
            writer.writeLine(QStringLiteral("0"));
            writer.commit();
            QFAIL("the save succeeded");
        } catch (const InOutError &error) {
            QCOMPARE(error.message(), QStringLiteral("File access denied"));
        }
    }
    ::chmod(folder.constData(), 0755);
    if (writable)
        QSKIP("this user may write into read-only folders");
    QCOMPARE(fileBytes(path), QByteArray("earlier\r\n"));
}

void TestTextFile::ioErrorMessages_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");
    QTest::newRow("ENOENT") << ENOENT << "File not found";
    QTest::newRow("ENOTDIR") << ENOTDIR << "File not found";
    QTest::newRow("EINVAL") << EINVAL << "Invalid filename";
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "Invalid filename";
    QTest::newRow("EMFILE") << EMFILE << "Too many open files";
    QTest::newRow("ENFILE") << ENFILE << "Too many open files";
    QTest::newRow("EACCES") << EACCES << "File access denied";
    QTest::newRow("EPERM") << EPERM << "File access denied";
    QTest::newRow("EROFS") << EROFS << "File access denied";
    QTest::newRow("EISDIR") << EISDIR << "File access denied";
    QTest::newRow("ENOSPC") << ENOSPC << "Disk full";
    QTest::newRow("EDQUOT") << EDQUOT << "Disk full";
    QTest::newRow("EIO") << EIO << "I/O error 5";
}

void TestTextFile::ioErrorMessages()
{
    QFETCH(int, error);
    QFETCH(QString, message);
    QCOMPARE(ioErrorMessage(error), message);
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
