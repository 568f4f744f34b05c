#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "curves/density_extraction.h"
#include "import/colorimetric_density.h"
#include "import/import_measurements.h"
#include "import/measurement_file_error.h"
#include "input/density_file_markers.h"
#include "input/patch_count.h"

namespace quendal {
namespace {

// XYZ (D50, Y = 100 for the perfect white) of a strip of our own making: paper, then each ink
// at 25, 50, 75 and 100 %, colours such as coated offset stock and process inks give.
struct Patch {
    double c, m, y, k;
    double x, yy, z;
};

const std::vector<Patch> kStrip = {
    {0, 0, 0, 0, 87.0, 90.0, 78.0},   {25, 0, 0, 0, 67.0, 73.0, 73.0},
    {50, 0, 0, 0, 48.0, 57.0, 69.0},  {75, 0, 0, 0, 30.0, 41.0, 62.0},
    {100, 0, 0, 0, 15.0, 23.0, 54.0}, {0, 25, 0, 0, 70.0, 63.0, 59.0},
    {0, 50, 0, 0, 55.0, 44.0, 43.0},  {0, 75, 0, 0, 42.0, 28.0, 28.0},
    {0, 100, 0, 0, 33.0, 16.0, 15.0}, {0, 0, 25, 0, 82.0, 86.0, 53.0},
    {0, 0, 50, 0, 79.0, 83.0, 33.0},  {0, 0, 75, 0, 76.0, 80.0, 17.0},
    {0, 0, 100, 0, 73.0, 78.0, 6.0},  {0, 0, 0, 25, 62.0, 64.0, 56.0},
    {0, 0, 0, 50, 38.0, 40.0, 35.0},  {0, 0, 0, 75, 18.0, 19.0, 17.0},
    {0, 0, 0, 100, 3.0, 3.1, 2.7},
};

// The white the import takes for D50 (ASTM E308, 2 degree), Y = 1.
constexpr std::array<double, 3> kD50 = {0.96422, 1.0, 0.82521};

// CIE 1976 L*a*b* of XYZ (Y = 100 scale) under `white`, by the textbook formula.
std::array<double, 3> labOf(const Patch& p, const std::array<double, 3>& white) {
    const auto f = [](double t) {
        constexpr double kDelta = 6.0 / 29.0;
        return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29;
    };
    const double fx = f(p.x / 100 / white[0]);
    const double fy = f(p.yy / 100 / white[1]);
    const double fz = f(p.z / 100 / white[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

enum class Spelling { Xyz100, Xyz1, Lab };

// A CGATS file of the strip holding only device values and the chosen colorimetry.
std::string colorimetricFile(Spelling spelling, const std::string& keywords = {}) {
    const bool lab = spelling == Spelling::Lab;
    std::ostringstream text;
    text << "CGATS.17\n"
         << keywords << "NUMBER_OF_FIELDS\t8\nBEGIN_DATA_FORMAT\n"
         << "SAMPLE_ID\tCMYK_C\tCMYK_M\tCMYK_Y\tCMYK_K\t"
         << (lab ? "LAB_L\tLAB_A\tLAB_B" : "XYZ_X\tXYZ_Y\tXYZ_Z") << "\nEND_DATA_FORMAT\n"
         << "NUMBER_OF_SETS\t" << kStrip.size() << "\nBEGIN_DATA\n";
    text.precision(10);
    int id = 0;
    for (const Patch& p : kStrip) {
        text << ++id << '\t' << p.c << '\t' << p.m << '\t' << p.y << '\t' << p.k << '\t';
        const double scale = spelling == Spelling::Xyz1 ? 0.01 : 1.0;
        const std::array<double, 3> values =
            lab ? labOf(p, kD50) : std::array{p.x * scale, p.yy * scale, p.z * scale};
        text << values[0] << '\t' << values[1] << '\t' << values[2] << '\n';
    }
    text << "END_DATA\n";
    return text.str();
}

std::vector<double> readingsOfText(const TextList& text) {
    std::vector<double> values;
    const auto begin = static_cast<std::size_t>(indexOfLine(text, kBeginDataLine));
    for (std::size_t i = begin + 1; i < text.size() && text[i] != kEndDataLine; ++i) {
        std::istringstream row{std::string(text[i])};
        std::string id;
        std::string name;
        row >> id >> name;
        for (double value = 0; row >> value;) {
            values.push_back(value);
        }
    }
    return values;
}

TEST(ColorimetricReadings, XyzOnEitherScaleAndLabGiveTheSameDensities) {
    const std::vector<double> reference =
        readingsOfText(importMeasurements(colorimetricFile(Spelling::Xyz100), {}).densityText);
    ASSERT_EQ(reference.size(), 4u * 4u * 17u);
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"XYZ on the 0 to 1 scale", colorimetricFile(Spelling::Xyz1)},
        {"Lab, D50 by default", colorimetricFile(Spelling::Lab)},
        {"Lab, D50 named", colorimetricFile(Spelling::Lab, "ILLUMINATION_NAME\t\"D50\"\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double> readings =
            readingsOfText(importMeasurements(c.file, {}).densityText);
        ASSERT_EQ(readings.size(), reference.size());
        for (std::size_t i = 0; i < readings.size(); ++i) {
            EXPECT_NEAR(readings[i], reference[i], 0.0011) << i;
        }
    }
}

TEST(ColorimetricReadings, RampsRiseAndEachInkDarkensItsOwnBandMost) {
    const ImportedMeasurements imported =
        importMeasurements(colorimetricFile(Spelling::Lab), {DensityStatus::T, std::nullopt});
    for (const Ink ink : kDensityFileInks) {
        const std::vector<MeasuredLevel>& levels = imported.measuredLevels[ink];
        ASSERT_EQ(levels.size(), 5u);
        for (std::size_t i = 1; i < levels.size(); ++i) {
            EXPECT_GT(levels[i].density, levels[i - 1].density + 0.05) << inkWord(ink) << i;
        }
    }
    // The solids' readings, in the order red, green, blue, visual.
    const struct {
        Ink ink;
        std::size_t band;  // the reading the ink absorbs in
    } solids[] = {{Ink::Cyan, 0}, {Ink::Magenta, 1}, {Ink::Yellow, 2}};
    for (const auto& s : solids) {
        const Patch& solid = *std::find_if(kStrip.begin(), kStrip.end(), [&](const Patch& p) {
            return (s.ink == Ink::Cyan ? p.c : s.ink == Ink::Magenta ? p.m : p.y) == 100;
        });
        const Readings r = densitiesFromColorimetry({solid.x / 100, solid.yy / 100, solid.z / 100},
                                                    s.ink, DensityStatus::T);
        for (std::size_t band = 0; band < 3; ++band) {
            if (band != s.band) {
                EXPECT_GT(r[s.band], r[band] + 0.5) << inkWord(s.ink) << band;
            }
        }
    }
}

TEST(ColorimetricReadings, NeutralGreysReadTheirReflectanceInEveryBand) {
    // A flat spectrum of reflectance r has XYZ = r times the white and density -log10 r in
    // every band; under D65 only if the file's illuminant is honoured.
    const struct {
        const char* keywords;
        std::array<double, 3> white;
    } illuminants[] = {
        {"", {96.422, 100.0, 82.521}},
        {"ILLUMINATION_NAME\t\"D65\"\n", {95.047, 100.0, 108.883}},
        {"MEASUREMENT_SOURCE\t\"Illumination=A ObserverAngle=2\"\n", {109.850, 100.0, 35.585}},
    };
    for (const auto& illuminant : illuminants) {
        SCOPED_TRACE(illuminant.keywords);
        std::string file = colorimetricFile(Spelling::Xyz100, illuminant.keywords);
        // Black's ramp becomes greys of reflectance 0.8, 0.4, 0.1 and 0.03.
        const double grey[] = {0.8, 0.4, 0.1, 0.03};
        for (int step = 0; step < 4; ++step) {
            std::ostringstream before;
            const Patch& p = kStrip[13 + static_cast<std::size_t>(step)];
            before << p.x << '\t' << p.yy << '\t' << p.z << '\n';
            std::ostringstream after;
            after.precision(10);
            after << grey[step] * illuminant.white[0] << '\t' << grey[step] * illuminant.white[1]
                  << '\t' << grey[step] * illuminant.white[2] << '\n';
            file.replace(file.find(before.str()), before.str().size(), after.str());
        }
        const ImportedMeasurements imported = importMeasurements(file, {});
        const std::vector<MeasuredLevel>& black = imported.measuredLevels[Ink::Black];
        ASSERT_EQ(black.size(), 5u);
        for (int step = 0; step < 4; ++step) {
            EXPECT_NEAR(black[static_cast<std::size_t>(step) + 1].density, -std::log10(grey[step]),
                        0.03)
                << step;
        }
    }
}

TEST(ColorimetricReadings, SummaryTextAndCommentSayTheDensitiesAreEstimated) {
    const struct {
        Spelling spelling;
        ImportOptions options;
        std::string source;
    } cases[] = {
        {Spelling::Xyz100,
         {},
         "Status T red, green, blue and ISO visual estimated from colorimetry (XYZ_X, XYZ_Y, "
         "XYZ_Z, D50)"},
        {Spelling::Lab,
         {DensityStatus::E, std::nullopt},
         "Status E red, green, blue and ISO visual estimated from colorimetry (LAB_L, LAB_A, "
         "LAB_B, D50)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const ImportedMeasurements imported =
            importMeasurements(colorimetricFile(c.spelling), c.options);
        EXPECT_TRUE(imported.summary.densitiesEstimated);
        EXPECT_EQ(imported.summary.densitySource, c.source);
        const TextList lines = importSummaryLines(imported.summary, "strip.txt");
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Densities: " + c.source), lines.end());
        // The comment stands before the header, where the density reader reads nothing, and
        // the text still converts.
        EXPECT_EQ(imported.densityText[1], "# Densities: " + c.source);
        const Result<std::int32_t> patches = detectPatchCount(imported.densityText);
        ASSERT_TRUE(patches);
        EXPECT_EQ(*patches, 68);
        EXPECT_TRUE(extractInkDensities(imported.densityText,
                                        indexOfLine(imported.densityText, kBeginDataLine), 68));
    }
}

TEST(ColorimetricReadings, FilesThatCannotBeEstimatedAreRefusedWithTheReason) {
    const std::string xyz = colorimetricFile(Spelling::Xyz100);
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    const struct {
        const char* what;
        std::string file;
        const char* reason;
    } cases[] = {
        {"XYZ without Z", replaced(xyz, "XYZ_Z", "XYZ_W"), "nor colorimetry (XYZ_X, XYZ_Y, XYZ_Z"},
        {"an unknown illuminant", colorimetricFile(Spelling::Lab, "ILLUMINANT\t\"F12\"\n"),
         "under the illuminant \"F12\", which is none of D50, D55, D65"},
        {"a value that is no number", replaced(xyz, "\t90\t", "\tninety\t"),
         "patch \"1\", field XYZ_Y: \"ninety\" is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            importMeasurements(c.file, {});
            ADD_FAILURE() << "imported";
        } catch (const MeasurementFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

// Held apart from the fitting: 16 patches of an inkjet chart (dark greens to reds, with their
// solids), each with its XYZ (D50, Y = 1) and the Status T red, green, blue and visual
// densities this program computes from the patch's measured spectrum. Derived from i400_M2.txt
// of the public repository doug3236/i1Patches by tools/fit_colorimetric_density.py.
struct HeldApart {
    Tristimulus xyz;
    Readings spectral;
};

const HeldApart kHeldApart[] = {
    {{0.01464, 0.00949, 0.00357}, {1.6486, 2.4170, 2.3681, 1.9344}},
    {{0.08704, 0.04738, 0.00611}, {0.8196, 2.1906, 2.1368, 1.1973}},
    {{0.36187, 0.18191, 0.00623}, {0.1780, 2.0952, 2.1211, 0.5971}},
    {{0.00760, 0.01143, 0.00638}, {2.2077, 1.8018, 2.0846, 1.9818}},
    {{0.10676, 0.07060, 0.00891}, {0.7666, 1.5387, 1.9396, 1.0597}},
    {{0.42034, 0.23836, 0.01099}, {0.1319, 1.3527, 1.8559, 0.5020}},
    {{0.01192, 0.02333, 0.01017}, {2.1002, 1.4256, 1.8609, 1.6962}},
    {{0.12556, 0.10151, 0.01179}, {0.7401, 1.1669, 1.8049, 0.9347}},
    {{0.46056, 0.29847, 0.01400}, {0.1160, 0.9509, 1.7414, 0.4283}},
    {{0.01651, 0.03860, 0.01406}, {2.0291, 1.1725, 1.7069, 1.4907}},
    {{0.14259, 0.13963, 0.01484}, {0.7401, 0.9099, 1.7023, 0.8239}},
    {{0.50188, 0.36910, 0.01771}, {0.1049, 0.6982, 1.6405, 0.3572}},
    {{0.02089, 0.05639, 0.01808}, {1.9976, 0.9842, 1.5836, 1.3364}},
    {{0.16078, 0.17849, 0.01727}, {0.7276, 0.7429, 1.6294, 0.7338}},
    {{0.54972, 0.45627, 0.02252}, {0.0964, 0.5048, 1.5372, 0.2840}},
    {{0.02723, 0.08264, 0.02378}, {1.9518, 0.8018, 1.4509, 1.1776}},
};

TEST(ColorimetricReadings, HeldApartPatchesStayWithinTheMeasuredAccuracy) {
    // The mean of the four readings (what the curves file uses), estimated against computed
    // from spectra: at most 0.23 (the red solid, whose green the map cannot reach) and 0.036 on
    // average, as docs/import.md records.
    double sum = 0.0;
    for (const HeldApart& patch : kHeldApart) {
        const Readings estimated =
            densitiesFromColorimetry(patch.xyz, std::nullopt, DensityStatus::T);
        double difference = 0.0;
        for (std::size_t i = 0; i < 4; ++i) {
            difference += (estimated[i] - patch.spectral[i]) / 4.0;
        }
        EXPECT_LE(std::abs(difference), 0.23) << patch.xyz.x << " " << patch.xyz.y;
        sum += std::abs(difference);
    }
    EXPECT_LE(sum / std::size(kHeldApart), 0.036);
}

}  // namespace
}  // namespace quendal
