#pragma once

#include <string>

#include "app/page_writer.h"
#include "cli/command_line.h"
#include "cli/convert_one.h"
#include "text/locale_settings.h"

namespace quendal::cli {

/// What --compare and --plot do once `input` has been converted: print the comparison with the
/// earlier file under the input's name on standard output, and write the curves page. Nothing
/// when the build laid out no curves (the conversion has said why). Returns kExitAllWritten,
/// kExitSomeFailed when the earlier file or the page failed (said on standard error), or
/// kExitDrift when a step differs by more than the tolerance.
int compareAndPlot(const Options& options, const std::string& input,
                   const ConversionOutcome& outcome, const LocaleSettings& locale,
                   PageWriter* pageWriter);

}  // namespace quendal::cli
