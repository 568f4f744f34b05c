#include "app/earlier_run_boxes.h"

#include <stdexcept>

#include "app/messages.h"
#include "text/native_path.h"

namespace quendal {

std::optional<EarlierRun> readEarlierRun(Platform& platform, const std::string& path,
                                         std::optional<TextEncoding> encoding, bool autoCorrect) {
    const ConversionOptions options{autoCorrect, platform.locale(), encoding, std::nullopt};
    Result<EarlierRun> earlier = readEarlierRun(path, options, Blocking::Never);
    if (earlier) {
        return std::move(*earlier);
    }
    const std::string name = pathText(nativePath(path).filename());
    for (const ProblemBox& box : earlier.problem().boxes) {
        if (box.style == BoxStyle::Unexpected) {
            throw std::runtime_error(box.where.what);
        }
        platform.errorBox(messages::errorBoxText(box.message), earlierRunReason(box, name));
    }
    return std::nullopt;
}

}  // namespace quendal
