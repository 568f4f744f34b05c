#pragma once

#include <optional>
#include <string>

#include "app/platform.h"
#include "output/earlier_run.h"

namespace quendal {

/// Reads an earlier density file for a comparison in the window: its problems show in the
/// window's error boxes, "comparing with NAME" first in each reason, and nothing is returned.
/// What no check foresaw (a file that cannot be decoded) throws, for the default handler.
std::optional<EarlierRun> readEarlierRun(Platform& platform, const std::string& path,
                                         std::optional<TextEncoding> encoding, bool autoCorrect);

}  // namespace quendal
