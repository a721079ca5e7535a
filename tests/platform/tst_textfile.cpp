/*
 * Checks the conversion to and from code page 1251, the reader that splits a file into lines and
 * detects its encoding, and the writer that replaces a file's contents on commit. The tests work
 * on real files, links, pipes and device nodes in a fresh temporary folder, and compare bytes,
 * permissions and folder listings afterwards. Text goes through writeLine and must be followed by
 * commit, or the target stays as it was. Expected failures arrive as exceptions whose exact
 * messages are compared. What can be tested depends on whether the process runs as root, so some
 * rows are skipped or expect another result.
 */
#include "platform/cp1251.h"
#include "platform/exceptions.h"
#include "platform/textfile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include "../support/unprivileged.h"
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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
    void readerEncoding_data();
    void readerEncoding();
    void readerReadsFileWithLongLine();
    void readerErrors_data();
    void readerErrors();
    void readerDoesNotWaitForAPipe();

    void writerWritesLinesWithCrLf();
    void writerKeepsPermissions_data();
    void writerKeepsPermissions();
    void writerKeepsOwnerAndGroup();
    void writerSavesThroughLink_data();
    void writerSavesThroughLink();
    void writerKeepsHardLinks();
    void writerRefusesTextsOutsideCp1251();
    void uncommittedWriterLeavesNothing();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void saveOntoSomethingNotAFile_data();
    void saveOntoSomethingNotAFile();
    void ordinaryUserSaves_data();
    void ordinaryUserSaves();

    void ioErrorMessages_data();
    void ioErrorMessages();

private:
    static QStringList readAll(TextFileReader &reader);
    static QByteArray fileBytes(const QString &path);
    static void writeFile(const QString &path, const QByteArray &bytes);
    static QStringList entries(const QString &folder);
    static void save(const QString &path, const QStringList &lines);
    static QString saveMessage(const QString &path, const QStringList &lines);
    static struct stat statOf(const QString &path);
};

// The size limit handed to the reader. A file may be exactly this long; readerErrors uses one byte
// more.
constexpr qint64 Megabyte = 1024 * 1024;

// Reads from the current position to the end, so the reader is used up afterwards.
QStringList TestTextFile::readAll(TextFileReader &reader)
{
    QStringList lines;
    while (!reader.atEnd())
        lines << reader.readLine();
    return lines;
}

// A file that cannot be opened gives a marker text, so a missing file cannot pass for an empty one
// in a comparison.
QByteArray TestTextFile::fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Uses plain QFile, so the starting files do not depend on the writer being tested. A failed check
// here returns from this helper alone; the calling test is marked as failed but runs on.
void TestTextFile::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Hidden and System bring in temporary files with a leading dot, broken links, pipes and devices,
// so leftovers of a save show up. The names come sorted, and the tests compare them in that order.
QStringList TestTextFile::entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// If writeLine throws, commit is not reached and the writer is destroyed uncommitted.
void TestTextFile::save(const QString &path, const QStringList &lines)
{
    TextFileWriter writer(path);
    for (const QString &line : lines)
        writer.writeLine(line);
    writer.commit();
}

// The message of a failed save, or "saved".
QString TestTextFile::saveMessage(const QString &path, const QStringList &lines)
{
    try {
        save(path, lines);
        return QStringLiteral("saved");
    } catch (const Exception &error) {
        return error.message();
    }
}

struct stat TestTextFile::statOf(const QString &path)
{
    struct stat info {
    };
    // lstat describes a link itself and not its target. On failure the mode is 0, which matches no
    // file type, so checks such as S_ISFIFO fail.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        info.st_mode = 0;
    return info;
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
    // A character the code page lacks becomes a question mark, so the way back gives another text
    // and roundTrip is false.
    QTest::newRow("unencodable") << QStringLiteral("a日b") << QByteArray("a?b") << false;
    // The emoji is two UTF-16 units but gives a single question mark, one for each character
    // rather than for each unit.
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
    // Tests each UTF-16 unit by itself; neither half of a surrogate pair may count as encodable.
    // For the empty text all_of is true, which matches its row.
    QCOMPARE(std::all_of(text.begin(), text.end(), isCp1251), roundTrip);
}

