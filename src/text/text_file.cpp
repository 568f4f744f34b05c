#include "text/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "text/file_error.h"
#include "text/native_file.h"
#include "text/native_path.h"

namespace quendal {
namespace fs = std::filesystem;
namespace {

// Links are followed at most this deep, as the operating system does.
constexpr int kMaxLinkDepth = 40;
constexpr std::size_t kReadChunkBytes = 64 * 1024;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// What no density file comes near: for the default handler, as no check of a file's content.
Problem tooLarge(const std::string& path) {
    return unexpectedProblemOf("The file \"" + path + "\" is too large to be a density file");
}

// `name` stands for the stream in messages.
Result<std::string> readStream(std::FILE* stream, const std::string& name) {
    std::string bytes;
    char chunk[kReadChunkBytes];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) {
        if (bytes.size() + got > kMaxTextFileBytes) {
            return tooLarge(name);  // a device or pipe that never ends
        }
        bytes.append(chunk, got);
    }
    if (std::ferror(stream) != 0) {
        return fileProblem(name, errnoCode(errno));
    }
    return bytes;
}

Result<std::string> readAll(const std::string& path, Blocking blocking) {
    const fs::path file = nativePath(path);
    std::error_code ec;
    if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) > kMaxTextFileBytes && !ec) {
        return tooLarge(path);
    }
    Result<std::FILE*> opened = openForReading(file, blocking);
    if (!opened) {
        return opened.problem();
    }
    const File closing(*opened, &std::fclose);
    return readStream(closing.get(), path);
}

// Links in /proc/<pid>/fd (behind /dev/stdout and /dev/fd/N) name files a process holds open,
// which may be pipes or deleted files: such a file is written through the link, never replaced.
bool linksToAnOpenFile(const fs::path& link) {
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::absolute(link, ec).parent_path(), ec);
    return !ec && pathText(folder).starts_with("/proc/");
}

struct Target {
    fs::path path;
    bool openFile = false;  // reached through a link to a file a process holds open
};

Result<Target> resolveLinks(fs::path path) {
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) {
            return Target{path};
        }
        if (linksToAnOpenFile(path)) {
            return Target{path, true};
        }
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) {
            return fileProblem(pathText(path), ec);
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return fileProblem(pathText(path),
                       std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

}  // namespace

bool fileExists(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(nativePath(path), ec);
    return !ec && fs::exists(status) && !fs::is_directory(status);
}

std::string missingFileReason(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(nativePath(path), ec);
    if (ec) {
        // In the words of errno on every system, as the other reasons for input files are.
        const std::error_condition portable = ec.default_error_condition();
        return fileReason(path, errnoCode(portable.value()));
    }
    if (fs::is_directory(status)) {
        return fileReason(path, std::make_error_code(std::errc::is_a_directory));
    }
    return fileReason(path, std::make_error_code(std::errc::no_such_file_or_directory));
}

Result<TextList> decodeTextLines(std::string_view bytes, std::optional<TextEncoding> chosen,
                                 std::string_view charset) {
    if (decodesToItself(bytes, chosen, charset)) {
        return splitLines(bytes);  // as nearly every density file: no decoded copy
    }
    Result<std::string> text = decodeText(bytes, chosen, charset);
    if (!text) {
        return text.problem();
    }
    return splitLines(*text);
}

Result<std::string> readFileBytes(const std::string& path, Blocking blocking) {
    return readAll(path, blocking);
}

Result<TextList> loadTextFile(const std::string& path, std::optional<TextEncoding> chosen,
                              std::string_view charset, Blocking blocking) {
    Result<std::string> bytes = readAll(path, blocking);
    if (!bytes) {
        return bytes.problem();
    }
    return decodeTextLines(*bytes, chosen, charset);
}

Result<std::string> readStandardInput() {
    useBinaryMode(stdin);  // a density file's CR LF reaches the decoder as it was written
    return readStream(stdin, kStandardInputName);
}

std::string textFileBytes(const TextList& lines, const LocaleSettings& locale) {
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    constexpr std::string_view kLineEnd = "\r\n";
    const bool utf8 = locale.charsetIsUtf8();
    std::string text(utf8 ? kUtf8Mark : "");
    for (const std::string_view line : lines) {
        text += line;
        text += kLineEnd;
    }
    if (utf8) {
        return text;
    }
    return encodeText(text, locale.charset);
}

Result<void> writeFileReplacing(const std::string& path, std::string_view bytes,
                                Blocking blocking) {
    const Result<Target> target = resolveLinks(nativePath(path));
    if (!target) {
        return target.problem();
    }
    return saveFile(target->path, target->openFile, bytes, blocking);
}

}  // namespace quendal
