/*
 * Runs the registered benchmarks and keeps the time of each run by name, then divides the times of
 * matching names. RunWithRatios serves as the whole body of a benchmark's main; the ratios come
 * last because both halves of a pair must have run.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Console output as usual, then one line per pair "Ours<case>" and
// "<reference><case>": how fast ours runs beside the reference.
class CRatioReporter : public benchmark::ConsoleReporter
{
public:
    explicit CRatioReporter(std::string reference) : m_reference(std::move(reference)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // A later run of the same name replaces the earlier one.
        for (const Run& run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void PrintRatios() const
    {
        for (const auto& entry : m_times)
        {
            const std::string& name = entry.first;
            if (name.rfind("Ours", 0) != 0 || entry.second <= 0)
                continue;
            // "OursCrc32/4096" with reference "Zlib" looks up "ZlibCrc32/4096".
            const auto reference = m_times.find(m_reference + name.substr(4));
            if (reference == m_times.end())
                continue;
            // Reference time over ours: 200 against 100 prints 2.00x, so above 1 ours is faster.
            std::printf("ratio %-28s %.2fx %s's speed\n", name.c_str(), reference->second / entry.second,
                        m_reference.c_str());
        }
    }

private:
    std::string m_reference;
    std::map<std::string, double> m_times;
};

inline int RunWithRatios(int argc, char** argv, const char* reference)
{
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter(reference);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
