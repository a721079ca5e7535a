/*
 * Checks that draws repeat for a given seed, stay below their bound and are spread evenly. The
 * generator's state is shared and reached through static calls, so each test sets its own seed
 * first and does not depend on the tests before it.
 */
#include "platform/random.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <vector>

class TestRandom : public QObject
{
    Q_OBJECT

private slots:
    void sameSeedSameSequence()
    {
        std::vector<int> first, second;
        Random::setSeed(20240517u);
        for (int i = 0; i < 1000; ++i)
            first.push_back(Random::below(720));
        const std::uint32_t after = Random::seed();
        Random::setSeed(20240517u);
        for (int i = 0; i < 1000; ++i)
            second.push_back(Random::below(720));
        QCOMPARE(first, second);
        // Equal seeds after equal draws show that the states match too, so later draws would also
        // agree.
        QCOMPARE(Random::seed(), after);

        Random::setSeed(20240518u);
        std::vector<int> other;
        for (int i = 0; i < 1000; ++i)
            other.push_back(Random::below(720));
        QVERIFY(other != first);
    }

    void drawsStayInRange_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("5") << 5;
        QTest::newRow("40") << 40;
        QTest::newRow("348") << 348;
        QTest::newRow("720") << 720;
        QTest::newRow("large") << 2000000000;
    }

    void drawsStayInRange()
    {
        QFETCH(int, n);
        Random::setSeed(7u);
        int highest = 0;
        for (int i = 0; i < 20000; ++i) {
            const int v = Random::below(n);
            QVERIFY(v >= 0 && v < n);
            highest = std::max(highest, v);
        }
        // With 20000 draws, every bound up to 720 should reach its top value; for the large bound
        // that cannot be expected.
        if (n <= 720)
            QCOMPARE(highest, n - 1);
    }

    void belowFiveIsUniform()
    {
        Random::setSeed(12345u);
        std::array<int, 5> counts{};
        for (int i = 0; i < 100000; ++i)
            ++counts[Random::below(5)];
        // Each value is expected 20000 times, give or take ten percent.
        for (int c : counts) {
            QVERIFY2(c >= 18000 && c <= 22000, qPrintable(QString::number(c)));
        }
    }

    void degenerateBounds()
    {
        Random::setSeed(99u);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(Random::below(1), 0);
        // Bounds of zero or less give 0 without using up a draw.
        const std::uint32_t before = Random::seed();
        QCOMPARE(Random::below(0), 0);
        QCOMPARE(Random::below(-3), 0);
        QCOMPARE(Random::seed(), before);
    }

    void randomizeSeedsFromTheClock()
    {
        Random::setSeed(0u);
        Random::randomize();
        const std::uint32_t first = Random::seed();
        // Lets the clock move on between the two seedings.
        QTest::qWait(5);
        Random::randomize();
        QVERIFY(Random::seed() != first);
    }
};

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