// Compares the conversion tables with the C library's for the upper half of the code page, in both
// directions. Without such a converter there is nothing to compare with, and the test is skipped.
void TestTextFile::cp1251AgreesWithIconv()
{
    iconv_t cd = iconv_open("UTF-16LE", "CP1251");
    if (cd == reinterpret_cast<iconv_t>(-1))
        QSKIP("the C library has no CP1251 converter");
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        if (byte == 0x98)
            continue; // no character in the code page
        char in = static_cast<char>(byte);
        // UTF-16LE is written without a byte order mark straight into this variable, so the value
        // is right on a little-endian machine.
        char16_t out = 0;
        // iconv moves the pointers and lowers the counts as it works, so they are set afresh for
        // each byte.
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

// A carriage return ends a line and takes a directly following line feed with it. A line feed
// anywhere else is ordinary text.
void TestTextFile::readerLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QByteArray("0\r\n1.9E30\r\n") << QStringList{"0", "1.9E30"};
    QTest::newRow("CR alone") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("lone LF is no line end") << QByteArray("a\nb\r\n") << QStringList{"a\nb"};
    // The line feed comes before the carriage return, so it belongs to the first line.
    QTest::newRow("LF before CR") << QByteArray("a\n\rb") << QStringList{"a\n", "b"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
    // The first carriage return ends "a" by itself; the second, with its line feed, ends an empty
    // line.
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("no final line end") << QByteArray("a\r\nlast") << QStringList{"a", "last"};
    // Byte 26 stops the reading, but the text in front of it still counts as a line although
    // nothing ended it.
    QTest::newRow("byte 26 ends the file")
        << QByteArray("a\r\nb\x1A\r\nc\r\n") << QStringList{"a", "b"};
    // The literal is split because "\x1Aa" would be read as one longer hexadecimal escape.
    QTest::newRow("byte 26 first") << QByteArray("\x1A"
                                                 "a\r\n")
                                   << QStringList{};
    // An empty file has no lines at all, not one empty line.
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
    // Reading past the end is allowed and keeps giving an empty string.
    QCOMPARE(reader.readLine(), QString());
    QCOMPARE(reader.readLine(), QString());
}

// The encoding is judged from the contents: UTF-8 if a mark is present or if there are non-ASCII
// bytes that all form valid sequences, otherwise code page 1251.
void TestTextFile::readerEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("lfAlone");
    const QByteArray sun = QStringLiteral("Солнце").toUtf8();
    QTest::newRow("code page 1251")
        << QByteArray("\xD1\xEE\xEB\xED\xF6\xE5\r\n1\r\n") << false
        << QStringList{QStringLiteral("Солнце"), "1"} << false;
    QTest::newRow("UTF-8 without a mark")
        << sun + "\r\n1\r\n" << true << QStringList{QStringLiteral("Солнце"), "1"} << false;
    QTest::newRow("UTF-8 with a mark")
        << "\xEF\xBB\xBF" + sun + "\r\n" << true << QStringList{QStringLiteral("Солнце")} << false;
    // The mark alone decides here, as the digits are the same in both encodings, and it does not
    // become part of the first line.
    QTest::newRow("mark before plain digits")
        << QByteArray("\xEF\xBB\xBF"
                      "0\r\n")
        << true << QStringList{"0"} << false;
    QTest::newRow("digits alone are code page 1251")
        << QByteArray("0\r\n700000\r\n") << false << QStringList{"0", "700000"} << false;
    // Code page 1251 bytes that happen to form one valid pair are still too few to be UTF-8
    // when the rest is not: "Р°" (D0 B0) is "а" in UTF-8, but "Рў" next to it breaks it.
    QTest::newRow("broken UTF-8 is code page 1251")
        << QByteArray("\xD0\xB0\xD1\r\n") << false
        << QStringList{QStringLiteral("Р°С")} << false;
    // C0 AF is the slash spelled in two bytes where one is enough, which UTF-8 forbids.
    QTest::newRow("overlong form is no UTF-8")
        << QByteArray("\xC0\xAF\r\n") << false << QStringList{QStringLiteral("АЇ")} << false;
    // The bytes after byte 26 are not part of the text, so FF FE there does not spoil the UTF-8.
    QTest::newRow("UTF-8 before byte 26")
        << sun + "\r\n\x1A\xFF\xFE" << true << QStringList{QStringLiteral("Солнце")} << false;
    // Without a carriage return the whole file is a single line that still holds its line feeds.
    // The flag lets a caller tell this case apart.
    QTest::newRow("lines end in LF alone")
        << QByteArray("0\nx\n") << false << QStringList{"0\nx\n"} << true;
}

