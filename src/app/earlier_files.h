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
/// asked for in its dialog (starting at `chartMade`, the template of the chart made last, else
/// beside `firstPath`) and read off the window's thread; a chart chosen stands for its template.
/// Nothing when the user cancels or the window closes; the problem when the template cannot be
/// read.
std::optional<Result<ImportOptions>> askedImportOptions(Platform& platform,
                                                        const std::vector<std::string_view>& bytes,
                                                        const std::string& firstPath,
                                                        ImportOptions base,
                                                        const std::string& chartMade = {});

}  // namespace quendal
