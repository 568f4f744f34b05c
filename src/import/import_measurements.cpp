#include "import/import_measurements.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "curves/monotone_resampling.h"
#include "import/cgats_table.h"
#include "import/colorimetric_readings.h"
#include "import/density_text_maker.h"
#include "import/ink_channels.h"
#include "import/ink_ramps.h"
#include "import/ladder_levels.h"
#include "import/measured_print.h"
#include "import/raw_header.h"
#include "import/reflectance_density.h"
#include "import/template_match.h"
#include "input/patch_count.h"
#include "text/text_encoding.h"
#include "text/unicode.h"

namespace quendal {
namespace {

constexpr std::array<std::string_view, 4> kDensityFields = {"D_RED", "D_GREEN", "D_BLUE", "D_VIS"};
// A file whose largest reflectance is above this holds percent, not fractions: paper reflects
// at most a little over 1 (with brighteners), never twice as much.
constexpr double kLargestReflectanceFraction = 2.0;
constexpr double kFullCoverage = 100.0;

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// How a message names one value: "patch "A1", field CMYK_C".
std::string fieldOfPatch(const CgatsTable& table, int row, std::size_t field) {
    return "patch " + quoted(table.patchName(row)) + ", field " + table.fields()[field];
}

// A value as a number. Little CMS 2.14 garbles numbers written with an exponent and no decimal
// point (1e2), so those are refused rather than read wrong.
double numberOf(const CgatsTable& table, int row, std::size_t field) {
    const std::optional<std::string_view> text = table.value(row, field);
    if (!text || text->empty()) {
        throw MeasurementFileError(fieldOfPatch(table, row, field) + ": no value");
    }
    std::string_view digits = *text;
    if (digits.front() == '+') {
        digits.remove_prefix(1);
    }
    const std::size_t exponent = digits.find_first_of("eE");
    const bool garbled = exponent != std::string_view::npos &&
                         digits.substr(0, exponent).find('.') == std::string_view::npos;
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (garbled || error != std::errc() || end != digits.data() + digits.size() ||
        !std::isfinite(value)) {
        throw MeasurementFileError(fieldOfPatch(table, row, field) + ": " + quoted(*text) +
                                   " is not a number");
    }
    return value;
}

// Where a patch's four readings come from: the file's density fields, its spectrum or, for want
// of both, its colorimetry.
class ReadingSource {
  public:
    ReadingSource(const CgatsTable& table, const ImportOptions& options) : table_(table) {
        std::array<std::optional<std::size_t>, 4> densities;
        std::ranges::transform(kDensityFields, densities.begin(),
                               [&](std::string_view name) { return table.findField(name); });
        const bool hasDensities =
            std::ranges::all_of(densities, [](auto f) { return f.has_value(); });
        for (std::size_t i = 0; i < table.fields().size(); ++i) {
            if (const std::optional<int> nm = wavelengthOfField(table.fields()[i])) {
                if (std::ranges::find(wavelengths_, *nm) == wavelengths_.end()) {
                    spectralFields_.push_back(i);
                    wavelengths_.push_back(*nm);
                }
            }
        }
        if (hasDensities && !options.status) {
            for (std::size_t i = 0; i < 4; ++i) {
                densityFields_[i] = *densities[i];
            }
            description_ = "D_RED, D_GREEN, D_BLUE, D_VIS as measured";
            return;
        }
        useSpectra(options.status.value_or(DensityStatus::T), hasDensities);
    }

    const std::string& description() const { return description_; }
    bool estimated() const { return colorimetry_.has_value(); }

    // Reflectances given as percent are divided by 100; decided once for the whole file.
    void takeScaleFrom(const std::vector<int>& rows) {
        if (colorimetry_) {
            colorimetry_->takeScaleFrom(rows);
            return;
        }
        if (spectralFields_.empty()) {
            return;
        }
        double largest = 0.0;
        for (const int row : rows) {
            for (const std::size_t field : spectralFields_) {
                largest = std::max(largest, numberOf(table_, row, field));
            }
        }
        scale_ = largest > kLargestReflectanceFraction ? 0.01 : 1.0;
    }

    Readings readingsOf(int row, std::optional<Ink> ink) {
        if (colorimetry_) {
            return colorimetry_->readingsOf(row, ink);
        }
        Readings readings{};
        if (spectralFields_.empty()) {
            for (std::size_t i = 0; i < 4; ++i) {
                readings[i] = numberOf(table_, row, densityFields_[i]);
            }
            return readings;
        }
        reflectances_.clear();
        for (std::size_t i = 0; i < spectralFields_.size(); ++i) {
            const double value = numberOf(table_, row, spectralFields_[i]);
            if (value <= 0.0 && weighs(i)) {
                throw MeasurementFileError(fieldOfPatch(table_, row, spectralFields_[i]) +
                                           ": a reflectance of 0 or less has no density");
            }
            reflectances_.push_back(value * scale_);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            readings[i] = weights_[i].density(reflectances_);
        }
        return readings;
    }

