#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/platform.h"
#include "import/import_measurements.h"
#include "output/earlier_run.h"

namespace quendal {

/// An earlier run from the bytes of what a lab keeps: a density file, a calibration curves file,
/// or a measurement file, imported with `importOptions` (its chart's template, where it names
/// its patches only) and built with `options`. A measurement file that cannot be imported is
/// "Measurement file error." with the import's reason.
Result<EarlierRun> earlierRunOfFile(std::string_view bytes, const std::string& name,
                                    const ConversionOptions& options,
                                    const ImportOptions& importOptions);

/// The options measurement files of these `bytes` are imported with: `base`, and where one of
/// them names its patches without their device values, the template of the chart measured,
/// asked for in its dialog (starting beside `firstPath`) and read off the window's thread.
/// Nothing when the user cancels or the window closes; throws as the template's reading does.
std::optional<ImportOptions> askedImportOptions(Platform& platform,
                                                const std::vector<std::string_view>& bytes,
                                                const std::string& firstPath, ImportOptions base);

}  // namespace quendal
