#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// The console reporter that also keeps the time per iteration of every run, so that a benchmark
// program prints its ratios after the runs. With repetitions a benchmark's time is the median of
// its repetitions; with only aggregates reported, the median aggregate.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            if (r.iterations <= 0)
                continue;
            const double perIteration = r.real_accumulated_time / double(r.iterations);
            if (r.run_type == Run::RT_Iteration)
                m_seconds[r.benchmark_name()].push_back(perIteration);
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                m_medians[r.run_name.str()] = perIteration;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    /// Seconds per iteration of the named run (the median over its repetitions); 0 when it did
    /// not run (filtered out).
    [[nodiscard]] double seconds(const std::string &name) const
    {
        if (const auto it = m_seconds.find(name); it != m_seconds.end() && !it->second.empty())
            return median(it->second);
        const auto it = m_medians.find(name);
        return it == m_medians.end() ? 0.0 : it->second;
    }

    /// Runs the registered benchmarks as the command line asks, reporting to this reporter.
    void runAll(int *argc, char **argv)
    {
        benchmark::Initialize(argc, argv);
        benchmark::RunSpecifiedBenchmarks(this);
        benchmark::Shutdown();
    }

private:
    static double median(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        const size_t n = values.size();
        return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }

    std::map<std::string, std::vector<double>> m_seconds;
    std::map<std::string, double> m_medians;
};
