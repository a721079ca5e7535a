/*
 * Times operations on the monotonic clock and prints the figures as one table. The two measuring
 * functions keep nothing and just return nanoseconds per call; add() stores such a figure as a
 * row. Ratios and verdicts are worked out in print(), so the baseline may be set before or after
 * rows are added, but has to be set before printing.
 */
#include "benchtimer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace
{

using Clock = std::chrono::steady_clock;

double elapsedNs(Clock::time_point from)
{
    return std::chrono::duration<double, std::nano>(Clock::now() - from).count();
}

std::string timeText(double ns)
{
    // The unit is chosen before rounding: 1500 gives "1.50 us", while 999.6 still counts as
    // nanoseconds and prints "1000 ns".
    char text[32];
    if (ns >= 1e6)
        std::snprintf(text, sizeof text, "%.3f ms", ns / 1e6);
    else if (ns >= 1e3)
        std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
    else
        std::snprintf(text, sizeof text, "%.0f ns", ns);
    return text;
}

} // namespace

double BenchTimer::measure(const std::function<void()> &op, double batchMs, int batches)
{
    // Warm-up, which also tells how many calls fill one batch.
    long calls = 0;
    const auto warm = Clock::now();
    // The body runs before the test, so calls is at least 1 and the division below is sound. With
    // batchMs 20, an operation of 1 ms gives about 20 calls a batch.
    do {
        op();
        ++calls;
    } while (elapsedNs(warm) < batchMs * 1e6);
    // Needs batches of at least 1, because the minimum of an empty list cannot be dereferenced.
    std::vector<double> perOp;
    for (int b = 0; b < batches; ++b) {
        const auto start = Clock::now();
        for (long i = 0; i < calls; ++i)
            op();
        perOp.push_back(elapsedNs(start) / double(calls));
    }
    // The fastest batch: on a shared machine the slower ones measure the neighbours.
    return *std::min_element(perOp.begin(), perOp.end());
}

double BenchTimer::measureCalls(const std::function<void()> &op, long calls)
{
    for (long i = 0; i < calls; ++i)
        op();
    // The clock starts after the warm-up calls. The total is divided by calls, which must
    // therefore be above zero.
    const auto start = Clock::now();
    for (long i = 0; i < calls; ++i)
        op();
    return elapsedNs(start) / double(calls);
}

void BenchTimer::add(const std::string &name, double nsPerOp, double targetRatio, double targetNs)
{
    m_rows.push_back({name, nsPerOp, targetRatio, targetNs});
    // Progress goes to standard error, leaving standard output to the table.
    std::fprintf(stderr, "  measured %s\n", name.c_str());
}

int BenchTimer::print() const
{
    int missed = 0;
    std::printf("%-28s %12s %10s %16s %5s\n", "name", "time/op", "x copy", "target", "met");
    for (const Row &row : m_rows) {
        const double ratio = row.nsPerOp / m_baseline;
        std::string target = "-", met = "-";
        // A ratio target takes precedence over an absolute one. The ratio may equal its limit,
        // whereas the absolute time must stay below it.
        if (row.targetRatio > 0.0) {
            char text[32];
            std::snprintf(text, sizeof text, "<= %.1fx copy", row.targetRatio);
            target = text;
            met = ratio <= row.targetRatio ? "yes" : "NO";
        } else if (row.targetNs > 0.0) {
            target = "< " + timeText(row.targetNs);
            met = row.nsPerOp < row.targetNs ? "yes" : "NO";
        }
        // Adds 1 for a missed target; rows without a target keep "-" and are not counted.
        missed += met == "NO";
        std::printf("%-28s %12s %9.2fx %16s %5s\n", row.name.c_str(), timeText(row.nsPerOp).c_str(),
                    ratio, target.c_str(), met.c_str());
    }
    return missed;
}
