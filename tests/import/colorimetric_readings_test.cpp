#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "curves/ink_extraction.h"
#include "import/colorimetric_density.h"
#include "import/import_measurements.h"
#include "import/ink_channels.h"
#include "import/refusal.h"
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
    const std::vector<double> reference = readingsOfText(
        test::accepted(importMeasurements(colorimetricFile(Spelling::Xyz100), {})).densityText);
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
            readingsOfText(test::accepted(importMeasurements(c.file, {})).densityText);
        ASSERT_EQ(readings.size(), reference.size());
        for (std::size_t i = 0; i < readings.size(); ++i) {
            EXPECT_NEAR(readings[i], reference[i], 0.0011) << i;
        }
    }
}

TEST(ColorimetricReadings, RampsRiseAndEachInkDarkensItsOwnBandMost) {
    const ImportedMeasurements imported = test::accepted(
        importMeasurements(colorimetricFile(Spelling::Lab), {DensityStatus::T, std::nullopt}));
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
                                                    s.ink, DensityStatus::T, MapFamily::Press)
                               .readings;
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
        const ImportedMeasurements imported = test::accepted(importMeasurements(file, {}));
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
         "XYZ_Z, D50, 2 degree observer) with the press maps, as the black solid's L* 20.4 says "
         "(below 10 an inkjet's)"},
        {Spelling::Lab,
         {DensityStatus::E, std::nullopt},
         "Status E red, green, blue and ISO visual estimated from colorimetry (LAB_L, LAB_A, "
         "LAB_B, D50, 2 degree observer) with the press maps, as the black solid's L* 20.4 says "
         "(below 10 an inkjet's)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const ImportedMeasurements imported =
            test::accepted(importMeasurements(colorimetricFile(c.spelling), c.options));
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
         ", field XYZ_Y: \"ninety\" is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::expectRefused(importMeasurements(c.file, {}), c.reason);
    }
}

// Held apart from the fitting: paper and the single-ink ramps of an inkjet RGB chart ((r, 255,
// 255) cyan, (255, g, 255) magenta, (255, 255, b) yellow, greys within 6 of neutral for black),
// each with its XYZ (D50, Y = 1) and the Status T and E red, green, blue and visual densities
// this program computes from the patch's measured spectrum. Derived from i400_M2.txt of the
// public repository doug3236/i1Patches by tools/fit_colorimetric_density.py.
struct HeldApart {
    std::optional<Ink> ink;
    Tristimulus xyz;
    Readings statusT;
    Readings statusE;
};

