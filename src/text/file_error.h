#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace quendal {

/// The system's words for `code`, in UTF-8 as all text the program holds. Windows' narrow
/// messages are in the ANSI code page, so there they come from its wide ones.
std::string systemReason(std::error_code code);

/// A file that cannot be read or written, with the system's reason: its what() reads
/// "PATH: REASON" (for instance "out/x: Permission denied"), the reason the user is shown.
class FileError : public std::runtime_error {
  public:
    FileError(const std::string& path, std::error_code code)
        : std::runtime_error(path + ": " + systemReason(code)), code_(code) {}
    /// A reason the system has no code for ("not a regular file").
    FileError(const std::string& path, const std::string& reason)
        : std::runtime_error(path + ": " + reason) {}

    std::error_code code() const { return code_; }

  private:
    std::error_code code_;
};

/// An errno value as an error code of the system's own messages.
inline std::error_code errnoCode(int error) {
    return {error, std::generic_category()};
}

}  // namespace quendal
