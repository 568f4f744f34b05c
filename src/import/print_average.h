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

/// A print that cannot be averaged with the others: what() is the file's name, then the reason
/// (naming the level, where the prints measure different levels); `file` is its place among the
/// prints.
class PrintFileError : public MeasurementFileError {
  public:
    PrintFileError(std::size_t file, const std::string& name, const std::string& reason)
        : MeasurementFileError("\"" + name + "\": " + reason), file_(file), reason_(reason) {}
    std::size_t file() const { return file_; }
    /// The reason without the file's name, for a line that names the file itself.
    const std::string& reason() const { return reason_; }

  private:
    std::size_t file_;
    std::string reason_;
};

/// Imports several prints of the same chart as one: each patch's readings are the median of
/// the prints' readings, reading by reading (the mean of the middle two for an even count).
/// Patches whose four-reading mean spreads more than kLargestPrintSpread between prints are
/// listed in the summary. Throws PrintFileError when a print cannot be imported or does not
/// measure the levels the first one does.
ImportedMeasurements importAveraged(const std::vector<PrintFile>& prints,
                                    const ImportOptions& options);

/// The summary's lines about the prints: how many were averaged and the patches that spread.
TextList printSpreadLines(const ImportSummary& summary);

}  // namespace quendal
