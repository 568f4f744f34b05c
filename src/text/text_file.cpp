#include "text/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <system_error>

#include "text/native_file.h"
#include "text/short_copy.h"

namespace quendal {
namespace fs = std::filesystem;
namespace {

// Links are followed at most this deep, as the operating system does.
constexpr int kMaxLinkDepth = 40;
constexpr int kTemporaryNameAttempts = 16;
constexpr std::size_t kReadChunkBytes = 64 * 1024;
constexpr char kTemporaryPrefix[] = ".quendal-save-";
constexpr fs::perms kAnyWrite =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string reasonOf(int error) {
    return std::generic_category().message(error);
}

[[noreturn]] void failOpen(const std::string& path, int error) {
    throw std::runtime_error("Cannot open file \"" + path + "\". " + reasonOf(error));
}

[[noreturn]] void failTooLarge(const std::string& path) {
    throw std::runtime_error("The file \"" + path + "\" is too large to be a density file");
}

// `name` stands for the stream in messages.
std::string readStream(std::FILE* stream, const std::string& name) {
    std::string bytes;
    char chunk[kReadChunkBytes];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) {
        if (bytes.size() + got > kMaxTextFileBytes) {
            failTooLarge(name);  // a device or pipe that never ends
        }
        bytes.append(chunk, got);
    }
    if (std::ferror(stream) != 0) {
        throw std::runtime_error("Cannot read file \"" + name + "\"");
    }
    return bytes;
}

std::string readAll(const std::string& path) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) > kMaxTextFileBytes && !ec) {
        failTooLarge(path);
    }
    errno = 0;
    File file(openFile(fs::path(path), "rb"), &std::fclose);
    if (!file) {
        failOpen(path, errno);
    }
    return readStream(file.get(), path);
}

// Links in /proc/<pid>/fd (behind /dev/stdout and /dev/fd/N) name files a process holds open,
// which may be pipes or deleted files: such a file is written through the link, never replaced.
bool linksToAnOpenFile(const fs::path& link) {
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::absolute(link, ec).parent_path(), ec);
    return !ec && folder.string().starts_with("/proc/");
}

struct Target {
    fs::path path;
    bool openFile = false;  // reached through a link to a file a process holds open
};

Target resolveLinks(fs::path path) {
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) {
            return {path};
        }
        if (linksToAnOpenFile(path)) {
            return {path, true};
        }
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) {
            throw std::runtime_error("Cannot follow link \"" + path.string() + "\"");
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    throw std::runtime_error("Too many levels of links at \"" + path.string() + "\"");
}

void writeAllTo(std::FILE* file, std::string_view bytes, const fs::path& path) {
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (!written || std::fflush(file) != 0) {
        throw std::runtime_error("Cannot write file \"" + path.string() + "\"");
    }
}

void writeDirectly(const fs::path& path, std::string_view bytes) {
    errno = 0;
    File file(openFile(path, "wb"), &std::fclose);
    if (!file) {
        failOpen(path.string(), errno);
    }
    writeAllTo(file.get(), bytes, path);
    if (std::fclose(file.release()) != 0) {
        throw std::runtime_error("Cannot write file \"" + path.string() + "\"");
    }
}

// Creates a new file beside `target` that no one else has opened.
std::pair<fs::path, File> createTemporaryBeside(const fs::path& target) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    int error = 0;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        // A short name of its own, so that a target at the longest name the folder allows
        // still has room for its temporary.
        std::string name = kTemporaryPrefix;
        name.append(std::to_string(random() % 1000000000));
        const fs::path candidate = target.parent_path() / name;
        errno = 0;
        File file(createNewFile(candidate), &std::fclose);
        if (file) {
            return {candidate, std::move(file)};
        }
        error = errno;
        if (error != EEXIST) {
            break;
        }
    }
    failOpen(target.string(), error);
}

void replaceThroughTemporary(const fs::path& target, std::string_view bytes, bool targetExists) {
    auto [temporary, file] = createTemporaryBeside(target);
    try {
        writeAllTo(file.get(), bytes, target);
        if (std::fclose(file.release()) != 0) {
            throw std::runtime_error("Cannot write file \"" + target.string() + "\"");
        }
        if (targetExists) {
            fs::permissions(temporary, fs::status(target).permissions());
        }
        fs::rename(temporary, target);
    } catch (const std::exception& error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw std::runtime_error(error.what());
    }
}

}  // namespace

bool fileExists(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !ec && fs::exists(status) && !fs::is_directory(status);
}

TextList decodeTextLines(std::string_view bytes, std::optional<TextEncoding> chosen,
                         std::string_view charset) {
    if (decodesToItself(bytes, chosen, charset)) {
        return splitLines(bytes);  // as nearly every density file: no decoded copy
    }
    return splitLines(decodeText(bytes, chosen, charset));
}

std::string readFileBytes(const std::string& path) {
    return readAll(path);
}

TextList loadTextFile(const std::string& path, std::optional<TextEncoding> chosen,
                      std::string_view charset) {
    return decodeTextLines(readAll(path), chosen, charset);
}

TextList loadStandardInput(std::optional<TextEncoding> chosen, std::string_view charset) {
    useBinaryMode(stdin);  // a density file's CR LF reaches the decoder as it was written
    return decodeTextLines(readStream(stdin, kStandardInputName), chosen, charset);
}

std::string textFileBytes(const TextList& lines, const LocaleSettings& locale) {
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    constexpr std::string_view kLineEnd = "\r\n";
    const bool utf8 = locale.charsetIsUtf8();
    std::string text(utf8 ? kUtf8Mark : "");
    std::size_t size = text.size();
    for (const std::string_view line : lines) {
        size += line.size() + kLineEnd.size();
    }
    text.resize(size);
    char* at = text.data() + (utf8 ? kUtf8Mark.size() : 0);
    for (const std::string_view line : lines) {
        copyShort(at, line.data(), line.size());
        at += line.size();
        std::memcpy(at, kLineEnd.data(), kLineEnd.size());
        at += kLineEnd.size();
    }
    if (utf8) {
        return text;
    }
    return encodeText(text, locale.charset);
}

void writeFileReplacing(const std::string& path, std::string_view bytes) {
    const auto [target, openFile] = resolveLinks(path);
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    const bool exists = !ec && fs::exists(status);
    if (openFile || (exists && !fs::is_regular_file(status))) {
        writeDirectly(target, bytes);
        return;
    }
    // Renaming over a file would replace it even where its owner made it read-only.
    if (exists && (status.permissions() & kAnyWrite) == fs::perms::none) {
        throw std::runtime_error("Cannot write file \"" + target.string() + "\": it is read-only");
    }
    replaceThroughTemporary(target, bytes, exists);
}

}  // namespace quendal
