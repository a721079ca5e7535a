#pragma once

#include <functional>
#include <string>
#include <vector>

// A small timer loop for steady per-operation figures: the operation is run in batches long
// enough to swamp the clock's resolution, and the fastest batch gives the time per operation.
// Every figure is also shown as a ratio to the plain copy of one scene's bytes, which makes
// the table comparable between machines.
class BenchTimer
{
public:
    struct Row {
        std::string name;
        double nsPerOp = 0.0;
        double targetRatio = 0.0; // 0: no ratio target
        double targetNs = 0.0;    // 0: no absolute target
    };

    // Times `op`; returns nanoseconds per call.
    static double measure(const std::function<void()> &op, double batchMs = 20.0, int batches = 9);
    // Runs `op` `calls` times to warm up, then `calls` times more, timed: the same work on
    // every run, as a profiler counting instructions needs. Returns nanoseconds per call.
    static double measureCalls(const std::function<void()> &op, long calls);

    void add(const std::string &name, double nsPerOp, double targetRatio = 0.0,
             double targetNs = 0.0);
    void setBaseline(double nsPerOp) { m_baseline = nsPerOp; }

    // The table: name, time per op, ratio to the plain copy, target, met. Returns the number
    // of targets missed.
    int print() const;

private:
    std::vector<Row> m_rows;
    double m_baseline = 1.0;
};