  private:
    void useSpectra(DensityStatus status, bool hasDensities) {
        const std::string statusName = status == DensityStatus::T ? "Status T" : "Status E";
        if (spectralFields_.empty() && !hasDensities && useColorimetry(status)) {
            return;
        }
        if (spectralFields_.empty()) {
            throw MeasurementFileError(
                hasDensities
                    ? "no spectral reflectance to compute " + statusName + " densities from"
                    : "the file holds no measurements: device values, but neither density "
                      "readings (D_RED, D_GREEN, D_BLUE, D_VIS), spectral reflectance "
                      "(SPECTRAL_NM380 ...) nor colorimetry (XYZ_X, XYZ_Y, XYZ_Z or LAB_L, "
                      "LAB_A, LAB_B)");
        }
        const std::array<DensityResponse, 4> responses =
            status == DensityStatus::T
                ? std::array{DensityResponse::StatusTRed, DensityResponse::StatusTGreen,
                             DensityResponse::StatusTBlue, DensityResponse::Visual}
                : std::array{DensityResponse::StatusERed, DensityResponse::StatusEGreen,
                             DensityResponse::StatusEBlue, DensityResponse::Visual};
        for (const DensityResponse response : responses) {
            weights_.emplace_back(response, wavelengths_);
            if (!weights_.back().covered()) {
                throw MeasurementFileError("the spectral reflectance holds no wavelength of the " +
                                           std::string(responseName(response)) + " response");
            }
        }
        const auto [lowest, highest] = std::ranges::minmax(wavelengths_);
        description_ = statusName + " red, green, blue and ISO visual from spectral reflectance " +
                       std::to_string(lowest) + "-" + std::to_string(highest) + " nm";
    }

    // Without densities or spectra the readings are estimated from XYZ or Lab, when the file has
    // them.
    bool useColorimetry(DensityStatus status) {
        colorimetry_ = ColorimetricReadings::find(
            table_, status,
            [this](int row, std::size_t field) { return numberOf(table_, row, field); });
        if (colorimetry_) {
            description_ = colorimetry_->description();
        }
        return colorimetry_.has_value();
    }

    bool weighs(std::size_t index) const {
        return std::ranges::any_of(weights_, [&](const HeldWeights& w) { return w.weighs(index); });
    }

