// What a conversion is measured against, over the same bytes: a general CGATS reader (Little
// CMS), and the least any reader of these files must do, finding every line end.
#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "bench_inputs.h"
#include "curves/density_extraction.h"
#include "density_file_sizes.h"
#include "text/text_list.h"

namespace quendal {
namespace {

// Columns of D_RED ... D_VIS in the density files the benchmarks make.
constexpr int kFirstReadingColumn = 2;
constexpr int kReadingColumns = 4;
constexpr double kSameReading = 1e-9;

using CgatsHandle = std::unique_ptr<void, void (*)(cmsHANDLE)>;

CgatsHandle loadCgats(const std::string& bytes) {
    return {cmsIT8LoadFromMem(nullptr, bytes.data(), static_cast<cmsUInt32Number>(bytes.size())),
            &cmsIT8Free};
}

double sumOfRow(cmsHANDLE cgats, int row) {
    double sum = 0.0;
    for (int column = kFirstReadingColumn; column < kFirstReadingColumn + kReadingColumns;
         ++column) {
        sum += cmsIT8GetDataRowColDbl(cgats, row, column);
    }
    return sum;
}

double sumOfReadings(cmsHANDLE cgats, int rows) {
    double sum = 0.0;
    for (int row = 0; row < rows; ++row) {
        sum += sumOfRow(cgats, row);
    }
    return sum;
}

// Whether Little CMS reads the file as we do: its last row gives the density we compute.
bool peerReadsAsWeDo(const std::string& bytes, int rows) {
    const CgatsHandle cgats = loadCgats(bytes);
    if (!cgats || static_cast<int>(cmsIT8GetPropertyDbl(cgats.get(), "NUMBER_OF_SETS")) != rows) {
        return false;
    }
    const TextList lines = splitLines(bytes);
    const std::size_t lastRow = lines.size() - 2;
    const Result<double> ours = readRowDensity(lines[lastRow], lastRow + 1);
    const double theirs = sumOfRow(cgats.get(), rows - 1) / kReadingColumns;
    return ours && std::fabs(*ours - theirs) < kSameReading;
}

int rowsOf(const benchmark::State& state) {
    return static_cast<int>(4 * state.range(0));
}

void countBytes(benchmark::State& state, const std::string& input) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}

// Arg: patches per ink. The peer's parse alone: the file read into its tables.
void BM_PeerLittleCmsParse(benchmark::State& state) {
    const std::string input = bench::densityFileBytes(state.range(0));
    if (!peerReadsAsWeDo(input, rowsOf(state))) {
        state.SkipWithError("Little CMS does not read the density file as we do");
    }
    for (auto _ : state) {
        const CgatsHandle cgats = loadCgats(input);
        benchmark::DoNotOptimize(cgats.get());
    }
    countBytes(state, input);
}
BENCHMARK(BM_PeerLittleCmsParse)->Apply(bench::eachDensityFileSize);

// Arg: patches per ink. The parse and then every density reading as a number.
void BM_PeerLittleCmsRead(benchmark::State& state) {
    const std::string input = bench::densityFileBytes(state.range(0));
    const int rows = rowsOf(state);
    if (!peerReadsAsWeDo(input, rows)) {
        state.SkipWithError("Little CMS does not read the density file as we do");
    }
    for (auto _ : state) {
        const CgatsHandle cgats = loadCgats(input);
        benchmark::DoNotOptimize(sumOfReadings(cgats.get(), rows));
    }
    countBytes(state, input);
}
BENCHMARK(BM_PeerLittleCmsRead)->Apply(bench::eachDensityFileSize);

std::size_t countLineEnds(std::string_view bytes) {
    std::size_t count = 0;
    const char* next = bytes.data();
    const char* const end = bytes.data() + bytes.size();
    while (next != end) {
        const void* found = std::memchr(next, '\n', static_cast<std::size_t>(end - next));
        if (found == nullptr) {
            break;
        }
        next = static_cast<const char*>(found) + 1;
        ++count;
    }
    return count;
}

// Arg: patches per ink. One pass that only finds the line ends.
void BM_LineEndFloor(benchmark::State& state) {
    const std::string input = bench::densityFileBytes(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(countLineEnds(input));
    }
    countBytes(state, input);
}
BENCHMARK(BM_LineEndFloor)->Apply(bench::eachDensityFileSize);

}  // namespace
}  // namespace quendal
