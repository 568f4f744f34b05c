#include "input/density_file.h"

#include <stdexcept>

#include "text/file_error.h"
#include "text/text_file.h"

namespace quendal {
namespace {

Problem unexpected(std::string what) {
    return {{ProblemBox{{}, ContentProblem{0, {}, std::move(what)}, true, BoxStyle::Unexpected}},
            BuildButton::Keep};
}

Problem unreadable(std::string reason) {
    return systemProblemOf(messages::kDensityFileError, std::move(reason), BuildButton::Keep);
}

}  // namespace

Result<TextList> readDensityText(std::string_view bytes, std::optional<TextEncoding> chosen,
                                 std::string_view charset) {
    try {
        return decodeTextLines(bytes, chosen, charset);
    } catch (const std::runtime_error& error) {
        return unexpected(error.what());
    }
}

Result<std::string> readDensityFileBytes(const std::string& path, Blocking blocking) {
    // No look before the open: Windows finds no pipe or device that way, and the open's own
    // reason is the same for a missing file or a folder.
    try {
        return readFileBytes(path, blocking);
    } catch (const FileError& error) {
        return unreadable(error.what());
    } catch (const std::runtime_error& error) {
        return unexpected(error.what());
    }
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
