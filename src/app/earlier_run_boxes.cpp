#include "app/earlier_run_boxes.h"

#include <stdexcept>

#include "app/background_read.h"
#include "app/messages.h"
#include "text/native_path.h"

namespace quendal {

std::optional<EarlierRun> readEarlierRun(Platform& platform, const std::string& path,
                                         std::optional<TextEncoding> encoding, bool autoCorrect) {
    const ConversionOptions options{autoCorrect, platform.locale(), encoding, std::nullopt};
    std::optional<Result<EarlierRun>> earlier = readInBackground<Result<EarlierRun>>(
        platform, [path, options] { return readEarlierRun(path, options, Blocking::Never); });
    if (!earlier) {
        return std::nullopt;  // the window was closed meanwhile
    }
    if (*earlier) {
        return std::move(**earlier);
    }
    const std::string name = pathText(nativePath(path).filename());
    for (const ProblemBox& box : earlier->problem().boxes) {
        if (box.style == BoxStyle::Unexpected) {
            throw std::runtime_error(box.where.what);
        }
        platform.errorBox(messages::errorBoxText(box.message), earlierRunReason(box, name));
    }
    return std::nullopt;
}

}  // namespace quendal
