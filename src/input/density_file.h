#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "input/problem.h"
#include "text/native_file.h"
#include "text/text_encoding.h"
#include "text/text_list.h"

namespace quendal {

/// The lines of a density file's bytes: a byte-order mark decides the encoding, else `chosen`,
/// else the user's `charset`. Bytes that cannot be decoded at all (a UTF-8 mark before bytes
/// that are not UTF-8) are a problem for the application's default handler, as they always were.
Result<TextList> readDensityText(std::string_view bytes, std::optional<TextEncoding> chosen,
                                 std::string_view charset);

/// The bytes of the density file at `path`, or the problem readDensityFile gives when it
/// cannot be read.
Result<std::string> readDensityFileBytes(const std::string& path, Blocking blocking);

/// The lines of the density file at `path`. A missing file, or one the system will not let be
/// read, is "Density (input) file error." with the system's reason, and the build button keeps
/// its state.
Result<TextList> readDensityFile(const std::string& path, std::optional<TextEncoding> chosen,
                                 std::string_view charset, Blocking blocking);

}  // namespace quendal