const HeldApart kHeldApart[] = {
    {std::nullopt,
     {0.83338, 0.87173, 0.74536},
     {0.0690, 0.0547, 0.0460, 0.0619},
     {0.0690, 0.0547, 0.0648, 0.0619}},
    {Ink::Black,
     {0.55212, 0.58374, 0.47281},
     {0.2455, 0.2248, 0.2417, 0.2363},
     {0.2455, 0.2248, 0.2714, 0.2363}},
    {Ink::Black,
     {0.35084, 0.36538, 0.28520},
     {0.4346, 0.4368, 0.4601, 0.4366},
     {0.4346, 0.4368, 0.4965, 0.4366}},
    {Ink::Black,
     {0.09087, 0.09021, 0.07590},
     {1.0122, 1.0619, 1.0352, 1.0393},
     {1.0122, 1.0619, 1.0715, 1.0393}},
    {Ink::Black,
     {0.02349, 0.02058, 0.01959},
     {1.5682, 1.7602, 1.6279, 1.6654},
     {1.5682, 1.7602, 1.6481, 1.6654}},
    {Ink::Black,
     {0.00204, 0.00213, 0.00188},
     {2.6921, 2.6584, 2.6479, 2.6683},
     {2.6921, 2.6584, 2.6301, 2.6683}},
    {Ink::Cyan,
     {0.67239, 0.74502, 0.72781},
     {0.2004, 0.0881, 0.0565, 0.1428},
     {0.2004, 0.0881, 0.0782, 0.1428}},
    {Ink::Cyan,
     {0.53329, 0.63075, 0.70978},
     {0.3540, 0.1251, 0.0675, 0.2297},
     {0.3540, 0.1251, 0.0909, 0.2297}},
    {Ink::Cyan,
     {0.41061, 0.52779, 0.69530},
     {0.5516, 0.1626, 0.0767, 0.3259},
     {0.5516, 0.1626, 0.1029, 0.3259}},
    {Ink::Cyan,
     {0.31243, 0.44124, 0.67958},
     {0.7987, 0.2001, 0.0867, 0.4252},
     {0.7987, 0.2001, 0.1167, 0.4252}},
    {Ink::Cyan,
     {0.22857, 0.35335, 0.65365},
     {1.1470, 0.2574, 0.1037, 0.5468},
     {1.1470, 0.2574, 0.1368, 0.5468}},
    {Ink::Cyan,
     {0.15830, 0.25639, 0.61910},
     {1.7224, 0.3597, 0.1276, 0.7188},
     {1.7223, 0.3597, 0.1638, 0.7188}},
    {Ink::Magenta,
     {0.75576, 0.72689, 0.67791},
     {0.0843, 0.1702, 0.0905, 0.1311},
     {0.0843, 0.1702, 0.0989, 0.1311}},
    {Ink::Magenta,
     {0.68456, 0.60191, 0.61674},
     {0.1013, 0.2972, 0.1347, 0.2021},
     {0.1014, 0.2972, 0.1325, 0.2021}},
    {Ink::Magenta,
     {0.63661, 0.50811, 0.55984},
     {0.1061, 0.4328, 0.1800, 0.2621},
     {0.1061, 0.4328, 0.1678, 0.2621}},
    {Ink::Magenta,
     {0.58904, 0.42227, 0.49442},
     {0.1122, 0.6002, 0.2382, 0.3256},
     {0.1122, 0.6002, 0.2131, 0.3256}},
    {Ink::Magenta,
     {0.52426, 0.33015, 0.41074},
     {0.1331, 0.8536, 0.3250, 0.4103},
     {0.1331, 0.8536, 0.2785, 0.4103}},
    {Ink::Magenta,
     {0.46214, 0.25495, 0.30756},
     {0.1556, 1.2196, 0.4584, 0.4953},
     {0.1556, 1.2196, 0.3822, 0.4953}},
    {Ink::Magenta,
     {0.39144, 0.19456, 0.18918},
     {0.1967, 1.7418, 0.6795, 0.5858},
     {0.1967, 1.7417, 0.5608, 0.5858}},
    {Ink::Yellow,
     {0.79563, 0.85146, 0.54830},
     {0.0710, 0.0637, 0.1731, 0.0685},
     {0.0710, 0.0637, 0.2129, 0.0685}},
    {Ink::Yellow,
     {0.76839, 0.83624, 0.40046},
     {0.0718, 0.0709, 0.3015, 0.0732},
     {0.0718, 0.0709, 0.3671, 0.0732}},
    {Ink::Yellow,
     {0.74138, 0.81797, 0.26540},
     {0.0741, 0.0809, 0.4679, 0.0796},
     {0.0741, 0.0809, 0.5790, 0.0796}},
    {Ink::Yellow,
     {0.72421, 0.80501, 0.17176},
     {0.0746, 0.0889, 0.6406, 0.0839},
     {0.0746, 0.0889, 0.8216, 0.0839}},
    {Ink::Yellow,
     {0.70143, 0.78130, 0.09056},
     {0.0811, 0.1047, 0.8963, 0.0938},
     {0.0811, 0.1047, 1.2237, 0.0938}},
    {Ink::Yellow,
     {0.69409, 0.74751, 0.03881},
     {0.0794, 0.1467, 1.2939, 0.1058},
     {0.0794, 0.1467, 1.7842, 0.1058}},
};

double meanOf(const Readings& readings) {
    return (readings[0] + readings[1] + readings[2] + readings[3]) / 4.0;
}

TEST(ColorimetricReadings, HeldApartRampsStayWithinTheMeasuredAccuracyPerInk) {
    // The mean of the four readings (what the curves file uses), estimated against computed
    // from spectra, per ink: at most 0.02 at any level and 0.01 on average, as docs/import.md
    // records (measured 0.013 and 0.006 at worst).
    const struct {
        DensityStatus status;
        Readings HeldApart::*spectral;
    } statuses[] = {{DensityStatus::T, &HeldApart::statusT},
                    {DensityStatus::E, &HeldApart::statusE}};
    const std::optional<Ink> inks[] = {std::nullopt, Ink::Black, Ink::Cyan, Ink::Magenta,
                                       Ink::Yellow};
    for (const auto& s : statuses) {
        for (const std::optional<Ink> ink : inks) {
            SCOPED_TRACE(ink ? inkWord(*ink) : std::string("paper"));
            double sum = 0.0;
            int count = 0;
            for (const HeldApart& patch : kHeldApart) {
                if (patch.ink != ink) {
                    continue;
                }
                const double difference =
                    meanOf(
                        densitiesFromColorimetry(patch.xyz, patch.ink, s.status, MapFamily::Inkjet)
                            .readings) -
                    meanOf(patch.*s.spectral);
                EXPECT_LE(std::abs(difference), 0.02) << patch.xyz.x << " " << patch.xyz.y;
                sum += std::abs(difference);
                ++count;
            }
            ASSERT_GT(count, 0);
            EXPECT_LE(sum / count, 0.01);
        }
    }
}