void TestTextFile::readerEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    QFETCH(QStringList, lines);
    QFETCH(bool, lfAlone);
    TextFileReader reader = TextFileReader::fromBytes(bytes);
    // The encoding, the flag and the line count must be known as soon as the reader exists, before
    // any line is read.
    QCOMPARE(reader.encoding() == TextFileReader::Encoding::Utf8, utf8);
    QCOMPARE(reader.linesEndInLfAlone(), lfAlone);
    QCOMPARE(reader.lineCount(), lines.size());
    QCOMPARE(readAll(reader), lines);
}

void TestTextFile::readerReadsFileWithLongLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.orv");
    // One line of 300 KiB, which must come back whole and leave the lines around it intact. The
    // file stays below the limit given to the reader.
    const QByteArray longLine(300 * 1024, 'x');
    writeFile(path, "first\r\n" + longLine + "\r\nlast");
    TextFileReader reader(path, Megabyte);
    QCOMPARE(reader.readLine(), QStringLiteral("first"));
    QCOMPARE(reader.readLine(), QString::fromLatin1(longLine));
    QCOMPARE(reader.readLine(), QStringLiteral("last"));
    QVERIFY(reader.atEnd());
}

void TestTextFile::readerErrors_data()
{
    QTest::addColumn<QString>("name"); // in a fresh folder holding "plain", "loop" and "fifo"
    QTest::addColumn<QString>("message"); // %1: the path as given
    QTest::newRow("missing") << "missing.orv"
                             << "File not found";
    QTest::newRow("missing folder") << "nowhere/x.orv"
                                    << "File not found";
    // A path that goes through a file gives ENOTDIR, which is reported in the same words as a
    // missing file.
    QTest::newRow("file as folder") << "plain/x.orv"
                                    << "File not found";
    QTest::newRow("folder") << "."
                            << "%1 is not a file";
    QTest::newRow("named pipe") << "fifo"
                                << "%1 is not a file";
    // This device would deliver zeros without end, so it has to be refused by its type and not by
    // its size.
    QTest::newRow("device") << "/dev/zero"
                            << "%1 is not a file";
    // One byte over the limit; the message names both numbers.
    QTest::newRow("larger than the limit")
        << "large" << "%1 is too large to read (1048577 bytes; at most 1048576)";
    QTest::newRow("link loop") << "loop"
                               << "Too many levels of symbolic links";
    // File systems usually allow 255 bytes for a name, so 300 give ENAMETOOLONG.
    QTest::newRow("name too long") << QString(300, QLatin1Char('n')) << "Invalid filename";
    QTest::newRow("empty name") << QString() << "Invalid filename";
}

