#include "text/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>

#include "text/save_signals.h"
#endif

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

// Tries at names beside a target before giving up on a free one.
constexpr int kSidePathTries = 100;
// The longest file name the usual file systems take, in bytes (in characters on Windows).
constexpr std::size_t kLongestName = 255;
constexpr std::size_t kSideSuffixLength = 6;

// `name` cut to fit beside the dot before it and the suffix after it, on a character's edge.
std::string shortenedForSide(std::string name) {
    const std::size_t room = kLongestName - 2 - kSideSuffixLength;
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        name.resize(cut);
    }
    return name;
}

// A name `.NAME.XXXXXX` beside `target` that nothing holds yet.
Result<fs::path> freePathBeside(const fs::path& target) {
    static std::mt19937_64 random{std::random_device{}()};
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::string name = shortenedForSide(pathText(target.filename()));
    for (int attempt = 0; attempt < kSidePathTries; ++attempt) {
        std::string suffix(kSideSuffixLength, 'x');
        for (char& c : suffix) {
            c = kLetters[random() % (sizeof kLetters - 1)];
        }
        fs::path side = target.parent_path() / nativePath("." + name + "." + suffix);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(side, ec))) {
            return side;
        }
    }
    return fileProblem(pathText(target), std::make_error_code(std::errc::file_exists));
}

// A target of a pair: a regular file the caller may write, or none yet.
Result<void> checkPairTarget(const fs::path& target) {
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        return fileProblem(pathText(target), ec);
    }
    if (!fs::exists(status)) {
        return {};
    }
    if (fs::is_directory(status)) {
        return fileProblem(pathText(target), std::make_error_code(std::errc::is_a_directory));
    }
    if (!fs::is_regular_file(status)) {
        return fileProblem(pathText(target), std::string("not a regular file"));
    }
    constexpr fs::perms kAnyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    bool writable = (status.permissions() & kAnyWrite) != fs::perms::none;
#ifndef _WIN32
    writable = writable && ::access(target.c_str(), W_OK) == 0;
#endif
    if (!writable) {
        return fileProblem(pathText(target), std::make_error_code(std::errc::permission_denied));
    }
    return {};
}

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) {
        return fs::equivalent(a, b, ec);
    }
    return fs::weakly_canonical(fs::absolute(a, ec), ec) ==
           fs::weakly_canonical(fs::absolute(b, ec), ec);
}

// A problem about the file at `staged` told of `target` instead: the staged name is this
// program's affair, the user chose the target.
Problem namingTarget(Problem problem, const fs::path& staged, const fs::path& target) {
    const std::string stagedName = pathText(staged) + ": ";
    for (ProblemBox& box : problem.boxes) {
        if (box.where.what.starts_with(stagedName)) {
            box.where.what = pathText(target) + ": " + box.where.what.substr(stagedName.size());
        }
    }
    return problem;
}

// A new file's contents, safe on disk beside its target until renamed over it; gone again
// unless it was.
class StagedFile {
  public:
    explicit StagedFile(const fs::path& target) : target_(target) {}
    ~StagedFile() {
        std::error_code ignored;
        if (staged_ && !placed_) {
            fs::remove(*staged_, ignored);
        }
    }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Writes the contents beside the target, with the target's permissions where it has some.
    Result<void> stage(std::string_view bytes) {
        Result<fs::path> side = freePathBeside(target_);
        if (!side) {
            return side.problem();
        }
        if (Result<void> written = writeFileReplacing(pathText(*side), bytes); !written) {
            return namingTarget(written.problem(), *side, target_);
        }
        staged_ = std::move(*side);
        std::error_code ec;
        const fs::file_status old = fs::status(target_, ec);
        if (!ec && fs::exists(old)) {
            fs::permissions(*staged_, old.permissions(), ec);
        }
        return {};
    }

    Result<void> place() {
        std::error_code ec;
        fs::rename(*staged_, target_, ec);
        if (ec) {
            return fileProblem(pathText(target_), ec);
        }
        placed_ = true;
        return {};
    }

  private:
    fs::path target_;
    std::optional<fs::path> staged_;
    bool placed_ = false;
};

