#include "input/density_file.h"

#include "text/text_file.h"

namespace quendal {

Result<TextList> readDensityText(std::string_view bytes, std::optional<TextEncoding> chosen,
                                 std::string_view charset) {
    return decodeTextLines(bytes, chosen, charset);
}

Result<std::string> readDensityFileBytes(const std::string& path, Blocking blocking) {
    // No look before the open: Windows finds no pipe or device that way, and the open's own
    // reason is the same for a missing file or a folder.
    Result<std::string> bytes = readFileBytes(path, blocking);
    if (!bytes) {
        return bytes.problem().titled(messages::kDensityFileError);
    }
    return bytes;
}

Result<TextList> readDensityFile(const std::string& path, std::optional<TextEncoding> chosen,
                                 std::string_view charset, Blocking blocking) {
    Result<std::string> bytes = readDensityFileBytes(path, blocking);
    if (!bytes) {
        return bytes.problem();
    }
    return readDensityText(*bytes, chosen, charset);
}

}  // namespace quendal