void TestTextFile::readerErrors()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir dir;
    writeFile(dir.filePath("plain"), "x\r\n");
    // A link that points to itself, so following it can never end.
    QVERIFY(QFile::link(dir.filePath("loop"), dir.filePath("loop")));
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0644) == 0);
    {
        // Resizing gives the file its length without writing a megabyte of data.
        QFile large(dir.filePath("large"));
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(Megabyte + 1));
    }
    // Empty and absolute names are passed on as they are. filePath() would turn an empty name into
    // the folder's own path, and it does not accept an absolute one.
    const QString path = name.isEmpty() || name.startsWith('/') ? name : dir.filePath(name);
    try {
        TextFileReader reader(path, Megabyte);
        QFAIL("the file was read");
    } catch (const InOutError &error) {
        // arg() is applied only where there is a %1 to fill, since Qt warns about a text without
        // one.
        QCOMPARE(error.message(), message.contains("%1") ? message.arg(path) : message);
    }
}

// A pipe nobody writes into would keep a plain open() waiting for ever: the reader must come
// back at once, even while a writer holds the pipe open and sends nothing.
void TestTextFile::readerDoesNotWaitForAPipe()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
    // The reading end must be opened first: opening a pipe for writing with O_NONBLOCK fails while
    // nobody has it open for reading.
    const int reading = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    const int writing = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    QVERIFY(reading >= 0 && writing >= 0);
    QElapsedTimer timer;
    timer.start();
    // In the first round a silent writer holds the pipe open; in the second the writer has gone.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            TextFileReader reader(fifo, Megabyte);
            QFAIL("the pipe was read");
        } catch (const InOutError &error) {
            QCOMPARE(error.message(), fifo + QStringLiteral(" is not a file"));
        }
        ::close(writing);
    }
    ::close(reading);
    // A generous limit that still tells an immediate refusal from a wait.
    QVERIFY(timer.elapsed() < 2000);
}

void TestTextFile::writerWritesLinesWithCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("system.orv");
    // Longer than some of what follows, so remains of the old contents would show up in the
    // comparison of bytes.
    writeFile(path, "an older, longer file\r\nwith a second line\r\n");
    {
        TextFileWriter writer(path);
        writer.writeLine(QStringLiteral("0"));
        writer.writeLine(QStringLiteral("Солнце"));
        // An empty line is written as its line end alone, which gives the two CR LF pairs in a row
        // expected below.
        writer.writeLine(QString());
        writer.writeLine(QStringLiteral("1.9E30"));
        writer.commit();
    }
    QCOMPARE(fileBytes(path), QByteArray("0\r\n\xD1\xEE\xEB\xED\xF6\xE5\r\n\r\n1.9E30\r\n"));
    // The listing includes hidden files, so a temporary file left behind by the save would appear
    // here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"system.orv"});

    // More lines than one write buffer holds.
    {
        TextFileWriter writer(path);
        // With their line ends these numbers take 128890 bytes, well below the limit for reading
        // them back.
        for (int i = 0; i < 20000; ++i)
            writer.writeLine(QString::number(i));
        writer.commit();
    }
    TextFileReader reader(path, Megabyte);
    const QStringList lines = readAll(reader);
    QCOMPARE(lines.size(), 20000);
    QCOMPARE(lines.last(), QStringLiteral("19999"));
    QVERIFY(fileBytes(path).endsWith("19998\r\n19999\r\n"));
}

// Each row pairs the mode of an existing file with a mask that would give a new file other
// permissions, so a save that made a new file without copying the mode would be noticed.
void TestTextFile::writerKeepsPermissions_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("umask");
    QTest::newRow("0640, usual mask") << 0640 << 022;
    QTest::newRow("0600, open mask") << 0600 << 0;
    QTest::newRow("0666, narrow mask") << 0666 << 077;
    QTest::newRow("0444, read only") << 0444 << 022;
}

