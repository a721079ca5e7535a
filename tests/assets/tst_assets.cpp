// The pictures and clips the build draws: every file the program opens is there with its
// size and format, the key colours hold, the clips parse, and drawing is repeatable.

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <cmath>

namespace
{

const QString StartDir = QStringLiteral(ORBIVEX_START_DIR);

// The compiled translations the build hands the generator, as CODE=FILE.qm, split by |.
QStringList translationArguments()
{
    // Skipping empty parts makes an empty definition give an empty list, not one empty argument.
    return QStringLiteral(ORBIVEX_TRANSLATIONS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// A file that can't be opened and an empty file both give an empty array, so callers test the
// content to notice a missing file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Reads four bytes, lowest first: 28 00 00 00 in hex gives 40. The casts to quint8 stop bytes
// above 127 from being sign-extended into the higher bits. Past the end of the data it gives 0,
// which the callers' comparisons then reject as a wrong size or width.
quint32 u32(const QByteArray &d, qsizetype at)
{
    if (at + 4 > d.size())
        return 0;
    return quint32(quint8(d[at])) | quint32(quint8(d[at + 1])) << 8 |
           quint32(quint8(d[at + 2])) << 16 | quint32(quint8(d[at + 3])) << 24;
}

// The same byte order as u32 but with no check of the end: at + 1 must be a valid index of d.
quint16 u16(const QByteArray &d, qsizetype at)
{
    return quint16(quint8(d[at]) | quint8(d[at + 1]) << 8);
}

// The mask drops the alpha byte, which is set in pixels read from an RGB32 image.
bool isMagenta(QRgb c)
{
    return (c & 0xffffff) == 0xff00ff;
}

// Sum of the differences in the three channels; magenta has no green, so green counts as it
// stands. For example (200, 30, 240) gives 55 + 30 + 15 = 100, and magenta itself gives 0.
int distanceToMagenta(QRgb c)
{
    return std::abs(qRed(c) - 255) + qGreen(c) + std::abs(qBlue(c) - 255);
}

// What a small reader needs from an AVI file.
struct Clip {
    // Set by parseClip once the walk has ended without an error, so a clip rejected early stays
    // not ok.
    bool ok = false;
    QString error;
    quint32 microSecondsPerFrame = 0, totalFrames = 0, width = 0, height = 0;
    QByteArray handler;
    quint16 bitCount = 0;
    // Starts at 1 because 0 means uncompressed: a clip without a strf chunk must not pass as
    // uncompressed.
    quint32 compression = 1;
    QList<QByteArray> frames;
    quint32 indexEntries = 0;
};

// Goes through the chunks in [from, to) and calls itself for lists, collecting into one shared
// Clip. A wrong stream type or format sets the error and the walk goes on, while a chunk that
// overruns ends the walk of its list. The avih chunk has to come before strf, whose size is
// compared with the one avih gave.
void walk(const QByteArray &d, qsizetype from, qsizetype to, Clip &clip)
{
    // A chunk header takes 8 bytes, a four-letter id and a size, so fewer bytes than that end the
    // walk.
    while (from + 8 <= to) {
        const QByteArray id = d.mid(from, 4);
        const quint32 size = u32(d, from + 4);
        const qsizetype body = from + 8;
        // Checked before the body is used, so that a wrong size can't lead the walk outside the
        // enclosing list.
        if (body + qsizetype(size) > to) {
            clip.error = QStringLiteral("chunk %1 runs past its list").arg(QLatin1String(id));
            return;
        }
        if (id == "LIST") {
            // A list's body opens with its own four-letter type; its chunks start after that,
            // hence the 4.
            walk(d, body + 4, body + size, clip);
        } else if (id == "avih") {
            clip.microSecondsPerFrame = u32(d, body);
            clip.totalFrames = u32(d, body + 16);
            clip.width = u32(d, body + 32);
            clip.height = u32(d, body + 36);
        } else if (id == "strh") {
            if (d.mid(body, 4) != "vids")
                clip.error = QStringLiteral("stream is not video");
            // The handler code follows the stream type, four bytes into the header.
            clip.handler = d.mid(body + 4, 4);
        } else if (id == "strf") {
            // The chunk holds a bitmap header, whose first field is its own length of 40. The
            // height must equal avih's with the same sign; a positive height means rows stored
            // from the bottom up, which framePixel relies on.
            if (u32(d, body) != 40 || qint32(u32(d, body + 4)) != qint32(clip.width) ||
                qint32(u32(d, body + 8)) != qint32(clip.height))
                clip.error = QStringLiteral("strf does not match avih");
            clip.bitCount = u16(d, body + 14);
            clip.compression = u32(d, body + 16);
        } else if (id == "00db") {
            // An uncompressed picture of stream 0; frames are kept in file order, so the first in
            // the list is the first shown.
            clip.frames.append(d.mid(body, size));
        } else if (id == "idx1") {
            // Each index entry is 16 bytes, so a clip of 24 frames has an index of 384 bytes.
            clip.indexEntries = size / 16;
        }
        // Chunks are padded to an even length and the pad byte is not counted in the size: a body
        // of 5 bytes takes up 6. Without the last term the next id would be read one byte early.
        from = body + size + (size & 1);
    }
}

// Checks the outer RIFF header itself and leaves the chunks to walk. The caller must look at ok
// before using the other fields, since a failed parse may leave them partly filled.
Clip parseClip(const QString &path)
{
    Clip clip;
    const QByteArray d = readAll(path);
    if (d.size() < 12 || d.left(4) != "RIFF" || d.mid(8, 4) != "AVI ") {
        clip.error = QStringLiteral("not a RIFF AVI file");
        return clip;
    }
    // The stored size leaves out the id and the size field themselves, which are the 8 bytes
    // subtracted here. A file cut short or with extra bytes at the end fails.
    if (u32(d, 4) != quint32(d.size() - 8)) {
        clip.error = QStringLiteral("RIFF size is not the file size");
        return clip;
    }
    // The first chunk comes after "RIFF", the size and "AVI ", which are 12 bytes together.
    walk(d, 12, d.size(), clip);
    clip.ok = clip.error.isEmpty();
    return clip;
}

// Pixel (x, y) of a bottom-up 24-bit frame.
QRgb framePixel(const QByteArray &frame, int width, int height, int x, int y)
{
    // Rows are padded to a multiple of 4 bytes: 102 pixels take 306 bytes and are stored in 308,
    // while 48 pixels take 144 and need no padding.
    const int stride = (width * 3 + 3) & ~3;
    // The last row is stored first, so y = 0 in a frame 99 rows high starts at 98 strides.
    const qsizetype at = qsizetype(height - 1 - y) * stride + 3 * x;
    // The bytes of a pixel are stored as blue, green, red.
    return qRgb(quint8(frame[at + 2]), quint8(frame[at + 1]), quint8(frame[at]));
}

// Maps each file's path relative to root to its content, so trees under different roots can be
// compared. The map is sorted by key, which makes the key lists comparable whatever order the
// directory gave.
QMap<QString, QByteArray> filesBelow(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), readAll(path));
    }
    return files;
}

} // namespace

