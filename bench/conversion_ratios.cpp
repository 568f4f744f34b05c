// The conversion benchmark's own main: the usual table, then, from the same run, how the whole
// conversion compares with the peer and with the floor for each file size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quendal::bench {
namespace {

// glibc gives freed memory at the top of the heap back to the system, and a later allocation
// then takes fresh pages, each a page fault. The peer's parse allocates thousands of blocks
// per file, so whether it paid that in every iteration depended on what the cases before it
// had left on the heap: its time swung between two values twice apart. Kept, the heap stays
// warm for every case, which gives the peer its better time and every ratio a stable one.
void keepFreedMemory() {
#if defined(__GLIBC__)
    constexpr int kNeverTrim = std::numeric_limits<int>::max();
    constexpr int kLargestHeapBlock = 32 * 1024 * 1024;  // the most glibc takes
    mallopt(M_TRIM_THRESHOLD, kNeverTrim);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

// What the conversion is to reach; shown beside the measured ratios.
constexpr double kGoalTimesFasterThanPeer = 10.0;
constexpr double kGoalTimesTheFloor = 25.0;
constexpr double kMicroseconds = 1e6;
constexpr std::size_t kLineBytes = 160;

constexpr std::string_view kWhole = "BM_WholeConversion/";
constexpr std::string_view kPeerParse = "BM_PeerLittleCmsParse/";
constexpr std::string_view kPeerRead = "BM_PeerLittleCmsRead/";
constexpr std::string_view kFloor = "BM_LineEndFloor/";

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Times {
    std::vector<double> perRepetition;  // seconds of CPU per iteration
    std::optional<double> median;       // reported by the library under repetitions
};

template <typename... Values>
std::string formatted(const char* format, Values... values) {
    char line[kLineBytes];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

/// Prints as the console reporter does and keeps each benchmark's CPU time per iteration, so
/// that the ratios can follow the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (run.error_occurred || run.iterations == 0) {
                continue;
            }
            const std::string name = run.run_name.str();
            const double perIteration =
                run.cpu_accumulated_time / static_cast<double>(run.iterations);
            if (name.starts_with(kWhole) &&
                std::find(wholeNames_.begin(), wholeNames_.end(), name) == wholeNames_.end()) {
                wholeNames_.push_back(name);
            }
            if (run.run_type == Run::RT_Iteration) {
                times_[name].perRepetition.push_back(perIteration);
            } else if (run.aggregate_name == "median") {
                times_[name].median = perIteration;
            }
        }
    }

    void printRatios() {
        std::ostream& out = GetOutputStream();
        out << "\nWhole conversion against the peer and the floor (CPU time per file)\n"
            << formatted("%-14s %13s %13s %13s %10s %10s %11s\n", "file", "conversion",
                         "peer parse", "peer + read", "floor", "peer/conv", "conv/floor");
        for (const std::string& name : wholeNames_) {
            const std::string size = name.substr(kWhole.size());
            const double whole = timeOf(name);
            const double parse = timeOf(std::string(kPeerParse) + size);
            const double read = timeOf(std::string(kPeerRead) + size);
            const double floor = timeOf(std::string(kFloor) + size);
            out << formatted("%-14s %10.1f us %10.1f us %10.1f us %7.2f us %9.1fx %10.1fx\n",
                             size.c_str(), whole * kMicroseconds, parse * kMicroseconds,
                             read * kMicroseconds, floor * kMicroseconds, parse / whole,
                             whole / floor);
        }
        out << formatted(
            "Goals: peer/conv (the peer's parse alone) at least %.0fx, "
            "conv/floor at most %.0fx.\n",
            kGoalTimesFasterThanPeer, kGoalTimesTheFloor);
    }

  private:
    // NaN when the benchmark did not run (filtered out or failed).
    double timeOf(const std::string& name) const {
        const auto it = times_.find(name);
        if (it == times_.end()) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (it->second.median) {
            return *it->second.median;
        }
        return it->second.perRepetition.empty() ? std::numeric_limits<double>::quiet_NaN()
                                                : median(it->second.perRepetition);
    }

    std::map<std::string, Times> times_;
    std::vector<std::string> wholeNames_;  // in the order they ran
};

}  // namespace
}  // namespace quendal::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    quendal::bench::keepFreedMemory();
    quendal::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