void TestTextFile::writerKeepsPermissions()
{
    QFETCH(int, mode);
    QFETCH(int, umask);
    QTemporaryDir dir;
    const QString path = dir.filePath("shared.orv");
    writeFile(path, "old\r\n");
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
    // The mask belongs to the whole process. It is put back right after the save, before any check
    // can leave the function.
    const mode_t oldMask = ::umask(mode_t(umask));
    const QString message = saveMessage(path, {QStringLiteral("new")});
    ::umask(oldMask);
    // Only root may write a read-only file; an ordinary user's save is refused (below).
    if (::geteuid() != 0 && !(mode & 0200)) {
        QCOMPARE(message, QStringLiteral("File access denied"));
        return;
    }
    QCOMPARE(message, QStringLiteral("saved"));
    // The mask 07777 takes the permission bits together with the set-user, set-group and sticky
    // bits, and leaves out the file type.
    QCOMPARE(statOf(path).st_mode & 07777, mode_t(mode));
    QCOMPARE(fileBytes(path), QByteArray("new\r\n"));
    QCOMPARE(entries(dir.path()), QStringList{"shared.orv"});

    // A new file gets the usual mode under the mask.
    const QString fresh = dir.filePath("fresh.orv");
    const mode_t again = ::umask(mode_t(umask));
    QCOMPARE(saveMessage(fresh, {QStringLiteral("new")}), QStringLiteral("saved"));
    ::umask(again);
    // With the mask 022 this is 0644, with 077 it is 0600, and with 0 it stays 0666.
    QCOMPARE(statOf(fresh).st_mode & 07777, mode_t(0666 & ~umask));
}

// Root saving over an ordinary user's file leaves it that user's, with its permissions.
void TestTextFile::writerKeepsOwnerAndGroup()
{
    if (::geteuid() != 0)
        QSKIP("only root can give a file to another user");
    QTemporaryDir dir;
    const QString path = dir.filePath("theirs.orv");
    writeFile(path, "old\r\n");
    const QByteArray name = QFile::encodeName(path);
    // Giving the file away before the save means that a replacement created by root would belong
    // to root, and the checks on owner and group would fail.
    QVERIFY(::chown(name.constData(), Unprivileged::Nobody, Unprivileged::Nobody) == 0);
    QVERIFY(::chmod(name.constData(), 0600) == 0);
    save(path, {QStringLiteral("new")});
    const struct stat info = statOf(path);
    QCOMPARE(info.st_uid, uid_t(Unprivileged::Nobody));
    QCOMPARE(info.st_gid, gid_t(Unprivileged::Nobody));
    QCOMPARE(info.st_mode & 07777, mode_t(0600));
    QCOMPARE(fileBytes(path), QByteArray("new\r\n"));
    QCOMPARE(entries(dir.path()), QStringList{"theirs.orv"});
}

// A save to a link must write the file at its end and leave the link a link.
void TestTextFile::writerSavesThroughLink_data()
{
    QTest::addColumn<QStringList>("links"); // each "name>target", made in this order
    QTest::addColumn<QString>("saved");     // the name the save is given
    QTest::addColumn<QString>("written");   // the file that must hold the new contents
    QTest::newRow("one link") << QStringList{"link.orv>real.orv"} << "link.orv"
                              << "real.orv";
    QTest::newRow("chain of links")
        << QStringList{"first.orv>second.orv", "second.orv>real.orv"} << "first.orv"
        << "real.orv";
    QTest::newRow("link into a folder")
        << QStringList{"link.orv>sub/inner.orv"} << "link.orv" << "sub/inner.orv";
    // A relative target counts from the folder that holds the link, so this means sub/inner.orv
    // and not inner.orv in the top folder.
    QTest::newRow("relative link inside a folder")
        << QStringList{"sub/link.orv>inner.orv"} << "sub/link.orv" << "sub/inner.orv";
    // The target does not exist yet, so the save has to create it where the link points.
    QTest::newRow("link to a file not there yet")
        << QStringList{"link.orv>sub/later.orv"} << "link.orv" << "sub/later.orv";
}

