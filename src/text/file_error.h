#pragma once

#include <string>
#include <system_error>

#include "text/problem.h"

namespace quendal {

/// The system's words for `code`, in UTF-8 as all text the program holds. Windows' narrow
/// messages are in the ANSI code page, so there they come from its wide ones.
std::string systemReason(std::error_code code);

/// A file that cannot be read or written, in the user's terms: "PATH: REASON" (for instance
/// "out/x: Permission denied").
std::string fileReason(const std::string& path, std::error_code code);

/// The problem of a file that cannot be read or written, its reason as fileReason gives it;
/// untitled, for the caller who knows what the file was for. A reason the system has no code
/// for ("not a regular file") is given as it stands.
Problem fileProblem(const std::string& path, std::error_code code);
Problem fileProblem(const std::string& path, const std::string& reason);

/// An errno value as an error code of the system's own messages.
inline std::error_code errnoCode(int error) {
    return {error, std::generic_category()};
}

}  // namespace quendal
