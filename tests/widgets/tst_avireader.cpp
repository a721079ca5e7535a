/*
 * Tests AviReader with clips built by TestAvi, in memory and on disk. Whole clips must come back
 * pixel for pixel. Damaged ones must end in a FileOpenError, unless whole frames can still be
 * read, in which case those frames are the clip. The damage is made by cutting or patching good
 * bytes at offsets that follow from the layout makeAvi writes, so a change there has to be carried
 * over here.
 */
#include "platform/avireader.h"
#include "platform/exceptions.h"
#include "testavi.h"
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

class TestAviReader : public QObject
{
    Q_OBJECT
private slots:
    void readsFramesTopLeftFirst_data();
    void readsFramesTopLeftFirst();
    void readsFileFromDisk();
    void refusesDamagedBytes_data();
    void refusesDamagedBytes();
    void survivesRandomDamage();
    void showsTheWholeFramesOfACutFile_data();
    void showsTheWholeFramesOfACutFile();
    void missingFileNamesThePath();
    void damagedFileSaysSo();
};

void TestAviReader::readsFramesTopLeftFirst_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QByteArray>("frameId");
    // 5 pixels make 15 bytes a row, padded to 16; 48 x 45 and 102 x 99 are the program's sizes.
    QTest::newRow("padded rows, 00db") << 5 << 3 << QByteArray("00db");
    QTest::newRow("clock size, 00dc") << 48 << 45 << QByteArray("00dc");
    QTest::newRow("panel size") << 102 << 99 << QByteArray("00db");
}

void TestAviReader::readsFramesTopLeftFirst()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QByteArray, frameId);
    // The red corner shows a clip read upside down, and the unequal red and blue values show
    // swapped channels.
    const std::vector<QImage> frames{
        TestAvi::frame(width, height, qRgb(10, 20, 30), qRgb(255, 0, 0)),
        TestAvi::frame(width, height, qRgb(0, 128, 0), qRgb(1, 2, 3)),
        TestAvi::frame(width, height, qRgb(200, 100, 50), qRgb(9, 9, 9))};
    // 66667 differs from makeAvi's default of 100000, so the value read has to come from the
    // clip's header.
    const auto clip = AviReader::parse(TestAvi::makeAvi(frames, 66667, frameId.constData()));
    QCOMPARE(clip.width, width);
    QCOMPARE(clip.height, height);
    QCOMPARE(clip.microSecPerFrame, 66667);
    // Comparing the counts first keeps the index below within both vectors.
    QCOMPARE(clip.frames.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        QCOMPARE(clip.frames[i], frames[i]);
}

void TestAviReader::readsFileFromDisk()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clip.avi"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QImage only = TestAvi::frame(7, 4, qRgb(1, 2, 3), qRgb(4, 5, 6));
    file.write(TestAvi::makeAvi({only}));
    // Closing flushes the written bytes, so the reader finds the complete file.
    file.close();
    const auto clip = AviReader::readFile(path);
    QCOMPARE(clip.frames.size(), std::size_t(1));
    QCOMPARE(clip.frames.front(), only);
}

void TestAviReader::refusesDamagedBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QImage f = TestAvi::frame(6, 5, qRgb(1, 2, 3), qRgb(4, 5, 6));
    const QByteArray good = TestAvi::makeAvi({f, f});
    // Skips the chunk's id and size to reach the format header. From there the width is at 4, the
    // height at 8, the bit count at 14 and the compression at 16.
    const int strf = good.indexOf("strf") + 8;
    // Points at the list's type word: the list's size lies 4 bytes before it, and the first
    // frame's chunk starts 4 bytes after it.
    const int movi = good.indexOf("movi");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not RIFF") << QByteArray("RIFX") + good.mid(4);
    QTest::newRow("not AVI") << good.left(8) + "WAVE" + good.mid(12);
    QTest::newRow("header only") << good.left(12);
    QTest::newRow("cut in the headers") << good.left(strf + 10);
    QTest::newRow("cut before the frames") << good.left(movi + 4);
    // Type word, chunk header and 20 bytes of pixels: one row of the five in the only frame left.
    QTest::newRow("frame cut short") << good.left(movi + 4 + 8 + 20);

    // Overwrites four bytes in a copy, so each row starts from the undamaged clip.
    auto patched = [&](int at, quint32 value) {
        QByteArray bytes = good;
        qToLittleEndian(value, bytes.data() + at);
        return bytes;
    };
    QTest::newRow("zero width") << patched(strf + 4, 0);
    QTest::newRow("huge width") << patched(strf + 4, 0x7fffffff);
    QTest::newRow("huge height") << patched(strf + 8, 100000);
    // As a signed number this is the one 32-bit value whose sign cannot be flipped, so taking its
    // absolute value would overflow.
    QTest::newRow("most negative height") << patched(strf + 8, 0x80000000);
    // The four bytes written also cover the first half of the compression field, which is zero
    // already and stays so.
    QTest::newRow("8-bit frames") << patched(strf + 14, 8);
    QTest::newRow("compressed frames") << patched(strf + 16, 1);
    // At 20 bytes a row, 50 rows need 1000 bytes, but each chunk holds 100.
    QTest::newRow("frames larger than their chunks") << patched(strf + 8, 50);
    QTest::newRow("chunk size past the end") << patched(good.indexOf("hdrl") - 4, 0xfffffff0);
    // Found by fuzzing: an odd-sized chunk whose pad byte lies past the end of its list.
    QTest::newRow("pad byte past the list's end") << QByteArray::fromBase64(
        "UklGRkABAABBVkkgTElTVMAAAABoZHJsYXZpaDkAAACghgFSSUZGQAEAAEFWSSBMSVNUtcAAAABoUklGRkABAABB"
        "VkkgTElTVMAAAABkcmxhdmloOAAAAGg=");
    // The cut leaves 30 - 12 = 18 bytes of the first frame's pixels, so there is no whole frame to
    // fall back on.
    QTest::newRow("movi size past the end") << patched(movi - 4, 0xffffffff).left(movi + 30);
}