void TestTextFile::writerSavesThroughLink()
{
    QFETCH(QStringList, links);
    QFETCH(QString, saved);
    QFETCH(QString, written);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    writeFile(dir.filePath("real.orv"), "old\r\n");
    writeFile(dir.filePath("sub/inner.orv"), "old\r\n");
    for (const QString &link : links) {
        const QStringList parts = link.split('>');
        // symlink() stores the target text exactly as given, so the relative targets stay
        // relative.
        QVERIFY(::symlink(QFile::encodeName(parts[1]).constData(),
                          QFile::encodeName(dir.filePath(parts[0])).constData()) == 0);
    }
    save(dir.filePath(saved), {QStringLiteral("new")});
    // Every link in a chain is checked, so a save that replaced a middle link would fail too.
    for (const QString &link : links)
        QVERIFY2(QFileInfo(dir.filePath(link.split('>')[0])).isSymLink(), qPrintable(link));
    QCOMPARE(fileBytes(dir.filePath(written)), QByteArray("new\r\n"));
    // The existing files that were not the target must still have their old contents.
    for (const QString other : {"real.orv", "sub/inner.orv"}) {
        if (other != written)
            QCOMPARE(fileBytes(dir.filePath(other)), QByteArray("old\r\n"));
    }
}

// The names of a hard-linked file are one file: all of them show the saved system, in a
// longer and in a shorter form.
void TestTextFile::writerKeepsHardLinks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("system.orv");
    const QString other = dir.filePath("other name.orv");
    writeFile(path, "old contents\r\n");
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
    const ino_t inode = statOf(path).st_ino;
    // The longer text comes first, so the shorter one has to cut the file back. Otherwise the end
    // of the longer text would remain.
    for (const QStringList &lines : {QStringList{"a much longer system", "of two lines"},
                                     QStringList{"short"}}) {
        save(path, lines);
        QByteArray expected;
        for (const QString &line : lines)
            expected += line.toLatin1() + "\r\n";
        QCOMPARE(fileBytes(path), expected);
        QCOMPARE(fileBytes(other), expected);
        // The inode stays the same only if the file is rewritten in place. Renaming a new file
        // over this name would leave the other name with the old contents.
        QCOMPARE(statOf(path).st_ino, inode);
        QCOMPARE(statOf(path).st_nlink, nlink_t(2));
    }
    QCOMPARE(entries(dir.path()), QStringList({"other name.orv", "system.orv"}));
}

// A character without a place in code page 1251 would reach the file as '?', and the system
// would no longer be the one saved.
void TestTextFile::writerRefusesTextsOutsideCp1251()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("system.orv");
    writeFile(path, "earlier\r\n");
    // The first line could be encoded and the second could not. The message names both the text
    // and the character, and none of the lines reaches the file.
    QCOMPARE(saveMessage(path, {QStringLiteral("1"), QStringLiteral("1\u066B9E30")}),
             QStringLiteral("The text '1\u066B9E30' holds the character '\u066B', which code "
                            "page 1251 has no place for"));
    // The emoji is shown whole, though it is made of two UTF-16 units.
    QCOMPARE(saveMessage(path, {QStringLiteral("ok 😀")}),
             QStringLiteral("The text 'ok 😀' holds the character '😀', which code page 1251 "
                            "has no place for"));
    QCOMPARE(fileBytes(path), QByteArray("earlier\r\n"));
    QCOMPARE(entries(dir.path()), QStringList{"system.orv"});
}

// Both writers are destroyed at the end of the inner block without a commit. The existing file
// must keep its contents, the new one must not appear, and no temporary file may remain.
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

