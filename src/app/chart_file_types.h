#pragma once

#include <array>
#include <string_view>

namespace quendal {

/// A file type the target chart is saved as, as its save dialog offers it.
struct ChartFileType {
    std::string_view title;
    std::string_view patterns;   // the dialog's filter: space-separated globs
    std::string_view extension;  // what a name chosen without one is given
};

/// The save dialog's filters, TIFF first.
inline constexpr std::array<ChartFileType, 2> kChartFileTypes = {{
    {"TIFF images", "*.tif *.tiff", ".tif"},
    {"PDF documents", "*.pdf", ".pdf"},
}};

}  // namespace quendal