// Slots ending in _data fill the table for the test of the same name, which then runs once a row.
// Most tests read the start directory the build made; those with paths beginning ":/" read the
// resources compiled in.
class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void imageFiles_data();
    void imageFiles();
    void typePictures_data();
    void typePictures();
    void sunFrames_data();
    void sunFrames();
    void sunIsAnimated();
    void clips_data();
    void clips();
    void keptPictures_data();
    void keptPictures();
    void mainBackgroundLeavesFieldsPlainGreen();
    void savedFolderExists();
    void generationIsRepeatable();
    void wordPicturesInEveryLanguage_data();
    void wordPicturesInEveryLanguage();
};

// Names are used with exactly this upper and lower case, which matters on file systems that tell
// them apart.
void TestAssets::imageFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const struct {
        const char *name;
        int w, h;
    } table[] = {
        {"Earth.Bmp", 50, 50},     {"Mars.Bmp", 50, 50},      {"Mirkuree.Bmp", 50, 50},
        {"Pluton.Bmp", 50, 50},    {"Saturn.Bmp", 50, 50},    {"Space.Bmp", 720, 348},
        {"Panel.Bmp", 157, 43},    {"BCl-Lef.Bmp", 68, 35},   {"BCl-Rit.Bmp", 68, 35},
        {"BLeft1.bmp", 69, 35},    {"BLeft2.Bmp", 69, 35},    {"BRight1.Bmp", 69, 35},
        {"BRight2.Bmp", 69, 35},   {"B-PTp-1.Bmp", 157, 43},  {"B-PTp-2.Bmp", 157, 43},
        {"B-Clk-1.Bmp", 74, 80},   {"B-Clk-2.Bmp", 74, 80},   {"B-Pus-1.Bmp", 74, 80},
        {"B-Pus-2.Bmp", 74, 80},   {"B-Dsk-1.Bmp", 74, 80},   {"B-Dsk-2.Bmp", 74, 80},
        {"B-Svh-1.Bmp", 75, 81},   {"B-Svh-2.Bmp", 75, 81},   {"Sun1.bmp", 70, 70},
        {"Sun2.bmp", 70, 70},      {"Sun3.bmp", 70, 70},      {"Sun4.bmp", 70, 70},
        {"Sun5.bmp", 70, 70},      {"Sun6.bmp", 70, 70},      {"Sun7.bmp", 70, 70},
        {"Sun8.bmp", 70, 70},      {"LOgo.bmp", 320, 240},    {"Tutorial.bmp", 320, 240},
        {"Vdispl.bmp", 361, 73},   {"B-New-1.bmp", 157, 43},  {"B-New-2.bmp", 157, 43},
        {"B-Save-1.bmp", 157, 43}, {"B-Save-2.bmp", 157, 43}, {"B-Load-1.bmp", 157, 43},
        {"B-Load-2.bmp", 157, 43}, {"B-Help-1.bmp", 157, 43}, {"B-Help-2.bmp", 157, 43},
        {"B-Back-1.bmp", 76, 80},  {"B-Back-2.bmp", 76, 80},
    };
    for (const auto &row : table)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QSize(row.w, row.h);
}

