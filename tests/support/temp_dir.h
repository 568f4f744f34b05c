#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace quendal::test {

/// A fresh folder removed with everything in it when the test ends.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(std::string_view name) const { return (path_ / name).string(); }
    /// Writes `bytes` to the file `name` in the folder and returns its path.
    std::string write(std::string_view name, std::string_view bytes) const;

  private:
    std::filesystem::path path_;
};

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, std::string_view bytes);
/// The names of the entries in `folder`, hidden ones (a save's temporary files) included.
std::set<std::string> namesIn(const std::filesystem::path& folder);

}  // namespace quendal::test
