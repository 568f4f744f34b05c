#include "import/import_measurements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "curves/ink_extraction.h"
#include "import/refusal.h"
#include "input/density_file_markers.h"
#include "input/patch_count.h"
#include "support/measurement_files.h"
#include "support/ramp_strips.h"
#include "support/temp_dir.h"

namespace quendal {
namespace {

// A density strip: the D_ readings of each level are chosen so every reading differs, in a
// column order of its own, patches in no particular order.
struct StripLevel {
    double c, m, y, k;
    double red, green, blue, vis;
};

std::string densityStrip(const std::vector<StripLevel>& levels,
                         const std::string& extraKeywords = {}) {
    std::string text =
        "CGATS.17\n" + extraKeywords +
        "NUMBER_OF_FIELDS\t9\nBEGIN_DATA_FORMAT\n"
        "D_VIS\tSAMPLE_ID\tCMYK_K\tCMYK_Y\tD_BLUE\tCMYK_M\tD_GREEN\tCMYK_C\tD_RED\t\n"
        "END_DATA_FORMAT\nNUMBER_OF_SETS\t" +
        std::to_string(levels.size()) + "\nBEGIN_DATA\n";
    int id = 0;
    for (const StripLevel& l : levels) {
        text += std::to_string(l.vis) + "\t" + std::to_string(++id) + "\t" + std::to_string(l.k) +
                "\t" + std::to_string(l.y) + "\t" + std::to_string(l.blue) + "\t" +
                std::to_string(l.m) + "\t" + std::to_string(l.green) + "\t" + std::to_string(l.c) +
                "\t" + std::to_string(l.red) + "\t\n";
    }
    return text + "END_DATA\n";
}

// Paper, then each ink at 25, 50, 75 and 100 %; ink i at level p reads (i + 1) * p / 100 plus a
// reading-dependent offset, so each column is told apart.
std::vector<StripLevel> fiveLevelStrip() {
    std::vector<StripLevel> levels = {{0, 0, 0, 0, 0.05, 0.06, 0.07, 0.08}};
    for (int ink = 0; ink < 4; ++ink) {
        for (const double p : {25.0, 50.0, 75.0, 100.0}) {
            const double d = (ink + 1) * p / 100.0;
            StripLevel l{0, 0, 0, 0, d + 0.05, d + 0.06, d + 0.07, d + 0.08};
            (ink == 0 ? l.k : ink == 1 ? l.c : ink == 2 ? l.m : l.y) = p;
            levels.push_back(l);
        }
    }
    return levels;
}

std::vector<double> readingsOfRow(std::string_view row) {
    std::vector<double> values;
    std::size_t start = 0;
    int word = 0;
    while (start <= row.size()) {
        const std::size_t tab = std::min(row.find('\t', start), row.size());
        if (word++ >= 2) {
            values.push_back(std::stod(std::string(row.substr(start, tab - start))));
        }
        start = tab + 1;
    }
    return values;
}

std::size_t beginData(const TextList& text) {
    return static_cast<std::size_t>(indexOfLine(text, kBeginDataLine));
}

TEST(ImportMeasurements, DensityStripBecomesADensityTextInTheFileLayout) {
    const ImportedMeasurements imported =
        test::accepted(importMeasurements(densityStrip(fiveLevelStrip()), {}));
    const TextList& text = imported.densityText;
    EXPECT_EQ(text[0], "CGATS.17");
    EXPECT_EQ(indexOfLine(text, "SAMPLE_ID\tSAMPLE_NAME\tD_RED\tD_GREEN\tD_BLUE\tD_VIS\t"), 5);
    const std::size_t begin = beginData(text);
    ASSERT_EQ(text.size(), begin + 1 + 68 + 1);
    EXPECT_EQ(text[text.size() - 1], "END_DATA");
    EXPECT_EQ(*detectPatchCount(text), 68);
    // Black block first, from 0 %; the 25 % level is step 4 of 17 and is met exactly.
    EXPECT_EQ(text[begin + 1], "1\tK0\t0.0500\t0.0600\t0.0700\t0.0800");
    EXPECT_EQ(text[begin + 5], "5\tK25\t0.3000\t0.3100\t0.3200\t0.3300");
    EXPECT_EQ(text[begin + 2].substr(0, 8), "2\tK6.25\t");
    EXPECT_EQ(text[begin + 17], "17\tK100\t1.0500\t1.0600\t1.0700\t1.0800");
    EXPECT_EQ(text[begin + 18], "18\tC0\t0.0500\t0.0600\t0.0700\t0.0800");
    EXPECT_EQ(text[begin + 34], "34\tC100\t2.0500\t2.0600\t2.0700\t2.0800");
    EXPECT_EQ(text[begin + 51], "51\tM100\t3.0500\t3.0600\t3.0700\t3.0800");
    EXPECT_EQ(text[begin + 68], "68\tY100\t4.0500\t4.0600\t4.0700\t4.0800");
    EXPECT_EQ(imported.summary.steps, 17);
    EXPECT_EQ(imported.summary.densitySource, "D_RED, D_GREEN, D_BLUE, D_VIS as measured");
    EXPECT_EQ(imported.summary.levelsPerInk, (PerInk<std::size_t>{{5, 5, 5, 5}}));
    EXPECT_EQ(imported.measuredLevels[Ink::Cyan].size(), 5u);
    EXPECT_DOUBLE_EQ(imported.measuredLevels[Ink::Cyan][2].coverage, 0.5);
    EXPECT_DOUBLE_EQ(imported.measuredLevels[Ink::Cyan][2].density, 1.0 + 0.065);
}

TEST(ImportMeasurements, DensityTextConvertsAsAnOpenedFileWould) {
    const ImportedMeasurements imported =
        test::accepted(importMeasurements(densityStrip(fiveLevelStrip()), {}));
    const Result<InkDensities> inks =
        extractInkDensities(imported.densityText, beginData(imported.densityText), 68);
    ASSERT_TRUE(inks);
    ASSERT_EQ((*inks)[Ink::Magenta].size(), 17u);
    // Magenta (ink 3 of the strip's scale) at 50 %: mean of 1.55 ... 1.58.
    EXPECT_NEAR((*inks)[Ink::Magenta][8], 1.5 + 0.065, 1e-12);
    // Between levels the ramp rises without overshooting.
    for (std::size_t i = 1; i < 17; ++i) {
        EXPECT_GT((*inks)[Ink::Yellow][i], (*inks)[Ink::Yellow][i - 1]) << i;
    }
}

TEST(ImportMeasurements, RepeatsAreAveragedReadingByReading) {
    std::vector<StripLevel> levels = fiveLevelStrip();
    StripLevel again = levels[2];  // black 50 %
    again.red += 0.2;
    again.vis -= 0.2;
    levels.push_back(again);
    levels.push_back(levels[0]);  // paper again
    const ImportedMeasurements imported =
        test::accepted(importMeasurements(densityStrip(levels), {}));
    EXPECT_EQ(imported.summary.repeatsAveraged, 2u);
    EXPECT_EQ(imported.densityText[beginData(imported.densityText) + 9],
              "9\tK50\t0.6500\t0.5600\t0.5700\t0.4800");
}

TEST(ImportMeasurements, StepsDefaultToTheFewestNotBelowTheMostLevels) {
    test::SpectralChartShape shape;
    shape.levels = test::it874Levels();
    const ImportedMeasurements it874 =
        test::accepted(importMeasurements(test::spectralChart(shape), {}));
    EXPECT_EQ(it874.summary.steps, 33);
    EXPECT_EQ(*detectPatchCount(it874.densityText), 132);
    const ImportedMeasurements forced =
        test::accepted(importMeasurements(test::spectralChart(shape), {std::nullopt, 241}));
    EXPECT_EQ(*detectPatchCount(forced.densityText), 964);
    const ImportedMeasurements fewer =
        test::accepted(importMeasurements(densityStrip(fiveLevelStrip()), {std::nullopt, 33}));
    EXPECT_EQ(*detectPatchCount(fewer.densityText), 132);
}

TEST(ImportMeasurements, ResampledRampsPassThroughEveryMeasuredLevel) {
    // 17 levels at 0, 6.25, ... 100 % meet the 17 steps exactly.
    test::SpectralChartShape shape;
    for (int i = 0; i <= 16; ++i) {
        shape.levels.push_back(6.25 * i);
    }
    const ImportedMeasurements imported =
        test::accepted(importMeasurements(test::spectralChart(shape), {}));
    ASSERT_EQ(imported.summary.steps, 17);
    const TextList& text = imported.densityText;
    const std::size_t begin = beginData(text);
    for (std::size_t block = 0; block < kInkCount; ++block) {
        const Ink ink = kDensityFileInks[block];
        for (std::size_t step = 0; step < 17; ++step) {
            const std::vector<double> r = readingsOfRow(text[begin + 1 + block * 17 + step]);
            ASSERT_EQ(r.size(), 4u);
            EXPECT_NEAR((r[0] + r[1] + r[2] + r[3]) / 4, imported.measuredLevels[ink][step].density,
                        1e-4)
                << inkWord(ink) << " " << step;
        }
    }
}

TEST(ImportMeasurements, SpectralChartOfIt874ShapeImports) {
    const ImportedMeasurements imported =
        test::accepted(importMeasurements(test::it874Chart(), {}));
    EXPECT_EQ(imported.summary.levelsPerInk, (PerInk<std::size_t>{{21, 21, 21, 21}}));
    // Each ramp twice (80 repeats) and paper four times (3 repeats).
    EXPECT_EQ(imported.summary.repeatsAveraged, 83u);
    EXPECT_EQ(imported.summary.instrument, "Spectro 2000");
    EXPECT_EQ(imported.summary.densitySource,
              "Status T red, green, blue and ISO visual from spectral reflectance 380-730 nm");
    // Solid cyan absorbs red most; solid yellow blue most.
    const TextList& text = imported.densityText;
    const std::size_t begin = beginData(text);
    const std::vector<double> cyan = readingsOfRow(text[begin + 33 + 33]);
    const std::vector<double> yellow = readingsOfRow(text[begin + 4 * 33]);
    EXPECT_GT(cyan[0], cyan[2]);
    EXPECT_GT(yellow[2], yellow[0]);
    EXPECT_GT(cyan[0], 1.0);
}

TEST(ImportMeasurements, PercentAndFractionSpectraGiveTheSameText) {
    test::SpectralChartShape shape;
    shape.levels = {0, 10, 40, 70, 100};
    const TextList fractions =
        test::accepted(importMeasurements(test::spectralChart(shape), {})).densityText;
    shape.percent = true;
    shape.spectralPrefix = "SPEC_";
    EXPECT_EQ(test::accepted(importMeasurements(test::spectralChart(shape), {})).densityText,
              fractions);
    shape.spectralPrefix = "SPECTRAL_NM_";
    shape.sampleName = false;
    shape.shuffled = false;
    EXPECT_EQ(test::accepted(importMeasurements(test::spectralChart(shape), {})).densityText,
              fractions);
}

TEST(ImportMeasurements, StatusEChangesOnlyTheBlueReadings) {
    test::SpectralChartShape shape;
    shape.levels = {0, 10, 40, 70, 100};
    const std::string chart = test::spectralChart(shape);
    const TextList t =
        test::accepted(importMeasurements(chart, {DensityStatus::T, std::nullopt})).densityText;
    const TextList e =
        test::accepted(importMeasurements(chart, {DensityStatus::E, std::nullopt})).densityText;
    const std::size_t begin = beginData(t);
    int blueDiffers = 0;
    for (std::size_t row = begin + 1; row < t.size() - 1; ++row) {
        const std::vector<double> rt = readingsOfRow(t[row]);
        const std::vector<double> re = readingsOfRow(e[row]);
        EXPECT_NEAR(rt[0], re[0], 1e-3);
        EXPECT_NEAR(rt[1], re[1], 1e-3);
        EXPECT_EQ(rt[3], re[3]);
        blueDiffers += rt[2] != re[2];
    }
    EXPECT_GT(blueDiffers, 40);
}

TEST(ImportMeasurements, DensitiesBesideSpectraAreTheFilesOwnUnlessAStatusIsAsked) {
    // As instrument software exports both: the measured densities, the spectra only on request.
    test::SpectralChartShape shape;
    shape.levels = {0, 10, 40, 70, 100};
    std::string both = test::spectralChart(shape);
    const std::string fromSpectra(
        test::accepted(importMeasurements(both, {DensityStatus::T, std::nullopt})).densityText[10]);
    const std::size_t format = both.find("SPECTRAL_NM");
    both.insert(format, "D_RED\tD_GREEN\tD_BLUE\tD_VIS\t");
    for (std::size_t row = both.find("BEGIN_DATA\n") + 11; both.compare(row, 8, "END_DATA") != 0;
         row = both.find('\n', row) + 1) {
        std::size_t at = row;
        for (int tab = 0; tab < 6; ++tab) {
            at = both.find('\t', at) + 1;
        }
        both.insert(at, "0.1\t0.2\t0.3\t0.4\t");
    }
    const ImportedMeasurements measured = test::accepted(importMeasurements(both, {}));
    EXPECT_EQ(measured.summary.densitySource, "D_RED, D_GREEN, D_BLUE, D_VIS as measured");
    EXPECT_EQ(measured.densityText[10], "2\tK6.25\t0.1000\t0.2000\t0.3000\t0.4000");
    EXPECT_EQ(
        test::accepted(importMeasurements(both, {DensityStatus::T, std::nullopt})).densityText[10],
        fromSpectra);
}

TEST(ImportMeasurements, StatusTIsTheDefaultForSpectra) {
    // Without D_ fields Status T is the default; a status never falls back to D_ fields.
    test::SpectralChartShape shape;
    shape.levels = {0, 10, 40, 70, 100};
    const std::string chart = test::spectralChart(shape);
    const TextList fromSpectra =
        test::accepted(importMeasurements(chart, {DensityStatus::T, std::nullopt})).densityText;
    EXPECT_EQ(test::accepted(importMeasurements(chart, {})).densityText, fromSpectra);
    test::expectRefused(importMeasurements(densityStrip(fiveLevelStrip()), {DensityStatus::T, {}}),
                        "no spectral reflectance");
}

TEST(ImportMeasurements, RefusalsNameInkPatchOrField) {
    const std::string strip = densityStrip(fiveLevelStrip());
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = strip;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const struct {
        const char* what;
        std::string text;
        ImportOptions options;
        const char* reason;
    } cases[] = {
        {"no CMYK_K field", replaced("CMYK_K\t", "CMYK_X\t"), {}, "no CMYK_K field"},
        {"no black solid",
         replaced("\t5\t100.000000\t", "\t5\t90.000000\t"),
         {},
         "black ramp: no 100% patch; a ramp needs 0% (paper), 100%"},
        {"cyan with one level between paper and solid: two are overprints",
         [&] {
             std::string text =
                 replaced("0.000000\t1.560000\t75.000000", "5.000000\t1.560000\t75.000000");
             const std::string half = "0.000000\t1.060000\t50.000000";
             return text.replace(text.find(half), half.size(), "5.000000\t1.060000\t50.000000");
         }(),
         {},
         "cyan ramp: 3 levels"},
        {"a reading that is no number",
         replaced("0.330000\t2\t", "n/a\t2\t"),
         {},
         ", field D_VIS: \"n/a\" is not a number"},
        {"a device value above 100",
         replaced("\t1\t0.000000", "\t1\t120.000000"),
         {},
         ", field CMYK_K: a device value lies outside 0 to 100 percent"},
        {"neither densities nor spectra",
         replaced("D_VIS\t", "LAB_L\t"),
         {},
         "neither density readings"},
        {"a status without spectra",
         strip,
         {DensityStatus::E, std::nullopt},
         "no spectral reflectance to compute Status E densities from"},
        {"steps not a ramp length", strip, {std::nullopt, 20}, "steps must be one of"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::expectRefused(importMeasurements(c.text, c.options), c.reason);
    }
}

TEST(ImportMeasurements, FilesWithoutCmykRampsAreRefusedWithTheirReason) {
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"an RGB chart",
         "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B LAB_L LAB_A LAB_B\n"
         "END_DATA_FORMAT\nBEGIN_DATA\n1 255 255 255 95 0 -2\n2 0 255 255 55 -37 -50\nEND_DATA\n",
         "device values in RGB_R, RGB_G, RGB_B: an RGB chart, which prints no CMYK ramps"},
        {"a chart definition: device values alone",
         "CTI1\nBEGIN_DATA_FORMAT\nSAMPLE_ID CMYK_C CMYK_M CMYK_Y CMYK_K\nEND_DATA_FORMAT\n"
         "BEGIN_DATA\n1 0 0 0 0\n2 100 0 0 0\nEND_DATA\n",
         "the file holds no measurements: device values, but neither density readings"},
        {"a density file", test::readBytes(QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt"),
         "a density file, with no device values: \"Open Density File\" reads it"},
        {"a curves file", "cyan 17\r\n0.00390625 0.0490 255\r\n0.0625 0.1200 240\r\n",
         "not a CGATS or IT8 measurement file: it has no data"},
        {"overprints alone",
         densityStrip({{0, 0, 0, 0, 0.1, 0.1, 0.1, 0.1}, {100, 100, 0, 0, 1.2, 1.4, 0.6, 1.1}}),
         "ramp: no 100% patch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::expectRefused(importMeasurements(c.text, {}), c.reason);
    }
}

TEST(ImportMeasurements, RampRefusalsNameTheLevelAndTheFile) {
    const auto strip = [](std::vector<double> levels) {
        test::RampStrip s;
        s.levels = std::move(levels);
        return test::rampStripFile(s);
    };
    const std::string noReadings = [&] {
        std::string text = strip({0, 25, 50, 100});
        for (const char* field : {"D_RED", "D_GREEN", "D_BLUE", "D_VIS"}) {
            text.replace(text.find(field), std::string(field).size(), "LABEL");
        }
        return text;
    }();
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"no paper", strip({25, 50, 75, 100}), "black ramp: no 0% (paper) patch in \"p.txt\""},
        {"no solid", strip({0, 25, 50, 75}), "black ramp: no 100% patch in \"p.txt\""},
        {"one level: paper alone", strip({0}), "black ramp: no 100% patch in \"p.txt\""},
        {"three levels", strip({0, 50, 100}), "black ramp: 3 levels measured in \"p.txt\""},
        {"device values without readings", noReadings,
         "the file holds no measurements: device values, but neither"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::expectRefused(importMeasurements(c.text, {}, "p.txt"), c.reason);
    }
}

TEST(ImportMeasurements, ReflectanceOfZeroIsRefusedNamingThePatch) {
    test::SpectralChartShape shape;
    shape.levels = {0, 10, 40, 70, 100};
    shape.shuffled = false;
    std::string chart = test::spectralChart(shape);
    // Patch 3's reflectance at 380 nm, the value after its id, name and four device values.
    std::size_t value = chart.find("\n3\tA3\t") + 1;
    for (int tab = 0; tab < 6; ++tab) {
        value = chart.find('\t', value) + 1;
    }
    chart.replace(value, chart.find('\t', value) - value, "0.000000");
    test::expectRefused(importMeasurements(chart, {}),
                        "field SPECTRAL_NM380: a reflectance of 0 or less has no density");
}

TEST(ImportMeasurements, SummaryNamesSourceInstrumentAndCounts) {
    ImportSummary summary;
    summary.instrument = "Spectro 2000";
    summary.densitySource = "D_RED, D_GREEN, D_BLUE, D_VIS as measured";
    summary.levelsPerInk = {21, 21, 20, 21};
    summary.repeatsAveraged = 83;
    summary.steps = 33;
    EXPECT_EQ(importSummaryLines(summary, "chart.txt"),
              (TextList{"Imported measurements: chart.txt", "Instrument: Spectro 2000",
                        "Densities: D_RED, D_GREEN, D_BLUE, D_VIS as measured",
                        "Levels per ink: black 21, cyan 21, magenta 20, yellow 21",
                        "Repeated patches averaged: 83", "Steps made: 33 per ink"}));
    summary.instrument.clear();
    EXPECT_EQ(importSummaryLines(summary, "x").size(), 5u);
}

// Real readings of four 21-step inkjet ramps (paper measured once per ramp), as a strip reader
// writes them: 5 % levels, 33 steps made, each level met exactly at every second step.
TEST(ImportMeasurements, RealInkjetRampsMeetEveryMeasuredLevel) {
    const std::string bytes =
        test::readBytes(QUENDAL_FIXTURES_DIR "/measurements/inkjet-ramps-21.txt");
    const ImportedMeasurements imported = test::accepted(importMeasurements(bytes, {}));
    EXPECT_EQ(imported.summary.levelsPerInk, (PerInk<std::size_t>{{21, 21, 21, 21}}));
    EXPECT_EQ(imported.summary.repeatsAveraged, 3u);
    EXPECT_EQ(imported.summary.instrument, "Strip densitometer");
    const TextList& text = imported.densityText;
    EXPECT_EQ(*detectPatchCount(text), 132);
    const std::size_t cyan = beginData(text) + 1 + 33;
    EXPECT_EQ(text[cyan + 16], "50\tC50\t0.8990\t0.4500\t0.1570\t0.6350");
    EXPECT_EQ(text[cyan + 32], "66\tC100\t1.4800\t0.8520\t0.3890\t1.0890");
    // Paper: the mean of the four ramps' paper readings, sign and all.
    const std::vector<double> paper = readingsOfRow(text[cyan]);
    EXPECT_NEAR(paper[0], (0.062 + 0.063 + 0.064 + 0.068) / 4, 5e-5);
    EXPECT_NEAR(paper[2], (-0.012 - 0.012 - 0.011 - 0.007) / 4, 5e-5);
    // Between paper and 5 % each reading stays between its neighbours.
    const std::vector<double> between = readingsOfRow(text[cyan + 1]);
    const std::vector<double> fivePercent = readingsOfRow(text[cyan + 2]);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_GE(between[i], std::min(paper[i], fivePercent[i])) << i;
        EXPECT_LE(between[i], std::max(paper[i], fivePercent[i])) << i;
    }
}

TEST(ImportMeasurements, Latin1InstrumentLineIsShownInUtf8) {
    const ImportedMeasurements imported = test::accepted(importMeasurements(
        densityStrip(fiveLevelStrip(), "INSTRUMENTATION\t\"Densitom\xe8tre\"\n"), {}));
    EXPECT_EQ(imported.summary.instrument, "Densitom\xc3\xa8tre");
    // Bytes that begin as a UTF-8 mark and go on as Latin-1 are Latin-1 all through.
    const ImportedMeasurements marked = test::accepted(importMeasurements(
        densityStrip(fiveLevelStrip(), "INSTRUMENTATION\t\"\xef\xbb\xbf\xe8\"\n"), {}));
    EXPECT_EQ(marked.summary.instrument, "\xc3\xaf\xc2\xbb\xc2\xbf\xc3\xa8");
}

}  // namespace
}  // namespace quendal
