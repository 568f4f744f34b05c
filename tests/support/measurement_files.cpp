#include "support/measurement_files.h"
#include "support/plain_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>

namespace quendal::test {
namespace {

double bump(int nm, double centre, double width) {
    const double x = (nm - centre) / width;
    return std::exp(-x * x);
}

double paper(int nm) {
    return 0.86 - 0.10 * bump(nm, 390, 40);
}

// Solid ink over paper: each ink absorbs its own band.
double solid(int ink, int nm) {
    switch (ink) {
        case 0:
            return 0.018;
        case 1:
            return 0.04 + 0.58 * bump(nm, 480, 60);
        case 2:
            return 0.05 + 0.70 * (1.0 - bump(nm, 540, 45)) * (nm < 440 ? 0.55 : 1.0);
        default:
            return 0.06 + 0.78 * (nm > 500 ? 1.0 : bump(nm, 500, 40));
    }
}

struct ChartPatch {
    std::array<double, 4> cmyk{};  // C, M, Y, K percent
};

std::string format(double value, int decimals) {
    return plainFixed(value, decimals);
}

double reflectanceOf(const ChartPatch& patch, int nm) {
    // Inks in the order C, M, Y, K of the device values; black is ink 0.
    double r = 1.0;
    const std::array<int, 4> inkOf = {1, 2, 3, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        if (patch.cmyk[i] > 0.0) {
            r *= inkReflectance(inkOf[i], patch.cmyk[i], nm) / paper(nm);
        }
    }
    return r * paper(nm);
}

}  // namespace

double inkReflectance(int ink, double percent, int nm) {
    const double c = percent / 100.0;
    const double area = std::min(1.0, c + 0.6 * c * (1.0 - c) * (ink == 3 ? 0.7 : 1.0));
    return (1.0 - area) * paper(nm) + area * solid(ink, nm);
}

std::vector<double> it874Levels() {
    return {0, 2, 4, 6, 8, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 85, 90, 93, 96, 98, 100};
}

std::string spectralChart(const SpectralChartShape& shape) {
    std::vector<ChartPatch> patches;
    for (int p = 0; p < shape.paperPatches; ++p) {
        patches.push_back({});
    }
    for (int r = 0; r < shape.repeats; ++r) {
        for (std::size_t device = 0; device < 4; ++device) {
            for (const double level : shape.levels) {
                if (level > 0.0) {
                    ChartPatch patch;
                    patch.cmyk[device] = level;
                    patches.push_back(patch);
                }
            }
        }
    }
    std::mt19937 random(1617);
    std::uniform_int_distribution<int> step(0, 10);
    while (static_cast<int>(patches.size()) < shape.totalPatches) {
        ChartPatch patch;  // cyan and magenta always, so never a ramp patch
        patch.cmyk = {10.0 * (1 + step(random) % 9), 10.0 * (1 + step(random) % 9),
                      10.0 * step(random), 0.0};
        patches.push_back(patch);
    }
    if (shape.shuffled) {
        std::shuffle(patches.begin(), patches.end(), random);
    }
    const int fields = (shape.sampleName ? 6 : 5) + (shape.lastNm - shape.firstNm) / 10 + 1;
    std::string text =
        "CGATS.17\nORIGINATOR\t\"Quendal test chart\"\n"
        "INSTRUMENTATION\t\"Spectro 2000\"\nNUMBER_OF_FIELDS\t" +
        std::to_string(fields) + "\nBEGIN_DATA_FORMAT\nSAMPLE_ID\t" +
        (shape.sampleName ? "SAMPLE_NAME\t" : "") + "CMYK_C\tCMYK_M\tCMYK_Y\tCMYK_K";
    for (int nm = shape.firstNm; nm <= shape.lastNm; nm += 10) {
        text += "\t" + shape.spectralPrefix + std::to_string(nm);
    }
    text +=
        "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" + std::to_string(patches.size()) + "\nBEGIN_DATA\n";
    int id = 0;
    for (const ChartPatch& patch : patches) {
        text += std::to_string(++id);
        if (shape.sampleName) {
            text += "\tA" + std::to_string(id);
        }
        for (const double value : patch.cmyk) {
            text += "\t" + format(value, 2);
        }
        for (int nm = shape.firstNm; nm <= shape.lastNm; nm += 10) {
            const double r = reflectanceOf(patch, nm);
            text += "\t" + (shape.percent ? format(100.0 * r, 4) : format(r, 6));
        }
        text += "\n";
    }
    return text + "END_DATA\n";
}

std::string it874Chart() {
    SpectralChartShape shape;
    shape.levels = it874Levels();
    shape.repeats = 2;
    shape.paperPatches = 4;
    shape.totalPatches = 1617;
    return spectralChart(shape);
}

}  // namespace quendal::test
