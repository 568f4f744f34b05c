#include "app/platform.h"

#include <filesystem>

#include "text/native_path.h"
#include "text/number_text.h"
#include "text/text_file.h"

namespace quendal {

std::string Platform::shownFileName(const std::string& path) const {
    return pathText(nativePath(path).filename());
}

bool Platform::fileExists(const std::string& path) const {
    return quendal::fileExists(path);
}

std::string Platform::missingFileReason(const std::string& path) const {
    return quendal::missingFileReason(path);
}

TextList Platform::loadText(const std::string& path, std::optional<TextEncoding> encoding) const {
    return loadTextFile(path, encoding, locale_.charset, fileBlocking());
}

std::string Platform::loadBytes(const std::string& path) const {
    return readFileBytes(path);
}

void Platform::saveText(const std::string& path, const TextList& lines) {
    writeFileReplacing(path, textFileBytes(lines, locale_), fileBlocking());
}

std::string Platform::formatReal(std::string_view pattern, double value) const {
    return quendal::formatReal(pattern, value, locale_.decimalSeparator);
}

}  // namespace quendal
