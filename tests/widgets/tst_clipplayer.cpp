/*
 * Tests which frame a ClipPlayer holds, when it moves on, what it draws and how it reports a clip
 * it cannot read. initTestCase makes a temporary directory current and fills its Movie folder with
 * whole, cut and unreadable files, which the tests then open by relative name. The frames in
 * m_frames are the source of those files and also the images expected back. cleanupTestCase
 * restores the working directory that all of this replaced.
 */
#include "platform/exceptions.h"
#include "platform/widgets/clipplayer.h"
#include "testavi.h"
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The clips lie in a Movie folder below a temporary working directory and are named the
// Windows way, as the windows name them.
class TestClipPlayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void showsTheFirstFrameStretched();
    void sameClipInOtherCaseIsIgnored();
    void playsInALoopAndStopKeepsTheFrame();
    void runningAgainDoesNotRestart();
    void unreadableClipsAreReportedByName_data();
    void unreadableClipsAreReportedByName();
    void clipCutShortPlaysItsWholeFrames();
    void showsItsBackgroundWithoutAClip();

private:
    void writeClip(const QString &fileName, const QByteArray &bytes);

    QTemporaryDir m_dir;
    QString m_previousDir;
    std::vector<QImage> m_frames;
};

// The Movie folder must exist already. The file closes on return, so its bytes are on disk for the
// next step.
void TestClipPlayer::writeClip(const QString &fileName, const QByteArray &bytes)
{
    QFile file(m_dir.filePath(QStringLiteral("Movie/") + fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void TestClipPlayer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Movie")));
    // Has to be saved before the directory changes, or cleanupTestCase would have nothing to go
    // back to.
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    for (const QRgb color : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(9, 9, 9)})
        m_frames.push_back(TestAvi::frame(48, 45, color, qRgb(255, 255, 255)));
    writeClip(QStringLiteral("clock1.avi"), TestAvi::makeAvi(m_frames, 10000));
    // Holds only the last of the four frames, so a switch from clock1 shows in both the count and
    // the picture.
    writeClip(QStringLiteral("clock2.avi"), TestAvi::makeAvi({m_frames[3]}, 10000));
    // The headers take 232 bytes up to the first pixel, so 300 leaves 68 of the first frame's 6480
    // bytes and no whole frame.
    writeClip(QStringLiteral("Broken.avi"), TestAvi::makeAvi(m_frames).left(300));
    writeClip(QStringLiteral("Text.avi"), "not a clip at all");
    // Cut in the middle of its third frame, as a copy that was stopped.
    const QByteArray whole = TestAvi::makeAvi(m_frames, 10000);
    qsizetype third = -1;
    for (int i = 0; i < 3; ++i)
        third = whole.indexOf("00db", third + 1);
    // Keeps two whole frames, then the third's 8-byte header and 100 bytes of its pixels.
    writeClip(QStringLiteral("Cut.avi"), whole.left(third + 8 + 100));
}

void TestClipPlayer::cleanupTestCase()
{
    QDir::setCurrent(m_previousDir);
}

// Runs before each test. QFile::copy does not overwrite, so a copy left by an earlier failure
// would make the next copy fail.
void TestClipPlayer::init()
{
    QFile::remove(m_dir.filePath(QStringLiteral("Movie/Copy.avi")));
}

void TestClipPlayer::showsTheFirstFrameStretched()
{
    ClipPlayer player;
    // Twice the clip's 48 x 45, so each of its pixels covers a 2 x 2 block: the white corner ends
    // at (1, 1) and the frame's own colour starts at (2, 2).
    player.resize(96, 90);
    player.setClip(QStringLiteral("Movie\\clock1.avi"));
    QCOMPARE(player.clip(), QStringLiteral("Movie\\clock1.avi"));
    QCOMPARE(player.frameCount(), 4);
    QCOMPARE(player.currentFrame(), 0);
    QVERIFY(!player.isActive());
    const QImage shown = player.grab().toImage();
    QCOMPARE(shown.pixel(0, 0), qRgb(255, 255, 255)); // the corner pixel, doubled
    QCOMPARE(shown.pixel(1, 1), qRgb(255, 255, 255));
    QCOMPARE(shown.pixel(2, 2), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(95, 89), qRgb(255, 0, 0));
}

void TestClipPlayer::sameClipInOtherCaseIsIgnored()
{
    QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("Movie/clock1.avi")),
                        m_dir.filePath(QStringLiteral("Movie/Copy.avi"))));
    ClipPlayer player;
    player.setClip(QStringLiteral("Movie\\Copy.avi"));
    // Moves to frame 1, since a reload would go back to 0 and give itself away.
    player.step();
    // The file is gone, so only a player that ignores the request can go on unharmed.
    QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("Movie/Copy.avi"))));
    player.setClip(QStringLiteral("MOVIE\\copy.AVI"));
    QCOMPARE(player.currentFrame(), 1);
    QCOMPARE(player.frameCount(), 4);
    // The name stays as first given, not as spelled in the ignored request.
    QCOMPARE(player.clip(), QStringLiteral("Movie\\Copy.avi"));

    player.setClip(QStringLiteral("Movie\\clock2.avi")); // another clip starts at its first frame
    QCOMPARE(player.frameCount(), 1);
    QCOMPARE(player.currentFrame(), 0);
    QCOMPARE(player.currentImage(), m_frames[3]);
}

