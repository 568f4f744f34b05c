#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/curves_page.h"
#include "text/problem.h"

namespace quendal {

/// The file types a curves page is written as, told by the name's extension.
enum class PageFormat { Pdf, Svg, Png };

/// The format a path's extension asks for (.pdf, .svg or .png, in any letter case), or nothing.
std::optional<PageFormat> pageFormatOf(std::string_view path);

/// Draws curves pages into files without a window: the port through which the converter, which
/// knows no toolkit, reaches the one that draws.
class PageWriter {
  public:
    virtual ~PageWriter() = default;
    /// Writes `page` to `path` in the format of its extension; the file appears whole or not at
    /// all. A problem with the system's reason when it cannot be written.
    virtual Result<void> writePage(const std::string& path, const CurvesPage& page) = 0;
};

/// The page writer of this build, or none where the build has no toolkit to draw with. Defined
/// by the drawing front, or by no_page_writer.cpp in builds without one.
std::unique_ptr<PageWriter> makePageWriter();

}  // namespace quendal
