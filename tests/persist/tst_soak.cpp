// A long run of the frame tick: a million ticks of the crowded example at the largest time
// step, watching the angles, the clock fields and the process's memory.

#include "../support/modelfixtures.h"
#include "model/planetplace.h"
#include "model/proportions.h"
#include "persist/systemfile.h"
#include "render/scene.h"
#include "sim/clock.h"
#include "sim/frametick.h"

#include <QFile>
#include <QtTest>
#include <cmath>

namespace
{

constexpr long Ticks = 1000000;
// The Proportions window's up button reaches it from the initial 110600 s: the last step
// taken while the time step is still below ten years.
constexpr int LargestTimeStep = 315686600;
constexpr long RssMarginKb = 1024;

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// One frame tick as the main window runs it: the advance, then the scene composed.
bool frame(SystemState &state, SceneBitmaps &scene)
{
    if (!AdvanceFrame(state))
        return false;
    composeScene(scene, state);
    return true;
}

SceneBitmaps sceneBitmaps()
{
    SceneBitmaps scene;
    scene.Backdrop = Bitmap(720, 348);
    scene.SceneBuffer = Bitmap(720, 348);
    for (int k = 1; k <= 8; ++k)
        scene.SunFrames[k] = Bitmap(70, 70);
    return scene;
}

// The clock as its five fields show it, in thousandths of a year; -1 when a field is not
// three digits.
long long shownThousandths(const std::array<QString, 5> &fields)
{
    long long value = 0;
    for (const QString &field : fields) {
        bool ok = false;
        const int part = field.toInt(&ok);
        if (field.size() != 3 || !ok || part < 0)
            return -1;
        value = value * 1000 + part;
    }
    return value;
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void init() { setDecimalSeparator(QLatin1Char('.')); }

    void millionTicksAtTheLargestTimeStep()
    {
        QCOMPARE(LargestTimeStep, 110600 + 200 * Proportions::TimeStepChange);
        QVERIFY(LargestTimeStep < Proportions::TimeStepUpperTest + Proportions::TimeStepChange);

        const LoadedSystem loaded =
            ReadSystemFile(QStringLiteral(ORBIVEX_START_DIR "/Saved/Crowded system.orv"));
        QCOMPARE(int(loaded.Planets.size()), MaxPlanets);
        SystemState state;
        state.OrbitScale = loaded.OrbitScale;
        state.RadiusScale = loaded.RadiusScale;
        state.TimeStep = LargestTimeStep;
        for (const LoadedPlanet &p : loaded.Planets) {
            auto planet = std::make_unique<TPlanet>();
            *planet = p;
            PlanetPlace(*planet, state);
            fixtures::add(state, std::move(planet));
        }
        state.Paused = false;
        SceneBitmaps scene = sceneBitmaps();

        // One tick before measuring, so the first-use allocations are behind us.
        QVERIFY(frame(state, scene));
        const long before = residentKb();
        QVERIFY(before > 0);

        long wraps = 0;
        long long lastShown = 0;
        std::array<Extended, MaxPlanets + 1> previous{};
        for (int i = 1; i <= MaxPlanets; ++i)
            previous[std::size_t(i)] = state.planet(i)->Angle;
        for (long tick = 0; tick < Ticks; ++tick) {
            frame(state, scene);
            bool wrapped = false;
            for (int i = 1; i <= MaxPlanets; ++i) {
                const Extended angle = state.planet(i)->Angle;
                Extended &last = previous[std::size_t(i)];
                if (angle < last) {
                    wrapped = true;
                    ++wraps;
                    if (!(std::isfinite(angle) && angle > 0.0L && angle <= TwoPi))
                        QFAIL(qPrintable(QStringLiteral("planet %1 at tick %2: angle %3")
                                             .arg(i)
                                             .arg(tick)
                                             .arg(double(angle), 0, 'g', 20)));
                }
                last = angle;
            }
            if (!wrapped)
                continue;
            QVERIFY(state.SimYears < 1e12L);
            const long long shown = shownThousandths(ClockFieldsFor(state.SimYears));
            if (shown < lastShown || std::fabs(double(state.SimYears) * 1000.0 - shown) > 1.0)
                QFAIL(qPrintable(QStringLiteral("tick %1: clock %2 shown as %3")
                                     .arg(tick)
                                     .arg(double(state.SimYears), 0, 'f', 4)
                                     .arg(shown)));
            lastShown = shown;
        }
        for (int i = 1; i <= MaxPlanets; ++i) {
            const Extended angle = state.planet(i)->Angle;
            QVERIFY(std::isfinite(angle) && angle > 0.0L && angle <= TwoPi);
        }
        QVERIFY2(wraps > Ticks, "the planets should wrap many times at this time step");
        const long after = residentKb();
        QVERIFY2(
            after - before <= RssMarginKb,
            qPrintable(QStringLiteral("VmRSS grew from %1 kB to %2 kB").arg(before).arg(after)));
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
