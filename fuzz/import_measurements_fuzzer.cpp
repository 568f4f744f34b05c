// The import of measurement files: the CGATS reader and every tolerance of it, a RIP's export,
// the search for ramps, densities from readings, spectra or colorimetry, resampling and the
// density text made.
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "curves/ink_extraction.h"
#include "fuzz_support.h"
#include "import/chart_template.h"
#include "import/import_measurements.h"
#include "input/patch_count.h"
#include "output/conversion.h"

// Selector bits 0-1: no status, Status T or Status E (3: T); bits 2-5: steps (0: the default,
// else the n-th of 17, 33, ... 241); bit 6: a chart template, the bytes before the first form
// feed (all of them when there is none), read back against the bytes after it (or the same).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendal;
    const fuzz::Input input = fuzz::splitInput(data, size);
    ImportOptions options;
    if ((input.selector & 0x03) != 0) {
        options.status = (input.selector & 0x03) == 2 ? DensityStatus::E : DensityStatus::T;
    }
    if (const unsigned step = (input.selector >> 2) & 0x0f; step > 0) {
        options.steps = kPatchesPerInkCandidates[step - 1];
    }
    std::string_view measured = input.bytes;
    if ((input.selector & 0x40) != 0) {
        const std::size_t feed = input.bytes.find('\f');
        Result<ChartTemplate> chart = readChartTemplate(input.bytes.substr(0, feed), "t.cgats");
        if (!chart) {
            QUENDAL_FUZZ_CHECK(!chart.problem().first().where.what.empty());
            return 0;
        }
        options.chartTemplate = std::move(*chart);
        measured = feed == std::string_view::npos ? input.bytes : input.bytes.substr(feed + 1);
    }
    Result<ImportedMeasurements> result = importMeasurements(measured, options);
    if (!result) {
        // The window and the converter show the reason after "Measurement file error.".
        QUENDAL_FUZZ_CHECK(!result.problem().first().where.what.empty());
        return 0;
    }
    const ImportedMeasurements& imported = *result;
    // What was made converts as a density file of that many patches per ink.
    const std::int32_t steps = imported.summary.steps;
    QUENDAL_FUZZ_CHECK(!options.steps || *options.steps == steps);
    QUENDAL_FUZZ_CHECK(options.steps || !options.chartTemplate || !options.chartTemplate->steps ||
                       *options.chartTemplate->steps == steps);
    const Result<std::int32_t> patchCount = detectPatchCount(imported.densityText);
    QUENDAL_FUZZ_CHECK(patchCount.ok() && *patchCount == 4 * steps);
    const Result<std::int64_t> dataStart = findDataStart(imported.densityText);
    QUENDAL_FUZZ_CHECK(dataStart.ok());
    const Result<InkDensities> inks =
        extractInkDensities(imported.densityText, *dataStart, *patchCount);
    if (!inks) {
        // Device values that call a ramp one ink while its readings rise as another's.
        QUENDAL_FUZZ_CHECK(inks.problem().boxes.size() == 1 &&
                           inks.problem().first().where.what.find("rise most in") !=
                               std::string::npos);
        return 0;
    }
    for (const DensityList& ramp : inks->values) {
        QUENDAL_FUZZ_CHECK(ramp.size() == static_cast<std::size_t>(steps));
    }
    // And builds, as the window builds an import, with its levels carried to the views.
    ConversionOptions build;
    build.measuredLevels = imported.measuredLevels;
    const Result<Conversion> conversion = convertDensityText(imported.densityText, build);
    QUENDAL_FUZZ_CHECK(conversion.ok() && conversion->curves.measuredLevels.has_value());
    for (const auto& levels : imported.measuredLevels.values) {
        QUENDAL_FUZZ_CHECK(levels.size() >= 4 && levels.front().coverage == 0.0 &&
                           levels.back().coverage == 1.0);
    }
    return 0;
}