// Each target is one that cannot be written as a file, and the messages match those the reader
// gives for the same kinds of path.
void TestTextFile::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("name"); // relative to a fresh folder
    QTest::addColumn<QString>("message"); // %1: the path as given
    QTest::newRow("folder missing") << "nowhere/system.orv"
                                    << "File not found";
    QTest::newRow("target is a folder") << "folder"
                                        << "%1 is not a file";
    QTest::newRow("link to a folder") << "folder link"
                                      << "%1 is not a file";
    QTest::newRow("link loop") << "loop"
                               << "Too many levels of symbolic links";
    QTest::newRow("empty name") << QString() << "Invalid filename";
}

void TestTextFile::failedSaveKeepsOldFile()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    writeFile(dir.filePath("folder/inside.orv"), "earlier\r\n");
    QVERIFY(QFile::link(dir.filePath("folder"), dir.filePath("folder link")));
    QVERIFY(QFile::link(dir.filePath("loop"), dir.filePath("loop")));
    // An empty name stays empty, because filePath() would turn it into the path of the temporary
    // folder.
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    QCOMPARE(saveMessage(path, {QStringLiteral("0")}),
             message.contains("%1") ? message.arg(path) : message);
    QCOMPARE(fileBytes(dir.filePath("folder/inside.orv")), QByteArray("earlier\r\n"));
    // Links count as entries too, so a save that replaced the folder link or removed the loop
    // would not go unnoticed, nor would a leftover file.
    QCOMPARE(entries(dir.path()), QStringList({"folder", "folder link", "loop"}));
    QCOMPARE(entries(dir.filePath("folder")), QStringList{"inside.orv"});
}

// A pipe, a device or a link to one stays what it is: no regular file takes its place.
void TestTextFile::saveOntoSomethingNotAFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("device");
    QTest::newRow("named pipe") << "fifo" << false;
    QTest::newRow("link to a named pipe") << "fifo link" << false;
    QTest::newRow("device") << "null" << true;
    QTest::newRow("link to a device") << "null link" << true;
}