// The old contents of a file about to be replaced, held under another name beside it (a second
// link where the file system has them, else a copy) until the pair is in place.
class KeptFile {
  public:
    explicit KeptFile(const fs::path& target) : target_(target) {}

    // Keeps the old contents, where there are any.
    Result<void> keep() {
        std::error_code ec;
        if (!fs::exists(target_, ec)) {
            return {};
        }
        Result<fs::path> side = freePathBeside(target_);
        if (!side) {
            return side.problem();
        }
        kept_ = std::move(*side);
        fs::create_hard_link(target_, *kept_, ec);
        if (ec) {
            ec.clear();
            fs::copy_file(target_, *kept_, ec);
        }
        if (ec) {
            return fileProblem(pathText(target_), ec);
        }
        return {};
    }
    ~KeptFile() {
        std::error_code ignored;
        if (kept_) {
            fs::remove(*kept_, ignored);
        }
    }
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    // The old contents back in place, or no file where there was none.
    void restore() {
        std::error_code ignored;
        if (!kept_) {
            fs::remove(target_, ignored);
            return;
        }
        fs::rename(*kept_, target_, ignored);
        kept_.reset();
    }

  private:
    fs::path target_;
    std::optional<fs::path> kept_;
};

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

Result<SaveTarget> saveTargetOf(const fs::path& link) {
    fs::path path = link;
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) {
            return SaveTarget{path};
        }
        if (linksToAnOpenFile(path)) {
            return SaveTarget{path, true};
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

Result<void> writeFileReplacing(const std::string& path, std::string_view bytes,
                                Blocking blocking) {
    SaveBatch batch(blocking);
    const Result<bool> staged = batch.add(path, bytes);
    if (!staged) {
        return staged.problem();
    }
    if (*staged) {
        std::vector<SaveFailure> failures = batch.commit();
        if (!failures.empty()) {
            return std::move(failures.front().problem);
        }
    }
    return {};
}

namespace {

// Both names' targets, links followed, each checked.
Result<std::pair<fs::path, fs::path>> pairTargets(const std::string& first,
                                                  const std::string& second) {
    const Result<SaveTarget> firstTarget = saveTargetOf(nativePath(first));
    if (!firstTarget) {
        return firstTarget.problem();
    }
    const Result<SaveTarget> secondTarget = saveTargetOf(nativePath(second));
    if (!secondTarget) {
        return secondTarget.problem();
    }
    for (const fs::path& target : {firstTarget->path, secondTarget->path}) {
        if (Result<void> usable = checkPairTarget(target); !usable) {
            return usable.problem();
        }
    }
    if (sameFile(firstTarget->path, secondTarget->path)) {
        // Names both files but is no fault of either: its caller says which was not written.
        Problem same = failureOf("\"" + second + "\" and \"" + first + "\" are the same file");
        same.boxes.front().namesItsFile = false;
        return same;
    }
    return std::pair(firstTarget->path, secondTarget->path);
}

}  // namespace

Result<void> checkFilesTogether(const std::string& first, const std::string& second) {
    const Result<std::pair<fs::path, fs::path>> targets = pairTargets(first, second);
    if (!targets) {
        return targets.problem();
    }
    return {};
}

Result<void> writeFilesTogether(const FileWrite& first, const FileWrite& second) {
    const Result<std::pair<fs::path, fs::path>> targets = pairTargets(first.path, second.path);
    if (!targets) {
        return targets.problem();
    }
    const auto& [firstTarget, secondTarget] = *targets;
#ifndef _WIN32
    // A signal then ends the program before the first file is written or after both are.
    const SaveSignalsHeld held;
#endif
    StagedFile firstStaged(firstTarget);
    StagedFile secondStaged(secondTarget);
    KeptFile firstKept(firstTarget);
    if (Result<void> staged = firstStaged.stage(first.bytes); !staged) {
        return staged;
    }
    if (Result<void> staged = secondStaged.stage(second.bytes); !staged) {
        return staged;
    }
    if (Result<void> kept = firstKept.keep(); !kept) {
        return kept;
    }
    if (Result<void> placed = firstStaged.place(); !placed) {
        return placed;
    }
    if (Result<void> placed = secondStaged.place(); !placed) {
        firstKept.restore();
        return placed;
    }
    return {};
}

}  // namespace quendal
