#include "app/page_writer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "text/native_path.h"

namespace quendal {

std::optional<PageFormat> pageFormatOf(std::string_view path) {
    std::string extension = pathText(nativePath(path).extension());
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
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