void TestTextFile::saveOntoSomethingNotAFile()
{
    QFETCH(QString, name);
    QFETCH(bool, device);
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("fifo"));
    QVERIFY(::mkfifo(fifo.constData(), 0644) == 0);
    QVERIFY(QFile::link(dir.filePath("fifo"), dir.filePath("fifo link")));
    // A device of our own, so that a save that went wrong could not replace a real one.
    if (device) {
        const QByteArray null = QFile::encodeName(dir.filePath("null"));
        // Making a device node normally needs root, so an ordinary user skips the two device rows.
        if (::mknod(null.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("this machine does not let the test make a device node");
        QVERIFY(QFile::link(dir.filePath("null"), dir.filePath("null link")));
    }
    const QStringList before = entries(dir.path());
    const QString path = dir.filePath(name);
    // Nobody reads from the pipe, so a plain open for writing would wait; the refusal must come
    // first. The message gives the path as passed in, not the target of the link.
    QCOMPARE(saveMessage(path, {QStringLiteral("0")}), path + QStringLiteral(" is not a file"));
    QCOMPARE(entries(dir.path()), before);
    // The listing shows names alone, so a regular file that had taken over a name would be seen
    // only by checking the type.
    QVERIFY(S_ISFIFO(statOf(dir.filePath("fifo")).st_mode));
    if (device)
        QVERIFY(S_ISCHR(statOf(dir.filePath("null")).st_mode));
}

// Saving as a user who is not root: what the permissions allow, and nothing else.
void TestTextFile::ordinaryUserSaves_data()
{
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("fileIsNobodys");
    QTest::addColumn<int>("folderMode"); // the folder belongs to nobody
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("written");
    QTest::newRow("own file") << 0644 << true << 0755 << "saved" << true;
    // The user owns the folder and could put a new file in its place, but a read-only file is
    // still refused.
    QTest::newRow("own read-only file") << 0444 << true << 0755 << "File access denied" << false;
    QTest::newRow("another user's read-only file")
        << 0444 << false << 0755 << "File access denied" << false;
    QTest::newRow("another user's file") << 0644 << false << 0755 << "File access denied" << false;
    // Everybody may write to this file. Replacing it would make the saving user its owner, so it
    // must be written in such a way that the owner stays.
    QTest::newRow("another user's writable file, kept theirs")
        << 0666 << false << 0755 << "saved" << true;
    // No other file can be created in this folder, so a save that depends on a temporary file
    // beside the target would fail.
    QTest::newRow("own file in a read-only folder") << 0644 << true << 0555 << "saved" << true;
    QTest::newRow("own read-only file in a read-only folder")
        << 0444 << true << 0555 << "File access denied" << false;
}

void TestTextFile::ordinaryUserSaves()
{
    QFETCH(int, fileMode);
    QFETCH(bool, fileIsNobodys);
    QFETCH(int, folderMode);
    QFETCH(QString, message);
    QFETCH(bool, written);
    QTemporaryDir top;
    // QTemporaryDir makes its folder accessible to its owner alone. The unprivileged user must be
    // able to pass through it to reach the file.
    QVERIFY(::chmod(QFile::encodeName(top.path()).constData(), 0755) == 0);
    const QString dir = top.filePath("folder");
    const QString path = dir + QStringLiteral("/system.orv");
    const QByteArray folderName = QFile::encodeName(dir), name = QFile::encodeName(path);
    QVERIFY(QDir().mkdir(dir));
    writeFile(path, "earlier\r\n");
    // As root, the file goes to the unprivileged user or stays with root. Without root the value
    // is not used, as nothing can be given away.
    const uid_t owner = ::geteuid() == 0 && fileIsNobodys ? Unprivileged::Nobody : 0;
    if (::geteuid() == 0) {
        QVERIFY(::chown(folderName.constData(), Unprivileged::Nobody, Unprivileged::Nobody) == 0);
        QVERIFY(::chown(name.constData(), owner, owner) == 0);
    } else if (!fileIsNobodys) {
        QSKIP("without root the test cannot make another user's file");
    }
    // The modes are set last, since a read-only folder would stop an ordinary user from creating
    // the file in it.
    QVERIFY(::chmod(name.constData(), mode_t(fileMode)) == 0);
    QVERIFY(::chmod(folderName.constData(), mode_t(folderMode)) == 0);
    // The state before the save is what the later checks compare with, so they hold for every row
    // and every owner.
    const struct stat before = statOf(path);

    // Receives the reason when the save could not be run without root rights, which skips the row
    // instead of failing it. The folder becomes writable again before that is checked, so that the
    // temporary folder can be removed even if the test leaves early.
    QString why;
    const std::optional<QString> result =
        Unprivileged::run([path] { return saveMessage(path, {QStringLiteral("new")}); }, &why);
    ::chmod(folderName.constData(), 0755);
    if (!result)
        QSKIP(qPrintable(why));
    QCOMPARE(*result, message);
    QCOMPARE(fileBytes(path), written ? QByteArray("new\r\n") : QByteArray("earlier\r\n"));
    const struct stat after = statOf(path);
    // Owner, group and the full mode, file type included, must be unchanged whether the save
    // worked or was refused.
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(entries(dir), QStringList{"system.orv"});
}

// Several causes share one text: a missing file and a path through a file, for example, both read
// "File not found".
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
    // Every other cause in words.
    QTest::newRow("EIO") << EIO << "Input/output error";
    // These are the words of glibc's strerror in the C locale, so another C library or language
    // could give other texts.
    QTest::newRow("ELOOP") << ELOOP << "Too many levels of symbolic links";
    QTest::newRow("EFBIG") << EFBIG << "File too large";
    // No system error has this number, so the number itself is the only information the message
    // can give.
    QTest::newRow("unknown") << 100000 << "I/O error 100000";
}

void TestTextFile::ioErrorMessages()
{
    QFETCH(int, error);
    QFETCH(QString, message);
    QCOMPARE(ioErrorMessage(error), message);
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
