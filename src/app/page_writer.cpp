#include "app/page_writer.h"

#include <algorithm>
#include <filesystem>

#include "text/ascii_case.h"
#include "text/native_path.h"

namespace quendal {

std::optional<PageFormat> pageFormatOf(std::string_view path) {
    const std::string extension = asciiLower(pathText(nativePath(path).extension()));
    if (extension == ".pdf") {
        return PageFormat::Pdf;
    }
    if (extension == ".svg") {
        return PageFormat::Svg;
    }
    if (extension == ".png") {
        return PageFormat::Png;
    }
    return std::nullopt;
}

}  // namespace quendal