void TestClipPlayer::playsInALoopAndStopKeepsTheFrame()
{
    ClipPlayer player;
    player.resize(48, 45);
    player.setClip(QStringLiteral("Movie\\clock1.avi"));
    player.setActive(true);
    QVERIFY(player.isActive());
    // 10 ms frames: within a second the clip has come round at least once.
    int wraps = 0, last = 0;
    // The lambda runs again at each poll, while the event loop lets the player advance. Polls may
    // skip frames, but a number lower than the last one seen, such as 1 after 3, means the clip
    // has started over.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            if (player.currentFrame() < last)
                ++wraps;
            last = player.currentFrame();
            return wraps > 0;
        }(),
        3000);
    player.setActive(false);
    const int stoppedAt = player.currentFrame();
    // Time for five frames of 10 ms. In a loop of four, a player still running at that pace would
    // stand on a different frame.
    QTest::qWait(50);
    QCOMPARE(player.currentFrame(), stoppedAt);
    QCOMPARE(player.currentImage(), m_frames[std::size_t(stoppedAt)]);
    QCOMPARE(player.grab().toImage().pixel(20, 20), m_frames[std::size_t(stoppedAt)].pixel(20, 20));
}

void TestClipPlayer::runningAgainDoesNotRestart()
{
    ClipPlayer player;
    player.setClip(QStringLiteral("Movie\\clock1.avi"));
    player.step();
    player.step();
    player.step();
    player.step(); // past the last frame: back to the first
    QCOMPARE(player.currentFrame(), 0);
    player.step();
    player.setActive(true);
    player.setActive(true);
    // No events are processed between the calls and this check, so a frame falling due cannot have
    // changed the number; a restart would show 0.
    QCOMPARE(player.currentFrame(), 1);
    player.setActive(false);
}

void TestClipPlayer::unreadableClipsAreReportedByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // %1: the name
    QTest::newRow("missing") << QStringLiteral("Movie\\Sun.avi") << "Cannot open file %1";
    QTest::newRow("missing folder") << QStringLiteral("Film\\clock1.avi") << "Cannot open file %1";
    // The name exists but is a directory, which is reported like a missing file.
    QTest::newRow("a folder") << QStringLiteral("Movie") << "Cannot open file %1";
    // A file that is there but holds no clip says so.
    QTest::newRow("cut short") << QStringLiteral("Movie\\Broken.avi") << "The clip %1 is damaged";
    QTest::newRow("not a clip") << QStringLiteral("Movie\\Text.avi") << "The clip %1 is damaged";
}

void TestClipPlayer::unreadableClipsAreReportedByName()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    ClipPlayer player;
    // A good clip is loaded and playing first, so that the failed call has a state it could spoil.
    player.setClip(QStringLiteral("Movie\\clock2.avi"));
    player.setActive(true);
    try {
        player.setClip(name);
        QFAIL("no exception");
    } catch (const FileOpenError &e) {
        QCOMPARE(e.message(), message.arg(name));
    }
    // The clip held before stays, and asking again tries again.
    QCOMPARE(player.clip(), QStringLiteral("Movie\\clock2.avi"));
    QCOMPARE(player.frameCount(), 1);
    QVERIFY(player.isActive());
    // The failed name must not be remembered as the current clip, or this second request would be
    // ignored as a repeat.
    QVERIFY_THROWS_EXCEPTION(FileOpenError, player.setClip(name));
}

// A clip cut short plays the whole frames it holds.
void TestClipPlayer::clipCutShortPlaysItsWholeFrames()
{
    ClipPlayer player;
    player.setClip(QStringLiteral("Movie\\Cut.avi"));
    QCOMPARE(player.frameCount(), 2);
    QCOMPARE(player.currentImage(), m_frames[0]);
    player.step();
    QCOMPARE(player.currentImage(), m_frames[1]);
    // With two whole frames, the second step wraps round: 0, 1, 0.
    player.step();
    QCOMPARE(player.currentFrame(), 0);
}

void TestClipPlayer::showsItsBackgroundWithoutAClip()
{
    ClipPlayer player;
    player.resize(48, 45);
    player.setBackground(qRgb(0, 128, 0));
    QCOMPARE(player.grab().toImage().pixel(10, 10), qRgb(0, 128, 0));
    QVERIFY(player.currentImage().isNull());
    // With no frames there is nothing to wrap round to, so the number has to stay at 0.
    player.step(); // nothing to play
    QCOMPARE(player.currentFrame(), 0);
}

QTEST_MAIN(TestClipPlayer)
#include "tst_clipplayer.moc"