void TestAssets::imageFiles()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // The raw header is checked before Qt decodes the file, because QImage would also accept other
    // layouts, such as another bit depth or row order.
    const QString path = StartDir + "/Images/" + name;
    const QByteArray bytes = readAll(path);
    QVERIFY2(!bytes.isEmpty(), qPrintable(path));
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    // The header's own file size, at offset 2, must match, which catches a truncated file.
    QCOMPARE(u32(bytes, 2), quint32(bytes.size()));
    QCOMPARE(qint32(u32(bytes, 18)), size.width());
    QCOMPARE(qint32(u32(bytes, 22)), size.height()); // positive: bottom-up rows
    QCOMPARE(u16(bytes, 28), quint16(24));
    QCOMPARE(u32(bytes, 30), quint32(0)); // uncompressed
    // Decoding as well shows that the pixel data behind the header is usable.
    QImage image;
    QVERIFY(image.loadFromData(bytes, "BMP"));
    QCOMPARE(image.size(), size);
}

void TestAssets::typePictures_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Earth.Bmp", "Mars.Bmp", "Mirkuree.Bmp", "Pluton.Bmp", "Saturn.Bmp"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestAssets::typePictures()
{
    QFETCH(QString, name);
    // One fixed pixel format makes the comparisons below independent of how the file was decoded.
    // A picture that fails to load has an empty size and stops at the next check, before a pixel
    // is read.
    const QImage image = QImage(StartDir + "/Images/" + name).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(50, 50));
    for (const QPoint corner : {QPoint(0, 0), QPoint(49, 0), QPoint(0, 49), QPoint(49, 49)})
        QVERIFY2(isMagenta(image.pixel(corner)), "corners are outside the body");
    // A square of 10 by 10 pixels round the centre of the 50 by 50 picture.
    for (int y = 20; y < 30; ++y)
        for (int x = 20; x < 30; ++x)
            QVERIFY2(!isMagenta(image.pixel(x, y)), "the middle of the body is never transparent");
    // The body's edge must not blend towards the key colour: a pinkish pixel beside the
    // transparent area would show as a fringe round every sprite.
    int keyed = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) {
            const QRgb c = image.pixel(x, y);
            if (isMagenta(c)) {
                ++keyed;
                continue;
            }
            // Looks at the four direct neighbours; the tests on x and y keep the lookups inside
            // the picture at its edges.
            const bool besideKey = (x > 0 && isMagenta(image.pixel(x - 1, y))) ||
                                   (x < 49 && isMagenta(image.pixel(x + 1, y))) ||
                                   (y > 0 && isMagenta(image.pixel(x, y - 1))) ||
                                   (y < 49 && isMagenta(image.pixel(x, y + 1)));
            // A distance of 60 is the least allowed: (230, 20, 240) gives 25 + 20 + 15 = 60 and
            // passes, while (240, 20, 240) gives 50 and fails.
            if (besideKey)
                QVERIFY2(distanceToMagenta(c) >= 60,
                         qPrintable(QStringLiteral("pink fringe at %1,%2").arg(x).arg(y)));
        }
    }
    // More than 100 of the 2500 pixels must be keyed, so a picture with only its corners magenta
    // fails.
    QVERIFY2(keyed > 100, "the body leaves a transparent surround");
}

