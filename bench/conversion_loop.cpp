// Converts the benchmark's largest density file COUNT times, bytes to curves file bytes (or,
// with --peer, parses it COUNT times with Little CMS), for count_instructions.sh: a
// callgrind run of COUNT conversions less a run of one leaves what one conversion costs, with
// start-up and every first call left out.
#include <lcms2.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bench_inputs.h"
#include "output/conversion.h"
#include "text/text_file.h"

namespace quendal::bench {
namespace {

std::size_t convertMany(const std::string& input, int count) {
    ConversionOptions options;
    options.locale.charset = "UTF-8";
    std::size_t written = 0;
    for (int i = 0; i < count; ++i) {
        const Result<Conversion> conversion = convert(input, options);
        if (!conversion) {
            return 0;
        }
        written += textFileBytes(conversion->curvesText, options.locale).size();
    }
    return written;
}

std::size_t parseWithPeer(const std::string& input, int count) {
    std::size_t sets = 0;
    for (int i = 0; i < count; ++i) {
        cmsHANDLE cgats =
            cmsIT8LoadFromMem(nullptr, input.data(), static_cast<cmsUInt32Number>(input.size()));
        sets += static_cast<std::size_t>(cmsIT8GetPropertyDbl(cgats, "NUMBER_OF_SETS"));
        cmsIT8Free(cgats);
    }
    return sets;
}

}  // namespace
}  // namespace quendal::bench

int main(int argc, char** argv) {
    const bool peer = argc == 3 && std::string_view(argv[2]) == "--peer";
    if ((argc != 2 && !peer) || std::atoi(argv[1]) < 1) {
        std::fputs("usage: conversion_loop COUNT [--peer]\n", stderr);
        return 2;
    }
    const int count = std::atoi(argv[1]);
    const std::string input = quendal::bench::densityFileBytes(quendal::bench::kLargePerInk);
    const std::size_t result = peer ? quendal::bench::parseWithPeer(input, count)
                                    : quendal::bench::convertMany(input, count);
    std::printf("%zu\n", result);  // so that nothing is optimised away
    return result == 0 ? 1 : 0;
}