TEST(ColorimetricReadings, PressSolidsReadPlausibleDensitiesBelowTheCap) {
    // XYZ (D50, Y = 1) of the solids of a public offset characterization set (FOGRA39L, as
    // published with colord), which carries no spectra. Printers expect an own-band density of
    // about 1.3 to 1.9 from such solids; one map for every colour read the magenta's green at
    // the cap. Each ink must read densest in its own band, within that range.
    const struct {
        Ink ink;
        Tristimulus xyz;
        std::size_t band;  // red, green, blue, visual
    } solids[] = {
        {Ink::Cyan, {0.1502, 0.2293, 0.5285}, 0},
        {Ink::Magenta, {0.3303, 0.1679, 0.1501}, 1},
        {Ink::Yellow, {0.6917, 0.7416, 0.0704}, 2},
        {Ink::Black, {0.0202, 0.0210, 0.0173}, 3},
    };
    for (const DensityStatus status : {DensityStatus::T, DensityStatus::E}) {
        for (const auto& solid : solids) {
            SCOPED_TRACE(inkWord(solid.ink));
            const Readings r =
                densitiesFromColorimetry(solid.xyz, solid.ink, status, MapFamily::Press).readings;
            EXPECT_GE(r[solid.band], 1.0);
            EXPECT_LE(r[solid.band], 2.0);
            for (std::size_t band = 0; band < 3; ++band) {
                EXPECT_LE(r[band], r[solid.band] + 0.05) << band;
            }
        }
    }
}

TEST(ColorimetricReadings, TheObserverTheFileNamesIsUsed) {
    // Greys of a flat spectrum, written as the 10 degree observer sees them (D50 white
    // 96.720, 100, 81.427): read as such they read their reflectance, taken as 2 degree not.
    const std::array<double, 3> white10 = {96.720, 100.0, 81.427};
    const auto greys = [&](const std::string& keywords) {
        std::string file = colorimetricFile(Spelling::Xyz100, keywords);
        for (int step = 0; step < 4; ++step) {
            const Patch& p = kStrip[13 + static_cast<std::size_t>(step)];
            std::ostringstream before;
            before << p.x << '\t' << p.yy << '\t' << p.z << '\n';
            std::ostringstream after;
            after.precision(10);
            const double grey = 0.8 / (1 << (2 * step));
            after << grey * white10[0] << '\t' << grey * white10[1] << '\t' << grey * white10[2]
                  << '\n';
            file.replace(file.find(before.str()), before.str().size(), after.str());
        }
        return file;
    };
    const auto blackOf = [](const std::string& file) {
        return test::accepted(importMeasurements(file, {})).measuredLevels[Ink::Black];
    };
    for (const char* keywords :
         {"OBSERVER\t\"10\"\n",
          "WEIGHTING_FUNCTION \"ILLUMINANT, D50\"\nWEIGHTING_FUNCTION \"OBSERVER, 10 degree\"\n"}) {
        SCOPED_TRACE(keywords);
        const std::vector<MeasuredLevel> black = blackOf(greys(keywords));
        ASSERT_EQ(black.size(), 5u);
        for (std::size_t step = 0; step < 4; ++step) {
            EXPECT_NEAR(black[step + 1].density, -std::log10(0.8 / (1 << (2 * step))), 0.01);
        }
        EXPECT_NE(test::accepted(importMeasurements(greys(keywords), {}))
                      .summary.densitySource.find("D50, 10 degree observer"),
                  std::string::npos);
    }
    // Coloured patches read otherwise as the 10 degree observer's than as the 2 degree one's.
    EXPECT_NE(
        test::accepted(importMeasurements(colorimetricFile(Spelling::Xyz100), {})).densityText,
        test::accepted(importMeasurements(colorimetricFile(Spelling::Xyz100, "OBSERVER\t10\n"), {}))
            .densityText);
    test::expectRefused(importMeasurements(greys("OBSERVER_ANGLE 7\n"), {}),
                        "an observer neither of 2 nor of 10 degrees");
}

