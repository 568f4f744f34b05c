// Writes density files with the same bytes the conversion benchmark reads, for the whole-process
// checks of bench/process_check.sh.
//
//   make_density_files PER_INK COUNT DIR   writes DIR/ramps-PER_INK-1.den.txt ... -COUNT.den.txt
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "bench_inputs.h"

namespace {

constexpr int kUsageStatus = 2;
constexpr int kFailureStatus = 1;

bool readNumber(std::string_view text, long long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

bool isPatchesPerInk(long long perInk) {
    constexpr long long kStep = 16;
    constexpr long long kLargest = 241;
    return perInk > 1 && perInk <= kLargest && (perInk - 1) % kStep == 0;
}

}  // namespace

int main(int argc, char** argv) {
    long long perInk = 0;
    long long count = 0;
    if (argc != 4 || !readNumber(argv[1], perInk) || !readNumber(argv[2], count) ||
        !isPatchesPerInk(perInk)) {
        std::fputs("usage: make_density_files PER_INK COUNT DIR (PER_INK: 17, 33, ... 241)\n",
                   stderr);
        return kUsageStatus;
    }
    const std::filesystem::path folder = argv[3];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string bytes = quendal::bench::densityFileBytes(perInk);
    for (long long n = 1; n <= count; ++n) {
        const auto path =
            folder / ("ramps-" + std::to_string(perInk) + "-" + std::to_string(n) + ".den.txt");
        std::ofstream file(path, std::ios::binary);
        if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            std::fprintf(stderr, "make_density_files: cannot write %s\n", path.c_str());
            return kFailureStatus;
        }
    }
    return 0;
}
