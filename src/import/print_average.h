#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "import/import_measurements.h"

namespace quendal {

/// One print's measurement file: the name messages call it by, and its bytes.
struct PrintFile {
    std::string name;
    std::string bytes;
};

/// Imports several prints of the same chart as one: each patch's readings are the median of
/// the prints' readings, reading by reading (the mean of the middle two for an even count).
/// Patches whose four-reading mean spreads more than kLargestPrintSpread between prints are
/// listed in the summary. The problem says why a print cannot be imported or does not measure
/// the levels the first one does; `failedPrint`, when given, is set to that print's place.
Result<ImportedMeasurements> importAveraged(const std::vector<PrintFile>& prints,
                                            const ImportOptions& options,
                                            std::size_t* failedPrint = nullptr);

/// The summary's lines about the prints: how many were averaged and the patches that spread.
TextList printSpreadLines(const ImportSummary& summary);

}  // namespace quendal
