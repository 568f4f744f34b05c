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
#include "import/reflectance_density.h"
#include "import/rip_export.h"
#include "import/template_match.h"
#include "input/patch_count.h"
#include "text/charset_conversion.h"
#include "text/unicode.h"

namespace quendal {
namespace {

constexpr std::array<std::string_view, 4> kDensityFields = {"D_RED", "D_GREEN", "D_BLUE", "D_VIS"};
constexpr std::array<std::string_view, 6> kDensityFileFields = {
    "SAMPLE_ID", "SAMPLE_NAME", "D_RED", "D_GREEN", "D_BLUE", "D_VIS"};
// A file whose largest reflectance is above this holds percent, not fractions: paper reflects
// at most a little over 1 (with brighteners), never twice as much.
constexpr double kLargestReflectanceFraction = 2.0;
constexpr double kFullCoverage = 100.0;

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Where a patch's four readings come from: the file's density fields, its spectrum or, for want
// of both, its colorimetry.
class ReadingSource {
  public:
    static Result<ReadingSource> of(const CgatsTable& table, const ImportOptions& options) {
        ReadingSource source(table);
        std::array<std::optional<std::size_t>, 4> densities;
        std::ranges::transform(kDensityFields, densities.begin(),
                               [&](std::string_view name) { return table.findField(name); });
        const bool hasDensities =
            std::ranges::all_of(densities, [](auto f) { return f.has_value(); });
        for (std::size_t i = 0; i < table.fields().size(); ++i) {
            if (const std::optional<int> nm = wavelengthOfField(table.fields()[i])) {
                if (std::ranges::find(source.wavelengths_, *nm) == source.wavelengths_.end()) {
                    source.spectralFields_.push_back(i);
                    source.wavelengths_.push_back(*nm);
                }
            }
        }
        if (hasDensities && !options.status) {
            for (std::size_t i = 0; i < 4; ++i) {
                source.densityFields_[i] = *densities[i];
            }
            source.description_ = "D_RED, D_GREEN, D_BLUE, D_VIS as measured";
            source.spectralFields_.clear();  // the file's spectra beside them stay unread
            return source;
        }
        if (std::optional<Problem> problem =
                source.useSpectra(options.status.value_or(DensityStatus::T), hasDensities)) {
            return std::move(*problem);
        }
        return source;
    }

    // The colorimetry's maps are chosen when the patches are known.
    std::string description() const {
        return colorimetry_ ? colorimetry_->description() : description_;
    }
    bool estimated() const { return colorimetry_.has_value(); }

    // Reflectances given as percent are divided by 100; decided once for the whole file.
    std::optional<Problem> prepare(const std::vector<RampPatch>& patches) {
        if (colorimetry_) {
            return colorimetry_->prepare(patches);
        }
        double largest = 0.0;
        for (const RampPatch& patch : patches) {
            for (const std::size_t field : spectralFields_) {
                const Result<double> value = table_->number(patch.row, field);
                if (!value) {
                    return value.problem();
                }
                largest = std::max(largest, *value);
            }
        }
        scale_ = largest > kLargestReflectanceFraction ? 0.01 : 1.0;
        return std::nullopt;
    }

    Result<Readings> readingsOf(const RampPatch& patch) {
        const int row = patch.row;
        if (colorimetry_) {
            return colorimetry_->readingsOf(patch);
        }
        Readings readings{};
        if (spectralFields_.empty()) {
            for (std::size_t i = 0; i < 4; ++i) {
                const Result<double> value = table_->number(row, densityFields_[i]);
                if (!value) {
                    return value.problem();
                }
                readings[i] = *value;
            }
            return readings;
        }
        reflectances_.clear();
        for (std::size_t i = 0; i < spectralFields_.size(); ++i) {
            const Result<double> value = table_->number(row, spectralFields_[i]);
            if (!value) {
                return value.problem();
            }
            if (*value <= 0.0 && weighs(i)) {
                return table_->problemAt(row, spectralFields_[i],
                                         "a reflectance of 0 or less has no density");
            }
            reflectances_.push_back(*value * scale_);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            readings[i] = weights_[i].density(reflectances_);
        }
        return readings;
    }

