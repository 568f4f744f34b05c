#pragma once

#include <string_view>

#include "import/cgats_table.h"
#include "import/measured_print.h"

namespace quendal {

/// The ramps of a RIP's linearization export: a table without a data format whose first line
/// names the RIP (and how many measurements each reading averages, "Average of 4"), its rows
/// the red, green, blue and visual densities of a patch and then its Lab, the inks in blocks of
/// equal length, each from paper to the solid in even steps. Each block's ink is the one whose
/// filter rises: red cyan, green magenta, blue yellow, all of them black; 4 blocks, or 6 of which
/// two are other inks (orange, green), left out and named in the notes.
Result<MeasuredPrint> measureRipExport(const CgatsTable& table, std::string_view fileName);

/// Whether the table is shaped as such an export: rows and no data format, each row four
/// densities, with or without Lab.
bool hasRipExportShape(const CgatsTable& table);

}  // namespace quendal