void TestAviReader::refusesDamagedBytes()
{
    QFETCH(QByteArray, bytes);
    QVERIFY_THROWS_EXCEPTION(FileOpenError, AviReader::parse(bytes));
}

// Damaged files must end in a clip or a FileOpenError, never in a crash or an over-read
// (run under the address sanitizer to see the latter).
void TestAviReader::survivesRandomDamage()
{
    const QImage f = TestAvi::frame(9, 7, qRgb(1, 2, 3), qRgb(4, 5, 6));
    const QByteArray good = TestAvi::makeAvi({f, f, f});
    // The fixed seed repeats the same damage on every run, so a failing round can be reproduced.
    QRandomGenerator random(12345);
    int decoded = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = good;
        // bounded(8) gives 0 to 7, so one to eight bytes are overwritten.
        const int flips = 1 + random.bounded(8);
        for (int i = 0; i < flips; ++i)
            bytes[random.bounded(bytes.size())] = char(random.bounded(256));
        // Every third round also cuts the clip, possibly down to nothing.
        if (round % 3 == 0)
            bytes.truncate(random.bounded(bytes.size()));
        try {
            const auto clip = AviReader::parse(bytes);
            // A clip that is returned must hold a frame, and each frame must have the size the
            // clip states.
            QVERIFY(!clip.frames.empty());
            for (const QImage &image : clip.frames)
                QCOMPARE(image.size(), QSize(clip.width, clip.height));
            ++decoded;
        } catch (const FileOpenError &) {
        }
    }
    QVERIFY(decoded > 0); // some damage (in pixels or padding) leaves a readable clip
}

// A file cut short (a copy or a download stopped) shows the whole frames before the cut.
void TestAviReader::showsTheWholeFramesOfACutFile_data()
{
    QTest::addColumn<int>("frameCut"); // the frame chunk the file ends in, from 1
    QTest::addColumn<int>("into");     // bytes of its chunk (header included) still there
    QTest::addColumn<int>("shown");
    QTest::newRow("in the second frame's header") << 2 << 3 << 1;
    // 40 bytes are the 8 of the header and 32 of the frame's 100.
    QTest::newRow("in the second frame's pixels") << 2 << 40 << 1;
    // 6 pixels make 18 bytes a row, padded to 20: 100 bytes a frame.
    QTest::newRow("one byte short of the last frame") << 4 << 8 + 99 << 3;
    QTest::newRow("the last frame whole, its index cut") << 4 << 8 + 100 << 4;
}

void TestAviReader::showsTheWholeFramesOfACutFile()
{
    QFETCH(int, frameCut);
    QFETCH(int, into);
    QFETCH(int, shown);
    std::vector<QImage> frames;
    for (int i = 0; i < 4; ++i)
        frames.push_back(TestAvi::frame(6, 5, qRgb(i * 50, 0, 0), qRgb(0, i * 50, 0)));
    const QByteArray whole = TestAvi::makeAvi(frames);
    qsizetype at = -1;
    // Each search starts one past the last hit, and the first at 0. The ids occur again in the
    // index, but that follows all four frames, so up to four hits stay among the frames.
    for (int i = 0; i < frameCut; ++i)
        at = whole.indexOf("00db", at + 1);
    // The sizes stored in the RIFF and movi headers still describe the whole file, so they now
    // reach past the end of the data.
    const auto clip = AviReader::parse(whole.left(at + into));
    QCOMPARE(int(clip.frames.size()), shown);
    for (int i = 0; i < shown; ++i)
        QCOMPARE(clip.frames[std::size_t(i)], frames[std::size_t(i)]);
}

void TestAviReader::missingFileNamesThePath()
{
    try {
        AviReader::readFile(QStringLiteral("/nonexistent/clip.avi"));
        QFAIL("no exception");
    } catch (const FileOpenError &e) {
        QCOMPARE(e.message(), QStringLiteral("Cannot open file /nonexistent/clip.avi"));
    }
}

void TestAviReader::damagedFileSaysSo()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clip.avi"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 100 bytes end right after the "strl" word: 12 for RIFF, 12 for the hdrl list, 64 for avih
    // and 12 for strl.
    file.write(TestAvi::makeAvi({TestAvi::frame(7, 4, qRgb(1, 2, 3), qRgb(4, 5, 6))}).left(100));
    file.close();
    // Without a name the message gives the path; with one it gives the name, while the file is
    // still opened by its path.
    for (const QString &name : {QString(), QStringLiteral("Movie\\Sun.avi")}) {
        try {
            AviReader::readFile(path, name);
            QFAIL("no exception");
        } catch (const FileOpenError &e) {
            QCOMPARE(e.message(),
                     QStringLiteral("The clip %1 is damaged").arg(name.isEmpty() ? path : name));
        }
    }
    // A named pipe is no clip, and reading one must not wait for a writer.
    const QString fifo = dir.filePath(QStringLiteral("pipe.avi"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
    QVERIFY_THROWS_EXCEPTION(FileOpenError, AviReader::readFile(fifo));
}

// QImage works without a GUI application, so the core one is enough here.
QTEST_GUILESS_MAIN(TestAviReader)
#include "tst_avireader.moc"
