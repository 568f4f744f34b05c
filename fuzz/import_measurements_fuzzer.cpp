// The import of measurement files: Little CMS's CGATS reader, the search for ramps, densities
// from readings or spectra, resampling and the density text made.
#include <cstdint>
#include <string>

#include "curves/density_extraction.h"
#include "fuzz_support.h"
#include "import/import_measurements.h"
#include "input/patch_count.h"

// Selector bits 0-1: no status, Status T or Status E (3: T); bits 2-5: steps (0: the default,
// else the n-th of 17, 33, ... 241).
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
    ImportedMeasurements imported;
    try {
        imported = importMeasurements(input.bytes, options);
    } catch (const MeasurementFileError& error) {
        QUENDAL_FUZZ_CHECK(std::string(error.what()).size() > 0);
        return 0;
    }
    // What was made converts as a density file of that many patches per ink.
    const std::int32_t steps = imported.summary.steps;
    QUENDAL_FUZZ_CHECK(!options.steps || *options.steps == steps);
    QUENDAL_FUZZ_CHECK(detectPatchCount(imported.densityText) == 4 * steps);
    InkDensities inks;
    QUENDAL_FUZZ_CHECK(extractInkDensities(imported.densityText, 4 * steps, inks.cyanArray,
                                           inks.magentaArray, inks.yellowArray, inks.blackArray));
    for (const auto& levels : imported.measuredLevels) {
        QUENDAL_FUZZ_CHECK(levels.size() >= 4 && levels.front().coverage == 0.0 &&
                           levels.back().coverage == 1.0);
    }
    return 0;
}