void TestAssets::sunFrames_data()
{
    QTest::addColumn<int>("frame");
    for (int k = 1; k <= 8; ++k)
        QTest::newRow(qPrintable(QStringLiteral("Sun%1").arg(k))) << k;
}

void TestAssets::sunFrames()
{
    QFETCH(int, frame);
    const QImage image = QImage(StartDir + QStringLiteral("/Images/Sun%1.bmp").arg(frame))
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(70, 70));
    for (const QPoint corner : {QPoint(0, 0), QPoint(69, 0), QPoint(0, 69), QPoint(69, 69)})
        QCOMPARE(image.pixel(corner) & 0xffffff, 0u);
    // Black is the transparent colour: nowhere on the sun's disc and the glow close round it.
    for (int y = 0; y < 70; ++y) {
        for (int x = 0; x < 70; ++x) {
            // Distances run from the pixel's centre, hence the halves, to the picture's centre at
            // 35, 35. Pixel (35, 14) is about 20.5 away and must not be black; (35, 13) is about
            // 21.5 away and may be.
            if (std::hypot(x + 0.5 - 35, y + 0.5 - 35) <= 21)
                QVERIFY2((image.pixel(x, y) & 0xffffff) != 0,
                         qPrintable(QStringLiteral("black on the sun at %1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(qRed(image.pixel(35, 35)) > 200);
}

void TestAssets::sunIsAnimated()
{
    // Starting from the last frame also compares frame 8 with frame 1, the step where the
    // animation wraps round.
    QImage previous(StartDir + "/Images/Sun8.bmp");
    for (int k = 1; k <= 8; ++k) {
        const QImage frame(StartDir + QStringLiteral("/Images/Sun%1.bmp").arg(k));
        QVERIFY2(frame != previous, "each sun frame differs from the one before");
        previous = frame;
    }
}

void TestAssets::clips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("minFrames");
    QTest::addColumn<int>("maxFrames");
    for (const char *body :
         {"Sun.avi", "Merkuree.avi", "Earth.avi", "Mars.avi", "Saturn.avi", "Pluton.avi"})
        QTest::newRow(body) << QString::fromLatin1(body) << QSize(102, 99) << 24 << 36;
    QTest::newRow("clock1.avi") << QStringLiteral("clock1.avi") << QSize(48, 45) << 8 << 101;
    QTest::newRow("clock2.avi") << QStringLiteral("clock2.avi") << QSize(48, 45) << 8 << 101;
}

void TestAssets::clips()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, minFrames);
    QFETCH(int, maxFrames);
    const QString path = StartDir + "/Movie/" + name;
    // A missing clip has size 0 and gets past this line; parseClip then rejects it. The limit is
    // also stricter than the frame range for the bodies: a frame takes 308 * 99 = 30492 bytes, so
    // at most 26 uncompressed frames fit in 819200 bytes.
    QVERIFY2(QFileInfo(path).size() < 800 * 1024, "a clip stays small");
    const Clip clip = parseClip(path);
    QVERIFY2(clip.ok, qPrintable(clip.error));
    QCOMPARE(int(clip.width), size.width());
    QCOMPARE(int(clip.height), size.height());
    QCOMPARE(clip.handler, QByteArray("DIB "));
    QCOMPARE(clip.bitCount, quint16(24));
    QCOMPARE(clip.compression, 0u);
    // Between 8 and 20 frames a second.
    QVERIFY(clip.microSecondsPerFrame >= 50000 && clip.microSecondsPerFrame <= 125000);
    QVERIFY(int(clip.totalFrames) >= minFrames && int(clip.totalFrames) <= maxFrames);
    // The header's count, the frames found and the index must agree. As the count is at least 8 by
    // now, taking the first frame below is valid.
    QCOMPARE(clip.frames.size(), qsizetype(clip.totalFrames));
    QCOMPARE(clip.indexEntries, clip.totalFrames);
    const int stride = (size.width() * 3 + 3) & ~3;
    // Equal sizes also guarantee that framePixel stays inside the frame.
    for (const QByteArray &frame : clip.frames)
        QCOMPARE(frame.size(), qsizetype(stride) * size.height());
    // Compares the first frame with the one halfway through, for example frame 12 of 24 counted
    // from 0.
    QVERIFY2(clip.frames.first() != clip.frames.at(clip.frames.size() / 2), "the clip moves");
    if (name.startsWith(QLatin1String("clock"))) {
        // The clock stands on the window's green.
        QCOMPARE(framePixel(clip.frames.first(), size.width(), size.height(), 0, 0),
                 qRgb(0, 128, 0));
        // The bottom right pixel of the 48 by 45 frame, opposite the corner tested above.
        QCOMPARE(framePixel(clip.frames.first(), size.width(), size.height(), 47, 44),
                 qRgb(0, 128, 0));
    } else {
        // A body on a dark sky: dark corners, a lit middle.
        const QRgb corner = framePixel(clip.frames.first(), size.width(), size.height(), 0, 0);
        QVERIFY(qGray(corner) < 60);
        // Near the centre of the 102 by 99 frame, where the body is expected to be lit.
        const QRgb middle = framePixel(clip.frames.first(), size.width(), size.height(), 45, 45);
        QVERIFY(qGray(middle) > 40);
    }
}

void TestAssets::keptPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const struct {
        const char *name;
        int w, h;
    } table[] = {
        {"main-background.png", 800, 601},
        {"main-arrow-left.png", 69, 35},
        {"main-arrow-right.png", 69, 35},
        {"main-arrow-left-locked.png", 68, 35},
        {"main-arrow-right-locked.png", 68, 35},
        {"main-type.png", 157, 43},
        {"main-proportions.png", 74, 80},
        {"main-pause.png", 74, 80},
        {"main-disk.png", 74, 80},
        {"main-quit.png", 75, 81},
        {"proportions-background.png", 188, 348},
        {"proportions-left-arrow.png", 69, 35},
        {"proportions-right-arrow.png", 69, 35},
        {"diskoptions-background.png", 173, 233},
        {"diskoptions-new.png", 157, 43},
        {"diskoptions-save.png", 157, 43},
        {"diskoptions-load.png", 157, 43},
        {"diskoptions-help.png", 157, 43},
        {"diskoptions-back.png", 76, 80},
        {"portrait.png", 160, 159},
        {"icon.png", 32, 32},
        {"icon-256.png", 256, 256},
    };
    for (const auto &row : table)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QSize(row.w, row.h);
}