TEST(ColorimetricReadings, TheFileSaysWhichMapsAndALabBeyondThemIsRefused) {
    const std::string named =
        colorimetricFile(Spelling::Lab, "PRINT_CONDITIONS\t\"Inkjet proof, glossy paper\"\n");
    EXPECT_NE(test::accepted(importMeasurements(named, {}))
                  .summary.densitySource.find("with the inkjet maps, as PRINT_CONDITIONS says"),
              std::string::npos);
    EXPECT_NE(test::accepted(importMeasurements(colorimetricFile(Spelling::Lab), {})).densityText,
              test::accepted(importMeasurements(named, {})).densityText);
    // A magenta solid an instrument measured far redder than any press magenta.
    std::string beyond = colorimetricFile(Spelling::Lab);
    const std::size_t solid = beyond.find("\n9\t0\t100\t0\t0\t") + 1;
    beyond.replace(solid, beyond.find('\n', solid) - solid, "9\t0\t100\t0\t0\t41.3\t74.6\t60");
    // Named by where it lies, its SAMPLE_ID, for the lab to measure it again.
    test::expectRefused(importMeasurements(beyond, {}),
                        "line 16, field LAB_L: the magenta 100% patch (9) lies beyond the colours "
                        "the press maps were fitted on");
}

// Lab (D50, 2 degree) and the mean of the four Status T densities from the spectra of the
// single-ink ramps of a public offset characterization set (APTEC PC11, clay-coated news back,
// colourbill-ctrl/chardata). The maps were fitted on it and on its sibling PC10; held apart,
// each from maps fitted on the other alone, the largest difference is 0.015
// (tools/fit_colorimetric_density.py --cross-check, docs/import.md).
struct PressLevel {
    const char* ink;
    int percent;
    double l, a, b;
    double spectral;
};
const PressLevel kPressRamps[] = {
    {"paper", 0, 89.17, 1.21, -3.03, 0.1222},      {"Cyan", 10, 85.52, -2.00, -7.74, 0.1629},
    {"Cyan", 20, 81.86, -5.20, -12.45, 0.2063},    {"Cyan", 40, 74.56, -11.63, -21.66, 0.3006},
    {"Cyan", 70, 63.68, -21.72, -35.22, 0.4693},   {"Cyan", 100, 52.92, -32.63, -48.41, 0.7281},
    {"Magenta", 10, 84.45, 7.25, -4.22, 0.1722},   {"Magenta", 20, 79.76, 13.51, -5.25, 0.2251},
    {"Magenta", 40, 70.46, 26.91, -6.65, 0.3405},  {"Magenta", 70, 56.80, 49.03, -6.77, 0.5492},
    {"Magenta", 100, 44.18, 71.61, -1.99, 0.8748}, {"Yellow", 10, 88.53, -0.41, 5.78, 0.1436},
    {"Yellow", 20, 87.92, -1.84, 14.64, 0.1663},   {"Yellow", 40, 86.81, -4.08, 32.66, 0.2146},
    {"Yellow", 70, 85.32, -6.03, 60.14, 0.2975},   {"Yellow", 100, 84.01, -6.33, 88.08, 0.3984},
    {"Black", 10, 81.73, 1.03, -2.79, 0.2178},     {"Black", 20, 74.27, 0.95, -2.56, 0.3212},
    {"Black", 40, 59.44, 0.81, -1.78, 0.5556},     {"Black", 70, 37.25, 0.84, -0.28, 1.0116},
    {"Black", 100, 15.01, 1.25, 1.02, 1.7201},
};

TEST(ColorimetricReadings, PressRampsFromLabMeetTheirSpectraAtEveryStep) {
    std::ostringstream file;
    file << "CGATS.17\nNUMBER_OF_FIELDS 7\nBEGIN_DATA_FORMAT\nCMYK_C CMYK_M CMYK_Y CMYK_K LAB_L "
            "LAB_A LAB_B\nEND_DATA_FORMAT\nBEGIN_DATA\n";
    for (const PressLevel& level : kPressRamps) {
        const std::string ink = level.ink;
        for (const char* channel : {"Cyan", "Magenta", "Yellow", "Black"}) {
            file << (ink == channel ? level.percent : 0) << ' ';
        }
        file << level.l << ' ' << level.a << ' ' << level.b << '\n';
    }
    file << "END_DATA\n";
    const ImportedMeasurements imported = test::accepted(importMeasurements(file.str(), {}));
    EXPECT_NE(imported.summary.densitySource.find("with the press maps"), std::string::npos);
    for (const PressLevel& level : kPressRamps) {
        SCOPED_TRACE(std::string(level.ink) + " " + std::to_string(level.percent));
        const std::optional<Ink> ink = inkOfName(level.ink);
        const std::vector<MeasuredLevel>& levels = imported.measuredLevels[ink.value_or(Ink::Cyan)];
        const auto found =
            std::ranges::find(levels, level.percent / 100.0, &MeasuredLevel::coverage);
        ASSERT_NE(found, levels.end());
        EXPECT_NEAR(found->density, level.spectral, 0.05);
    }
}

}  // namespace
}  // namespace quendal