    const CgatsTable& table_;
    std::array<std::size_t, 4> densityFields_{};
    std::vector<std::size_t> spectralFields_;
    std::vector<int> wavelengths_;
    std::vector<HeldWeights> weights_;
    std::vector<double> reflectances_;
    std::string description_;
    double scale_ = 1.0;
    std::optional<ColorimetricReadings> colorimetry_;
};

// Patches with exactly one nonzero device value of black, cyan, magenta or yellow, and paper;
// overprints and patches of other inks are left out.
std::vector<RampPatch> rampPatches(const CgatsTable& table,
                                   const std::vector<DeviceChannel>& channels) {
    std::vector<RampPatch> patches;
    for (int row = 0; row < table.rowCount(); ++row) {
        RampPatch patch{row, std::nullopt, 0.0};
        std::size_t inked = 0;
        bool otherInk = false;
        for (const DeviceChannel& channel : channels) {
            const double value = numberOf(table, row, channel.field);
            if (value < 0.0 || value > kFullCoverage) {
                throw MeasurementFileError(fieldOfPatch(table, row, channel.field) +
                                           ": a device value lies outside 0 to 100 percent");
            }
            if (value != 0.0) {
                ++inked;
                otherInk = !channel.ink;
                patch.ink = channel.ink;
                patch.percent = value;
            }
        }
        if (inked == 0 || (inked == 1 && !otherInk)) {
            patches.push_back(patch);
        }
    }
    return patches;
}

std::string levelWord(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " level" : " levels");
}

void checkRamp(const InkRamps& ramps, Ink ink, std::string_view fileName) {
    const std::vector<RampLevel> levels = ramps.levels(ink);
    const std::string where = fileName.empty() ? "" : " in " + quoted(fileName);
    const std::string ramp = std::string(inkWord(ink)) + " ramp: ";
    const std::string needs = "; a ramp needs 0% (paper), 100% and at least two levels between";
    if (levels.empty() || levels.front().percent != 0.0) {
        throw MeasurementFileError(ramp + "no 0% (paper) patch" + where + needs);
    }
    if (levels.back().percent != kFullCoverage) {
        throw MeasurementFileError(ramp + "no 100% patch" + where + needs);
    }
    if (levels.size() < kMonotoneCurveMinimumPoints) {
        throw MeasurementFileError(ramp + levelWord(levels.size()) + " measured" + where + needs);
    }
}

std::int32_t stepsFor(const ImportOptions& options, const PerInk<std::vector<RampLevel>>& levels) {
    if (options.steps) {
        if (std::ranges::find(kPatchesPerInkCandidates, *options.steps) ==
            kPatchesPerInkCandidates.end()) {
            throw MeasurementFileError("steps must be one of 17, 33, 49, ... 241, not " +
                                       std::to_string(*options.steps));
        }
        return *options.steps;
    }
    if (options.chartTemplate && options.chartTemplate->steps) {
        return *options.chartTemplate->steps;
    }
    if (const std::optional<std::int32_t> ladder = measuredLadder(levels)) {
        return *ladder;
    }
    std::size_t mostLevels = 0;
    for (const Ink ink : kDensityFileInks) {
        mostLevels = std::max(mostLevels, levels[ink].size());
    }
    for (const std::int32_t candidate : kPatchesPerInkCandidates) {
        if (static_cast<std::size_t>(candidate) >= mostLevels) {
            return candidate;
        }
    }
    return kPatchesPerInkCandidates.back();
}

// `steps` evenly spaced coverages from 0 to 100 percent.
std::vector<double> evenPercents(std::int32_t steps) {
    std::vector<double> percents;
    for (std::int32_t i = 0; i < steps; ++i) {
        percents.push_back(kFullCoverage * static_cast<double>(i) / static_cast<double>(steps - 1));
    }
    return percents;
}

// One ink's ramp at `steps` evenly spaced coverages, each reading through every measured level.
std::vector<Readings> resampled(const std::vector<RampLevel>& levels, std::int32_t steps) {
    std::vector<double> xs;
    std::vector<double> at;
    for (const RampLevel& level : levels) {
        xs.push_back(level.percent / kFullCoverage);
    }
    for (const double percent : evenPercents(steps)) {
        at.push_back(percent / kFullCoverage);
    }
    std::vector<Readings> ramp(static_cast<std::size_t>(steps));
    std::vector<double> ys(levels.size());
    for (std::size_t reading = 0; reading < 4; ++reading) {
        std::ranges::transform(levels, ys.begin(),
                               [&](const RampLevel& level) { return level.readings[reading]; });
        const Result<std::vector<double>> values = resampleMonotone(xs, ys, at);
        if (!values) {
            throw MeasurementFileError(values.problem().reason());
        }
        for (std::size_t i = 0; i < values->size(); ++i) {
            ramp[i][reading] = (*values)[i];
        }
    }
    return ramp;
}

// Densities of prints stay under 5; a reading beyond this is no density, and far below it every
// reading is written whole into the density text and read back from it.
constexpr double kLargestDensity = 1e6;

// Readings too large to be densities (a reflectance near the largest double, say, or a reading
// of 124 digits) end the import here rather than as "inf" or a cut number in the density text.
void checkFinite(const std::vector<Readings>& ramp, Ink ink) {
    for (const Readings& readings : ramp) {
        if (!std::ranges::all_of(readings,
                                 [](double d) { return std::abs(d) < kLargestDensity; })) {
            throw MeasurementFileError(std::string(inkWord(ink)) +
                                       " ramp: readings too large to be densities");
        }
    }
}

std::string instrumentOf(const CgatsTable& table) {
    for (const char* keyword : {"INSTRUMENTATION", "INSTRUMENT"}) {
        if (std::optional<std::string> text = table.property(keyword); text && !text->empty()) {
            // Files are written in Latin-1 as often as in UTF-8.
            if (isValidUtf8(*text)) {
                return *text;
            }
            Result<std::string> decoded = decodeText(*text, std::nullopt, "ISO-8859-1");
            if (!decoded) {
                throw MeasurementFileError(decoded.problem().reason());
            }
            return std::move(*decoded);
        }
    }
    return {};
}

// Every ink's readings at the steps, copied from the levels measured at their coverages; none
// when an ink did not measure every step's coverage.
std::optional<PerInk<std::vector<Readings>>> copiedSteps(
    const PerInk<std::vector<RampLevel>>& levels, std::int32_t steps) {
    PerInk<std::vector<Readings>> ramps;
    for (const Ink ink : kDensityFileInks) {
        const std::optional<std::vector<std::size_t>> found = ladderLevels(levels[ink], steps);
        if (!found) {
            return std::nullopt;
        }
        for (const std::size_t index : *found) {
            ramps[ink].push_back(levels[ink][index].readings);
        }
    }
    return ramps;
}

// The file's ramp patches: found on the chart template when one is given and the file names its
// patches, else by their device values.
std::vector<RampPatch> patchesOf(const CgatsTable& table, std::string_view bytes,
                                 const ImportOptions& options, std::string_view fileName,
                                 MeasuredPrint& print) {
    if (options.chartTemplate) {
        if (std::optional<std::vector<RampPatch>> found =
                templatePatches(table, *options.chartTemplate, fileName)) {
            print.chartTemplate = options.chartTemplate->name;
            return std::move(*found);
        }
    }
    try {
        return rampPatches(table, deviceChannels(table, inkNamesOfHeader(bytes)));
    } catch (const MeasurementFileError& error) {
        const bool named = table.findField("SAMPLE_ID") || table.findField("SAMPLE_LOC") ||
                           table.findField("SAMPLE_NAME");
        if (!named || options.chartTemplate) {
            throw;
        }
        throw MeasurementFileError(std::string(error.what()) +
                                   "; the patches are named, so the chart's template can tell "
                                   "their inks and coverages");
    }
}

double rowDensity(const Readings& readings) {
    return (readings[0] + readings[1] + readings[2] + readings[3]) / 4.0;
}

}  // namespace