void TestAssets::keptPictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // The path begins with ":/", so the picture comes out of the test's own resources and needs no
    // file on disk. A name missing from them gives a null image.
    const QImage image(QStringLiteral(":/pictures/") + name);
    QVERIFY2(!image.isNull(), "compiled into the program's resources");
    QCOMPARE(image.size(), size);
}

void TestAssets::mainBackgroundLeavesFieldsPlainGreen()
{
    // The edit fields lie over the picture; round them it must be the fields' own green.
    const QImage image = QImage(QStringLiteral(":/pictures/main-background.png"))
                             .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!image.isNull());
    const QRect fields[] = {{180, 67, 62, 12},  {179, 99, 62, 12}, {179, 133, 62, 12},
                            {332, 68, 63, 12},  {332, 99, 63, 12}, {332, 134, 63, 12},
                            {574, 58, 19, 15},  {574, 79, 19, 14}, {574, 97, 19, 14},
                            {574, 115, 19, 14}, {574, 134, 19, 14}};
    // QRect's bottom and right are the last row and column inside it, hence <=. The first field
    // covers x from 180 to 241 and y from 67 to 78.
    for (const QRect &f : fields)
        for (int y = f.top(); y <= f.bottom(); ++y)
            for (int x = f.left(); x <= f.right(); ++x)
                QVERIFY2(image.pixel(x, y) == qRgb(0, 128, 0),
                         qPrintable(QStringLiteral("field at %1,%2 is not plain green at %3,%4")
                                        .arg(f.left())
                                        .arg(f.top())
                                        .arg(x)
                                        .arg(y)));
}