  private:
    explicit ReadingSource(const CgatsTable& table) : table_(&table) {}

    std::optional<Problem> useSpectra(DensityStatus status, bool hasDensities) {
        const std::string statusName = status == DensityStatus::T ? "Status T" : "Status E";
        if (spectralFields_.empty() && !hasDensities) {
            Result<std::optional<ColorimetricReadings>> colorimetry =
                ColorimetricReadings::find(*table_, status);
            if (!colorimetry) {
                return colorimetry.problem();
            }
            if (*colorimetry) {
                colorimetry_ = std::move(*colorimetry);
                return std::nullopt;
            }
        }
        if (spectralFields_.empty()) {
            return measurementProblem(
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
                return measurementProblem("the spectral reflectance holds no wavelength of the " +
                                          std::string(responseName(response)) + " response");
            }
        }
        const auto [lowest, highest] = std::ranges::minmax(wavelengths_);
        description_ = statusName + " red, green, blue and ISO visual from spectral reflectance " +
                       std::to_string(lowest) + "-" + std::to_string(highest) + " nm";
        return std::nullopt;
    }

    bool weighs(std::size_t index) const {
        return std::ranges::any_of(weights_, [&](const HeldWeights& w) { return w.weighs(index); });
    }

    const CgatsTable* table_;
    std::array<std::size_t, 4> densityFields_{};
    std::vector<std::size_t> spectralFields_;
    std::vector<int> wavelengths_;
    std::vector<HeldWeights> weights_;
    std::vector<double> reflectances_;
    std::string description_;
    double scale_ = 1.0;
    std::optional<ColorimetricReadings> colorimetry_;
};

// Where a row's patch lies on the chart, as the file names it: its SAMPLE_LOC ("C5"), else
// its SAMPLE_ID or SAMPLE_NAME; empty when it has none of them.
std::string placeOfRow(const CgatsTable& table, int row) {
    for (const char* field : {"SAMPLE_LOC", "SAMPLE_ID", "SAMPLE_NAME"}) {
        if (const std::optional<std::size_t> index = table.findField(field)) {
            if (const std::optional<std::string_view> text = table.value(row, *index);
                text && !text->empty()) {
                return std::string(*text);
            }
        }
    }
    return {};
}

// Patches with exactly one nonzero device value of black, cyan, magenta or yellow, and paper;
// overprints and patches of other inks are left out.
Result<std::vector<RampPatch>> rampPatches(const CgatsTable& table,
                                           const std::vector<DeviceChannel>& channels) {
    std::vector<RampPatch> patches;
    for (int row = 0; row < table.rowCount(); ++row) {
        RampPatch patch{row, std::nullopt, 0.0, placeOfRow(table, row)};
        std::size_t inked = 0;
        bool otherInk = false;
        for (const DeviceChannel& channel : channels) {
            const Result<double> value = table.number(row, channel.field);
            if (!value) {
                return value.problem();
            }
            if (*value < 0.0 || *value > kFullCoverage) {
                return table.problemAt(row, channel.field,
                                       "a device value lies outside 0 to 100 percent");
            }
            if (*value != 0.0) {
                ++inked;
                otherInk = !channel.ink;
                patch.ink = channel.ink;
                patch.percent = *value;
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

std::optional<Problem> checkRamp(const InkRamps& ramps, Ink ink, std::string_view fileName) {
    const std::vector<RampLevel> levels = ramps.levels(ink);
    const std::string where = fileName.empty() ? "" : " in " + quoted(fileName);
    const std::string ramp = std::string(inkWord(ink)) + " ramp: ";
    const std::string needs = "; a ramp needs 0% (paper), 100% and at least two levels between";
    if (levels.empty() || levels.front().percent != 0.0) {
        return measurementProblem(ramp + "no 0% (paper) patch" + where + needs);
    }
    if (levels.back().percent != kFullCoverage) {
        return measurementProblem(ramp + "no 100% patch" + where + needs);
    }
    if (levels.size() < kMonotoneCurveMinimumPoints) {
        return measurementProblem(ramp + levelWord(levels.size()) + " measured" + where + needs);
    }
    return std::nullopt;
}

Result<std::int32_t> stepsFor(const ImportOptions& options,
                              const PerInk<std::vector<RampLevel>>& levels) {
    if (options.steps) {
        if (std::ranges::find(kPatchesPerInkCandidates, *options.steps) ==
            kPatchesPerInkCandidates.end()) {
            return measurementProblem("steps must be one of 17, 33, 49, ... 241, not " +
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

// One ink's ramp at `steps` evenly spaced coverages, each reading through every measured level;
// a problem of the measurement file where the levels cannot be drawn through.
Result<std::vector<Readings>> resampled(const std::vector<RampLevel>& levels, std::int32_t steps) {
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
            return measurementProblem(values.problem().reason());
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
std::optional<Problem> checkFinite(const std::vector<Readings>& ramp, Ink ink) {
    for (const Readings& readings : ramp) {
        if (!std::ranges::all_of(readings,
                                 [](double d) { return std::abs(d) < kLargestDensity; })) {
            return measurementProblem(std::string(inkWord(ink)) +
                                      " ramp: readings too large to be densities");
        }
    }
    return std::nullopt;
}

std::string instrumentOf(const CgatsTable& table) {
    for (const char* keyword : {"INSTRUMENTATION", "INSTRUMENT"}) {
        if (std::optional<std::string> text = table.property(keyword); text && !text->empty()) {
            return readableText(*text);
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

// Names the inks of channels other than black, cyan, magenta and yellow, whose patches are left
// out.
std::optional<std::string> otherInksNote(const std::vector<DeviceChannel>& channels) {
    std::string names;
    for (const DeviceChannel& channel : channels) {
        if (!channel.ink) {
            names += (names.empty() ? "" : ", ") + channel.name;
        }
    }
    return names.empty() ? std::nullopt
                         : std::optional("Inks left out (their patches and overprints): " + names);
}

// The file's ramp patches: found on the chart template when one is given and the file names its
// patches, else by their device values.
Result<std::vector<RampPatch>> patchesOf(const CgatsTable& table, const ImportOptions& options,
                                         std::string_view fileName, MeasuredPrint& print) {
    if (options.chartTemplate) {
        Result<std::optional<std::vector<RampPatch>>> found =
            templatePatches(table, *options.chartTemplate, fileName);
        if (!found) {
            return found.problem();
        }
        if (*found) {
            print.chartTemplate = options.chartTemplate->name;
            return std::move(**found);
        }
    }
    Result<std::vector<DeviceChannel>> channels = deviceChannels(table);
    if (!channels && table.fields().size() == kDensityFileFields.size() &&
        std::ranges::equal(table.fields(), kDensityFileFields)) {
        return measurementProblem(
            "a density file, with no device values: \"Open Density File\" "
            "reads it");
    }
    if (!channels) {
        const bool named = table.findField("SAMPLE_ID") || table.findField("SAMPLE_LOC") ||
                           table.findField("SAMPLE_NAME");
        if (!named || options.chartTemplate) {
            return channels.problem();
        }
        return measurementProblem(channels.problem().first().where.what +
                                  "; the patches are named, so the chart's template can tell "
                                  "their inks and coverages");
    }
    if (std::optional<std::string> note = otherInksNote(*channels)) {
        print.notes.push_back(std::move(*note));
    }
    return rampPatches(table, *channels);
}

}  // namespace

Result<MeasuredPrint> measuredRamps(const InkRamps& ramps, MeasuredPrint print,
                                    std::string_view fileName) {
    for (const Ink ink : kDensityFileInks) {
        if (std::optional<Problem> problem = checkRamp(ramps, ink, fileName)) {
            return std::move(*problem);
        }
        print.levels[ink] = ramps.levels(ink);
    }
    print.repeatsAveraged = ramps.repeatsAveraged();
    return print;
}

Result<MeasuredPrint> measurePrint(std::string_view bytes, const ImportOptions& options,
                                   std::string_view fileName) {
    const Result<CgatsTable> table = CgatsTable::load(bytes, kCmykFields[Ink::Black]);
    if (!table) {
        return table.problem();
    }
    if (table->fields().empty()) {
        return measureRipExport(*table, fileName);
    }
    Result<ReadingSource> source = ReadingSource::of(*table, options);
    if (!source) {
        return source.problem();
    }
    MeasuredPrint print;
    const Result<std::vector<RampPatch>> patches = patchesOf(*table, options, fileName, print);
    if (!patches) {
        return patches.problem();
    }
    if (std::optional<Problem> problem = source->prepare(*patches)) {
        return std::move(*problem);
    }
    InkRamps ramps;
    for (const RampPatch& patch : *patches) {
        const Result<Readings> readings = source->readingsOf(patch);
        if (!readings) {
            return readings.problem();
        }
        ramps.add(patch.ink, patch.percent, *readings, patch.place);
    }
    print.instrument = instrumentOf(*table);
    print.densitySource = source->description();
    print.decimalComma = table->decimalComma();
    print.densitiesEstimated = source->estimated();
    Result<MeasuredPrint> measured = measuredRamps(ramps, std::move(print), fileName);
    if (measured && !measured->chartTemplate.empty()) {
        if (std::optional<Problem> problem =
                checkRisesAlongTemplate(measured->levels, *options.chartTemplate, fileName)) {
            return std::move(*problem);
        }
    }
    return measured;
}

Result<ImportedMeasurements> importedFrom(const MeasuredPrint& print,
                                          const ImportOptions& options) {
    ImportedMeasurements result;
    for (const Ink ink : kDensityFileInks) {
        result.summary.levelsPerInk[ink] = print.levels[ink].size();
    }
    const Result<std::int32_t> steps = stepsFor(options, print.levels);
    if (!steps) {
        return steps.problem();
    }
    const std::optional<PerInk<std::vector<Readings>>> copied = copiedSteps(print.levels, *steps);
    PerInk<std::vector<Readings>> made;
    for (const Ink ink : kDensityFileInks) {
        const std::vector<RampLevel>& levels = print.levels[ink];
        if (copied) {
            made[ink] = (*copied)[ink];
        } else {
            Result<std::vector<Readings>> ramp = resampled(levels, *steps);
            if (!ramp) {
                return ramp.problem();
            }
            made[ink] = std::move(*ramp);
        }
        if (std::optional<Problem> problem = checkFinite(made[ink], ink)) {
            return std::move(*problem);
        }
        for (const RampLevel& level : levels) {
            result.measuredLevels[ink].push_back(
                {level.percent / kFullCoverage, meanOf(level.readings), placesOf(level)});
        }
    }
    result.densityText =
        copied ? makeDensityText(made, ladderPercents(*steps), "each step a measured patch")
               : makeDensityText(made, evenPercents(*steps), "resampled from measurements");
    if (print.densitiesEstimated) {
        // A comment line, which the density reader skips with the other lines before the header.
        result.densityText.insert(result.densityText.begin() + 1,
                                  "# Densities: " + print.densitySource);
    }
    result.summary.instrument = print.instrument;
    result.summary.densitySource = print.densitySource;
    result.summary.densitiesEstimated = print.densitiesEstimated;
    result.summary.repeatsAveraged = print.repeatsAveraged;
    result.summary.steps = *steps;
    result.summary.stepsCopied = copied.has_value();
    result.summary.chartTemplate = print.chartTemplate;
    result.summary.decimalComma = print.decimalComma;
    result.summary.notes = print.notes;
    return result;
}

Result<ImportedMeasurements> importMeasurements(std::string_view bytes,
                                                const ImportOptions& options,
                                                std::string_view fileName) {
    const Result<MeasuredPrint> print = measurePrint(bytes, options, fileName);
    if (!print) {
        return print.problem();
    }
    return importedFrom(*print, options);
}

std::string readableText(const std::string& text) {
    // Read as Latin-1 whatever its first bytes look like: a byte-order mark means nothing here.
    return isValidUtf8(text) ? text : charsetToUtf8(text, "ISO-8859-1");
}

std::string placesOf(const RampLevel& level) {
    std::string text;
    for (const std::string& place : level.patches) {
        text += (text.empty() ? "" : ", ") + place;
    }
    return text;
}

std::string percentText(double percent) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), percent);
    return std::string(buffer.data(), result.ptr) + "%";
}

}  // namespace quendal
