#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "curves/auto_correction.h"
#include "input/problem.h"

namespace quendal::messages {

// The first lines of the error box live with the core that finds the problems; the window's
// own labels are here.
inline constexpr std::string_view kMeasuredPatchesPrefix = "Measured Patches: ";

/// The first line of the box shown when no web browser took the help page; the box gives its
/// address to copy.
inline constexpr std::string_view kHelpPageNotOpened = "No web browser opened the help page.";

/// Lines of the error box are separated by a lone carriage return.
inline constexpr char kErrorBoxLineBreak = '\r';

/// The full error box text: the first line, then where to find help.
std::string errorBoxText(std::string_view firstLine);

/// The box shown when no web browser took the help page: its first line, then the address to
/// open by hand (the Help button having just failed, it is not offered again), then whom to
/// contact.
std::string helpPageNotOpenedText(std::string_view address);

/// The first line of a message (up to its first carriage return or line feed).
std::string_view firstLineOf(std::string_view message);

/// What the application's default handler shows for an exception: its own message, with a full
/// stop added when it ends otherwise.
std::string unexpectedErrorText(std::string_view what);
/// The same for a caught exception; a failed allocation reads as kOutOfMemory, not as the
/// library's "std::bad_alloc".
std::string unexpectedErrorText(const std::exception& error);

inline constexpr std::string_view kOutOfMemory = "Out of memory.";

}  // namespace quendal::messages
