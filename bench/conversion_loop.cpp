// Converts the benchmark's largest density file COUNT times through the window's handlers
// (or, with --peer, parses it COUNT times with Little CMS), for count_instructions.sh: a
// callgrind run of COUNT conversions less a run of one leaves what one conversion costs, with
// start-up and every first call left out.
#include <lcms2.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/calibration_curves_window.h"
#include "bench_inputs.h"
#include "memory_platform.h"

namespace quendal::bench {
namespace {

std::size_t convert(const std::string& input, int count) {
    LocaleSettings locale;
    locale.charset = "UTF-8";
    MemoryPlatform platform(locale, input);
    std::size_t written = 0;
    for (int i = 0; i < count; ++i) {
        TfCalibrationCurves window(platform);
        window.FormCreate();
        window.buttonCGATS_OpenClick();
        window.buttonBuildQuendalCalibrationClick();
        written += platform.savedBytes.size();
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
    const std::size_t result =
        peer ? quendal::bench::parseWithPeer(input, count) : quendal::bench::convert(input, count);
    std::printf("%zu\n", result);  // so that nothing is optimised away
    return result == 0 ? 1 : 0;
}