void TestAssets::savedFolderExists()
{
    const QFileInfo saved(StartDir + "/Saved");
    QVERIFY(saved.isDir());
    // The user running the test must be able to write there, so a folder that is merely present is
    // not enough.
    QVERIFY(saved.isWritable());
}

void TestAssets::generationIsRepeatable()
{
#ifndef ORBIVEX_ASSETGEN
    QSKIP("the generator is not part of this build");
#else
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // Runs the generator in a process of its own and tells whether it succeeded. It returns a bool
    // because QVERIFY leaves with a plain return, which does not fit here; the callers do the
    // verifying.
    auto generate = [&](const QString &into) {
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the generator draw on a machine without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        run.setProcessEnvironment(env);
        run.start(QStringLiteral(ORBIVEX_ASSETGEN),
                  QStringList{into + "/start", into + "/pictures"} + translationArguments());
        // A generator that doesn't start or takes longer than two minutes counts as failed. The
        // exit code means something only after a normal exit, so that is tested first.
        return run.waitForFinished(120000) && run.exitStatus() == QProcess::NormalExit &&
               run.exitCode() == 0;
    };
    QVERIFY(generate(temp.filePath("one")));
    QVERIFY(generate(temp.filePath("two")));
    const auto one = filesBelow(temp.filePath("one"));
    const auto two = filesBelow(temp.filePath("two"));
    // Two empty trees would compare equal, so a fair number of files is required first.
    QVERIFY(one.size() > 70);
    // The names are compared before the contents: value() gives an empty array for an absent key,
    // which would look like a difference in content.
    QCOMPARE(one.keys(), two.keys());
    for (auto it = one.cbegin(); it != one.cend(); ++it)
        QVERIFY2(it.value() == two.value(it.key()), qPrintable(it.key() + " differs between runs"));
    // The build's own start directory holds the same files.
    for (auto it = one.cbegin(); it != one.cend(); ++it) {
        // Cutting 5 characters keeps the slash: "start/Images/Sun1.bmp" becomes
        // "/Images/Sun1.bmp", ready to follow StartDir. Files found only in StartDir are not
        // looked at.
        if (it.key().startsWith(QLatin1String("start/")))
            QVERIFY2(readAll(StartDir + it.key().mid(5)) == it.value(),
                     qPrintable(it.key() + " differs from the build's copy"));
    }
#endif
}