MeasuredPrint measurePrint(std::string_view bytes, const ImportOptions& options,
                           std::string_view fileName) {
    const CgatsTable table = CgatsTable::load(parserReadable(bytes), kCmykFields[Ink::Black]);
    ReadingSource source(table, options);
    MeasuredPrint print;
    const std::vector<RampPatch> patches = patchesOf(table, bytes, options, fileName, print);
    std::vector<int> rows;
    std::ranges::transform(patches, std::back_inserter(rows), &RampPatch::row);
    source.takeScaleFrom(rows);

    InkRamps ramps;
    for (const RampPatch& patch : patches) {
        ramps.add(patch.ink, patch.percent, source.readingsOf(patch.row, patch.ink));
    }
    for (const Ink ink : kDensityFileInks) {
        checkRamp(ramps, ink, fileName);
        print.levels[ink] = ramps.levels(ink);
    }
    print.instrument = instrumentOf(table);
    print.densitySource = source.description();
    print.repeatsAveraged = ramps.repeatsAveraged();
    print.decimalComma = table.decimalComma();
    print.densitiesEstimated = source.estimated();
    return print;
}

ImportedMeasurements importedFrom(const MeasuredPrint& print, const ImportOptions& options) {
    ImportedMeasurements result;
    for (const Ink ink : kDensityFileInks) {
        result.summary.levelsPerInk[ink] = print.levels[ink].size();
    }
    const std::int32_t steps = stepsFor(options, print.levels);
    const std::optional<PerInk<std::vector<Readings>>> copied = copiedSteps(print.levels, steps);
    PerInk<std::vector<Readings>> made;
    for (const Ink ink : kDensityFileInks) {
        const std::vector<RampLevel>& levels = print.levels[ink];
        made[ink] = copied ? (*copied)[ink] : resampled(levels, steps);
        checkFinite(made[ink], ink);
        for (const RampLevel& level : levels) {
            result.measuredLevels[ink].push_back(
                {level.percent / kFullCoverage, rowDensity(level.readings)});
        }
    }
    result.densityText =
        copied ? makeDensityText(made, ladderPercents(steps), "each step a measured patch")
               : makeDensityText(made, evenPercents(steps), "resampled from measurements");
    if (print.densitiesEstimated) {
        // A comment line, which the density reader skips with the other lines before the header.
        result.densityText.insert(result.densityText.begin() + 1,
                                  "# Densities: " + print.densitySource);
    }
    result.summary.instrument = print.instrument;
    result.summary.densitySource = print.densitySource;
    result.summary.densitiesEstimated = print.densitiesEstimated;
    result.summary.repeatsAveraged = print.repeatsAveraged;
    result.summary.steps = steps;
    result.summary.stepsCopied = copied.has_value();
    result.summary.chartTemplate = print.chartTemplate;
    result.summary.decimalComma = print.decimalComma;
    return result;
}

ImportedMeasurements importMeasurements(std::string_view bytes, const ImportOptions& options,
                                        std::string_view fileName) {
    return importedFrom(measurePrint(bytes, options, fileName), options);
}

std::string percentText(double percent) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), percent);
    return std::string(buffer.data(), result.ptr) + "%";
}

bool importAvailable() {
    return true;
}

}  // namespace quendal