// Each language has its own copy of every picture that carries words, the same size as the
// source one; it shows other words exactly when the language's translation of them differs.
void TestAssets::wordPicturesInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QString>("path");    // with %1 for the language's folder
    QTest::addColumn<QString>("context"); // one of the words the picture carries
    QTest::addColumn<QString>("words");
    const struct {
        const char *path, *context, *words;
    } table[] = {
        {"Images/%1Panel.Bmp", "MainWindow", "Planet type"},
        {"Images/%1B-PTp-1.Bmp", "MainWindow", "Planet type"},
        {"Images/%1B-PTp-2.Bmp", "MainWindow", "Planet type"},
        {"Images/%1LOgo.bmp", "SplashWindow", "click to continue"},
        {"Images/%1Tutorial.bmp", "SplashWindow", "How to use Orbivex - 2"},
        {"Images/%1B-New-1.bmp", "DiskOptionsWindow", "New"},
        {"Images/%1B-New-2.bmp", "DiskOptionsWindow", "New"},
        {"Images/%1B-Save-1.bmp", "DiskOptionsWindow", "Save"},
        {"Images/%1B-Save-2.bmp", "DiskOptionsWindow", "Save"},
        {"Images/%1B-Load-1.bmp", "DiskOptionsWindow", "Load"},
        {"Images/%1B-Load-2.bmp", "DiskOptionsWindow", "Load"},
        {"Images/%1B-Help-1.bmp", "DiskOptionsWindow", "Help"},
        {"Images/%1B-Help-2.bmp", "DiskOptionsWindow", "Help"},
        {":/pictures/%1main-background.png", "MainWindow", "Properties"},
        {":/pictures/%1main-type.png", "MainWindow", "Planet type"},
        {":/pictures/%1proportions-background.png", "ProportionsWindow", "Radiuses"},
        {":/pictures/%1diskoptions-background.png", "DiskOptionsWindow", "Planet system"},
        {":/pictures/%1diskoptions-new.png", "DiskOptionsWindow", "New"},
        {":/pictures/%1diskoptions-save.png", "DiskOptionsWindow", "Save"},
        {":/pictures/%1diskoptions-load.png", "DiskOptionsWindow", "Load"},
        {":/pictures/%1diskoptions-help.png", "DiskOptionsWindow", "Help"},
    };
    // Without a translation the loops below would add no rows, so an empty list is reported as a
    // failure.
    QVERIFY(!translationArguments().isEmpty());
    for (const QString &argument : translationArguments()) {
        // The code is the part before the first equals sign, and the file name is all that follows
        // it, further equals signs included.
        const QString code = argument.section(QLatin1Char('='), 0, 0);
        for (const auto &row : table)
            QTest::addRow("%s %s", qPrintable(code), row.path)
                << code << argument.section(QLatin1Char('='), 1) << QString::fromLatin1(row.path)
                << QString::fromLatin1(row.context) << QString::fromUtf8(row.words);
    }
}

void TestAssets::wordPicturesInEveryLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, qm);
    QFETCH(QString, path);
    QFETCH(QString, context);
    QFETCH(QString, words);
    // An empty argument removes the placeholder and gives the source picture: "Images/%1Panel.Bmp"
    // becomes "Images/Panel.Bmp". The language's copy has the code and a slash in that place.
    const QString sourcePath = path.arg(QString());
    const QString languagePath = path.arg(code + QLatin1Char('/'));
    // Resource paths are used as they are and other paths are taken from StartDir. Both pictures
    // get the same format, so the comparison at the end is about pixels only.
    auto read = [](const QString &name) {
        return QImage(name.startsWith(QLatin1Char(':')) ? name : StartDir + QLatin1Char('/') + name)
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage source = read(sourcePath);
    const QImage translated = read(languagePath);
    QVERIFY2(!translated.isNull(), qPrintable(languagePath));
    QCOMPARE(translated.size(), source.size());

    // The translator is not installed in the application; it only answers the direct call below.
    QTranslator translator;
    QVERIFY(translator.load(qm));
    const QString inLanguage =
        translator.translate(context.toUtf8().constData(), words.toUtf8().constData());
    // An absent entry gives an empty string, which would otherwise count as words that differ.
    QVERIFY2(!inLanguage.isEmpty(), "the words are translated");
    // Checks both directions at once. A language that keeps the source words must have an
    // identical picture, and one that changes them must have a different picture.
    QCOMPARE(translated != source, inLanguage != words);
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
