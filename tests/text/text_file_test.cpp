#include "text/text_file.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "text/native_path.h"

namespace quendal {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::namesIn;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

constexpr const char* kCLocale = "ANSI_X3.4-1968";

// ---------------------------------------------------------------------------------------------
// Loading

struct Load {
    const char* what;
    std::string bytes;
    std::optional<TextEncoding> chosen;
    const char* charset;
    TextList lines;
};

TEST(LoadTextFile, DecodesThenSplits) {
    const Load kCases[] = {
        {"ASCII CR LF", "BEGIN_DATA\r\nEND_DATA\r\n", {}, kCLocale, {"BEGIN_DATA", "END_DATA"}},
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "a\nb",
         {},
         kCLocale,
         {"a", "b"}},
        {"UTF-16 LE mark: line ends are found after decoding",
         "\xFF\xFE"
         "a\0\r\0\n\0b\0\r\0\n\0"s,
         {},
         kCLocale,
         {"a", "b"}},
        {"UTF-16 BE mark", "\xFE\xFF\0a\0\n\0\r\0b"s, {}, kCLocale, {"a", "", "b"}},
        {"chosen UTF-16 LE without a mark",
         "a\0\r\0b\0"s,
         TextEncoding::Utf16LittleEndian,
         kCLocale,
         {"a", "b"}},
        {"Latin-1 charset", "caf\xE9\r\n", {}, "ISO-8859-1", {"café"}},
        {"UTF-8 charset reads text that is not UTF-8 as Windows-1252",
         "caf\xE9\r\n",
         {},
         "UTF-8",
         {"café"}},
        {"empty file", "", {}, kCLocale, {}},
        {"only a mark", "\xEF\xBB\xBF", {}, kCLocale, {}},
        {"only a mark and a line end", "\xFF\xFE\n\0"s, {}, kCLocale, {""}},
    };
    TempDir dir;
    for (const Load& l : kCases) {
        SCOPED_TRACE(l.what);
        const std::string path = dir.file("in.den.txt");
        writeBytes(path, l.bytes);
        EXPECT_EQ(loadTextFile(path, l.chosen, l.charset), l.lines);
    }
}

void expectLoadFails(const std::string& path, std::optional<TextEncoding> chosen,
                     const std::string& wantedInMessage) {
    const Result<TextList> loaded = loadTextFile(path, chosen, kCLocale);
    ASSERT_FALSE(loaded) << "no error for " << path;
    EXPECT_NE(loaded.problem().reason().find(wantedInMessage), std::string::npos)
        << loaded.problem().reason();
}

TEST(LoadTextFile, FailuresSayWhy) {
    TempDir dir;
    expectLoadFails(dir.file("missing.den.txt"), std::nullopt, dir.file("missing.den.txt"));
    expectLoadFails(dir.path().string(), std::nullopt, dir.path().string());

    writeBytes(dir.file("bad.den.txt"),
               "\xEF\xBB\xBF"
               "caf\xE9");
    expectLoadFails(dir.file("bad.den.txt"), std::nullopt, "not valid UTF-8");
    expectLoadFails(dir.file("bad.den.txt"), TextEncoding::Utf8, "not valid UTF-8");
}

// Paths are UTF-8 on Windows (the system's bytes elsewhere): a name beyond the ANSI code page
// is found, read, saved and named in messages as it is.
TEST(TextFile, NamesBeyondTheCodePageAreReadSavedAndNamed) {
    const std::u8string_view kNames[] = {u8"Δοκιμή.den.txt", u8"試験.den.txt", u8"ramp 😀.den.txt"};
    TempDir dir;
    for (const std::u8string_view name : kNames) {
        const fs::path file = dir.path() / name;
        const std::string path = pathText(file);
        SCOPED_TRACE(path);
        EXPECT_FALSE(fileExists(path));
        EXPECT_NE(missingFileReason(path).find(pathText(fs::path(name))), std::string::npos);
        EXPECT_TRUE(writeFileReplacing(path, "old"));
        EXPECT_TRUE(writeFileReplacing(path, "cyan\r\n"));
        EXPECT_TRUE(fileExists(path));
        EXPECT_EQ(readBytes(file), "cyan\r\n");  // under the name itself, not a look-alike
        EXPECT_EQ(loadTextFile(path, std::nullopt, kCLocale), TextList{"cyan"});
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
              std::ssize(kNames));
}

TEST(LoadTextFile, RefusesAFileAboveTheLimit) {
    TempDir dir;
    const std::string path = dir.file("huge.den.txt");
    writeBytes(path, "");
    fs::resize_file(path, kMaxTextFileBytes + 1);  // sparse: costs no disk space
    expectLoadFails(path, std::nullopt, "too large");
}

// ---------------------------------------------------------------------------------------------
// Saved bytes

struct Saved {
    const char* what;
    TextList lines;
    const char* charset;
    std::string bytes;
};

TEST(TextFileBytes, EveryLineEndsInCrLfInTheCharset) {
    const Saved kCases[] = {
        {"UTF-8 locale writes a mark",
         {"cyan 17", "0.003906 0.050 255"},
         "UTF-8",
         "\xEF\xBB\xBF"
         "cyan 17\r\n0.003906 0.050 255\r\n"},
        {"C locale writes no mark",
         {"cyan 17", "0.003906 0.050 255"},
         kCLocale,
         "cyan 17\r\n0.003906 0.050 255\r\n"},
        {"an empty last line still ends", {"a", ""}, kCLocale, "a\r\n\r\n"},
        {"UTF-8 keeps every character",
         {"café €"},
         "UTF-8",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9 \xE2\x82\xAC\r\n"},
        {"Latin-1", {"café €"}, "ISO-8859-1", "caf\xE9 ?\r\n"},
        {"CP1252", {"café €"}, "CP1252", "caf\xE9 \x80\r\n"},
        {"C locale", {"café €"}, kCLocale, "caf? ?\r\n"},
        {"no lines under the C locale", {}, kCLocale, ""},
    };
    for (const Saved& s : kCases) {
        SCOPED_TRACE(s.what);
        LocaleSettings locale;
        locale.charset = s.charset;
        EXPECT_EQ(textFileBytes(s.lines, locale), s.bytes);
    }
}

TEST(TextFileBytes, SavedLinesLoadBackUnchanged) {
    // Only what each charset can carry; the final empty line must survive too.
    const std::pair<const char*, TextList> kCases[] = {
        {"UTF-8", {"cyan 17", "", "0,003906 0,050 255", "naïve Ж 漢 😀", ""}},
        {"ISO-8859-1", {"cyan 17", "", "naïve ÿ", ""}},
        {"CP1252", {"cyan 17", "5 € Ž", ""}},
        {kCLocale, {"cyan 17", "0.003906 0.050 255", ""}},
    };
    TempDir dir;
    for (const auto& [charset, lines] : kCases) {
        SCOPED_TRACE(charset);
        LocaleSettings locale;
        locale.charset = charset;
        writeBytes(dir.file("out"), textFileBytes(lines, locale));
        EXPECT_EQ(loadTextFile(dir.file("out"), std::nullopt, charset), lines);
    }
}

// ---------------------------------------------------------------------------------------------
// Replacing a file

TEST(WriteFileReplacing, CreatesANewFileWithTheUsualPermissions) {
    TempDir dir;
    const std::string path = dir.file("out.txt");
    EXPECT_TRUE(writeFileReplacing(path, "new\r\n"));
    EXPECT_EQ(readBytes(path), "new\r\n");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"out.txt"});

    // Same permissions as any file the program creates, not those of a private temporary file.
    writeBytes(dir.file("reference"), "");
    EXPECT_EQ(fs::status(path).permissions(), fs::status(dir.file("reference")).permissions());
}

#ifdef _WIN32

// Windows knows only read-only or not, which the refusal of read-only files covers; the rename
// over the old file must replace it, which Windows does only when asked to.
TEST(WriteFileReplacing, ReplacesAnExistingFile) {
    TempDir dir;
    const std::string path = dir.file("out.txt");
    writeBytes(path, "old contents that are longer than the new ones");
    EXPECT_TRUE(writeFileReplacing(path, "new"));
    EXPECT_TRUE(writeFileReplacing(path, "newer"));
    EXPECT_EQ(readBytes(path), "newer");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"out.txt"});
}

TEST(WriteFileReplacing, SavesUnderTheLongestNameTheFolderAllows) {
    constexpr std::size_t kLongestWindowsName = 255;
    TempDir dir;
    const std::string path = dir.file(std::string(kLongestWindowsName, 'n'));
    EXPECT_TRUE(writeFileReplacing(path, "new"));
    EXPECT_EQ(readBytes(path), "new");
}

TEST(WriteFileReplacing, TakesDriveLettersAndEitherSeparator) {
    TempDir dir;
    const std::string folder = dir.path().string();
    ASSERT_TRUE(folder.size() > 2 && folder[1] == ':' && folder.find('\\') != std::string::npos)
        << folder;
    fs::create_directory(dir.path() / "sub");
    const std::string kPaths[] = {folder + "\\sub\\back.txt", folder + "/sub/forward.txt",
                                  folder + "\\sub/mixed.txt"};
    for (const std::string& path : kPaths) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(writeFileReplacing(path, "old"));
        EXPECT_TRUE(writeFileReplacing(path, "new"));
        EXPECT_EQ(readBytes(path), "new");
        EXPECT_EQ(loadTextFile(path, std::nullopt, kCLocale), TextList{"new"});
    }
    EXPECT_EQ(namesIn(dir.path() / "sub"),
              (std::set<std::string>{"back.txt", "forward.txt", "mixed.txt"}));
}

#else

TEST(WriteFileReplacing, ReplacesAnExistingFileAndKeepsItsPermissions) {
    using fs::perms;
    const perms kModes[] = {
        perms::owner_read | perms::owner_write | perms::group_read,  // 0640
        perms::owner_read | perms::owner_write,                      // 0600
        perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
            perms::others_exec,  // 0755
    };
    for (const perms mode : kModes) {
        SCOPED_TRACE(static_cast<unsigned>(mode));
        TempDir dir;
        const std::string path = dir.file("out.txt");
        writeBytes(path, "old contents that are longer than the new ones");
        fs::permissions(path, mode);
        EXPECT_TRUE(writeFileReplacing(path, "new"));
        EXPECT_EQ(readBytes(path), "new");
        EXPECT_EQ(fs::status(path).permissions(), mode);
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"out.txt"});
    }
}

#endif

TEST(WriteFileReplacing, RefusesToReplaceAReadOnlyFile) {
    TempDir dir;
    const std::string path = dir.file("out.txt");
    writeBytes(path, "protected");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_FALSE(writeFileReplacing(path, "new"));
    EXPECT_EQ(readBytes(path), "protected");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"out.txt"});
}

TEST(WriteFileReplacing, WritesEmptyContents) {
    TempDir dir;
    writeBytes(dir.file("out.txt"), "old");
    EXPECT_TRUE(writeFileReplacing(dir.file("out.txt"), ""));
    EXPECT_EQ(readBytes(dir.file("out.txt")), "");
}

#ifndef _WIN32

// A name as long as the folder allows must be savable, however the replacement is made.
TEST(WriteFileReplacing, SavesUnderTheLongestNameTheFolderAllows) {
    TempDir dir;
    const long nameMax = pathconf(dir.path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(nameMax, 0);
    const std::string path = dir.file(std::string(static_cast<std::size_t>(nameMax), 'n'));
    EXPECT_TRUE(writeFileReplacing(path, "new"));
    EXPECT_EQ(readBytes(path), "new");
}

TEST(WriteFileReplacing, FollowsLinksAndKeepsThemLinks) {
    TempDir dir;
    fs::create_directories(dir.path() / "a");
    fs::create_directories(dir.path() / "b");
    writeBytes(dir.path() / "b" / "target.txt", "old");
    // a/first -> ../b/second (relative, in another folder) -> target.txt (relative to b)
    fs::create_symlink("target.txt", dir.path() / "b" / "second");
    fs::create_symlink("../b/second", dir.path() / "a" / "first");

    EXPECT_TRUE(writeFileReplacing((dir.path() / "a" / "first").string(), "new"));

    EXPECT_EQ(readBytes(dir.path() / "b" / "target.txt"), "new");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "a" / "first"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "b" / "second"));
    EXPECT_EQ(fs::read_symlink(dir.path() / "a" / "first"), "../b/second");
    EXPECT_EQ(namesIn(dir.path() / "a"), std::set<std::string>{"first"});
    EXPECT_EQ((namesIn(dir.path() / "b")), (std::set<std::string>{"second", "target.txt"}));
}

TEST(WriteFileReplacing, ALinkToNothingYetCreatesItsTarget) {
    TempDir dir;
    fs::create_symlink(dir.path() / "target.txt", dir.path() / "link");
    EXPECT_TRUE(writeFileReplacing(dir.file("link"), "new"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link"));
    EXPECT_EQ(readBytes(dir.path() / "target.txt"), "new");
}

TEST(WriteFileReplacing, TargetsThatAreNoRegularFileAreWrittenDirectly) {
    EXPECT_TRUE(writeFileReplacing("/dev/null", "discarded"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    // Through a link: the device is written, the link's folder gets no temporary file.
    TempDir dir;
    fs::create_symlink("/dev/null", dir.path() / "sink");
    EXPECT_TRUE(writeFileReplacing(dir.file("sink"), "discarded"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "sink"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"sink"});
}

TEST(WriteFileReplacing, DescriptorLinksWriteTheOpenFile) {
    // A pipe, as behind "-o /dev/stdout | program": written into, not replaced.
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(pipe(pipeEnds), 0);
    EXPECT_TRUE(writeFileReplacing("/dev/fd/" + std::to_string(pipeEnds[1]), "through the pipe"));
    close(pipeEnds[1]);
    char received[64] = {};
    EXPECT_EQ(read(pipeEnds[0], received, sizeof received), 16);
    close(pipeEnds[0]);
    EXPECT_EQ(std::string(received), "through the pipe");

    // A file held open: that very file gets the bytes (a replaced one would leave the holder
    // reading the old), and its folder no temporary file.
    TempDir dir;
    writeBytes(dir.file("held"), "old");
    std::FILE* held = std::fopen(dir.file("held").c_str(), "r");
    ASSERT_NE(held, nullptr);
    const fs::path link = fs::path("/proc/self/fd") / std::to_string(fileno(held));
    fs::create_symlink(link, dir.path() / "descriptor");
    EXPECT_TRUE(writeFileReplacing(dir.file("descriptor"), "new"));
    char seen[8] = {};
    EXPECT_EQ(std::fread(seen, 1, sizeof seen, held), 3u);
    std::fclose(held);
    EXPECT_EQ(std::string(seen), "new");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"descriptor", "held"}));
}

#endif

void expectWriteFails(const std::string& path, const std::string& wantedInMessage,
                      std::string_view bytes = "new") {
    const Result<void> written = writeFileReplacing(path, bytes);
    ASSERT_FALSE(written) << "no error for " << path;
    EXPECT_NE(written.problem().reason().find(wantedInMessage), std::string::npos)
        << written.problem().reason();
}

TEST(WriteFileReplacing, FailuresThrowAndLeaveTheFolderAsItWas) {
    TempDir dir;
    writeBytes(dir.file("plain"), "old");
    fs::create_directories(dir.path() / "folder");
    writeBytes(dir.path() / "folder" / "inside", "old");
#ifndef _WIN32
    fs::create_symlink("loop-b", dir.path() / "loop-a");
    fs::create_symlink("loop-a", dir.path() / "loop-b");
#endif
    const std::set<std::string> before = namesIn(dir.path());

    expectWriteFails(dir.file("no-such-folder/out.txt"), dir.file("no-such-folder/out.txt"));
    expectWriteFails(dir.file("plain/out.txt"), dir.file("plain/out.txt"));  // parent is a file
    expectWriteFails(dir.file("folder"), dir.file("folder"));                // target is a folder
#ifndef _WIN32
    expectWriteFails(dir.file("loop-a"), dir.file("loop-"));
#endif

    EXPECT_EQ(namesIn(dir.path()), before);
    EXPECT_EQ(namesIn(dir.path() / "folder"), std::set<std::string>{"inside"});
    EXPECT_EQ(readBytes(dir.file("plain")), "old");
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder"));
}

#ifndef _WIN32

TEST(WriteFileReplacing, AWriteFailingHalfwayLeavesTheOldFileWhole) {
    // A file size limit makes the write fail after part of it went to disk.
    struct FileSizeLimit {
        rlimit saved{};
        void (*savedHandler)(int) = nullptr;
        explicit FileSizeLimit(rlim_t bytes) {
            savedHandler = std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &saved);
            rlimit limited = saved;
            limited.rlim_cur = bytes;
            setrlimit(RLIMIT_FSIZE, &limited);
        }
        ~FileSizeLimit() {
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, savedHandler);
        }
    };
    TempDir dir;
    const std::string path = dir.file("out.txt");
    writeBytes(path, "old");
    {
        const FileSizeLimit limit(4096);
        expectWriteFails(path, path, std::string(64 * 1024, 'x'));
    }
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"out.txt"});
}

#endif

TEST(WriteFileReplacing, AFailingDeviceIsReported) {
    if (!fs::is_character_file("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    expectWriteFails("/dev/full", "/dev/full");
}

// ---------------------------------------------------------------------------------------------
// Two files written together

TEST(WriteFilesTogether, WritesBothAndLeavesNothingElse) {
    TempDir dir;
    ASSERT_TRUE(writeFilesTogether({dir.file("chart.pdf"), "new chart"},
                                   {dir.file("chart.pdf.cgats"), "t1"}));
    EXPECT_EQ(readBytes(dir.file("chart.pdf")), "new chart");
    EXPECT_EQ(readBytes(dir.file("chart.pdf.cgats")), "t1");
    ASSERT_TRUE(
        writeFilesTogether({dir.file("chart.pdf"), "newer"}, {dir.file("chart.pdf.cgats"), "t2"}));
    EXPECT_EQ(readBytes(dir.file("chart.pdf")), "newer");
    EXPECT_EQ(readBytes(dir.file("chart.pdf.cgats")), "t2");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"chart.pdf", "chart.pdf.cgats"}));
}

// Whatever keeps the second file from being written, neither is: the pair stays as it was.
TEST(WriteFilesTogether, ChecksAndWritesBothBeforePuttingEitherInPlace) {
    struct Case {
        const char* what;
        std::string second;
        const char* wanted;  // in the message
    };
    std::vector<Case> cases = {
        {"a folder", "folder", "Is a directory"},
        {"in a folder that does not exist", "missing/t.cgats", "missing"},
        // Named, for the system's reason differs: "File name too long", or under Wine an I/O error.
        {"a name too long", std::string(300, 't'), "tttttttttt"},
    };
#ifndef _WIN32
    cases.push_back({"a link to the first", "link", "are the same file"});
    cases.push_back({"a hard link to the first", "hard", "are the same file"});
    cases.push_back({"a file nobody may write", "locked", "Permission denied"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeBytes(dir.file("chart.pdf"), "old chart");
        fs::create_directory(dir.path() / "folder");
#ifndef _WIN32
        fs::create_symlink("chart.pdf", dir.path() / "link");
        fs::create_hard_link(dir.path() / "chart.pdf", dir.path() / "hard");
        writeBytes(dir.file("locked"), "old template");
        fs::permissions(dir.path() / "locked", fs::perms::owner_read);
#endif
        const std::set<std::string> before = namesIn(dir.path());
        const Result<void> written =
            writeFilesTogether({dir.file("chart.pdf"), "new chart"}, {dir.file(c.second), "new"});
        ASSERT_FALSE(written);
        EXPECT_NE(written.problem().reason().find(c.wanted), std::string::npos)
            << written.problem().reason();
        EXPECT_EQ(readBytes(dir.file("chart.pdf")), "old chart");
        EXPECT_EQ(namesIn(dir.path()), before);
#ifndef _WIN32
        EXPECT_EQ(readBytes(dir.file("locked")), "old template");
        fs::permissions(dir.path() / "locked", fs::perms::owner_all);
#endif
    }
}

// ---------------------------------------------------------------------------------------------
// Existence

TEST(FileExists, AFileOrALinkToOneExistsAFolderDoesNot) {
    TempDir dir;
    writeBytes(dir.file("file"), "x");
    fs::create_directories(dir.path() / "folder");
#ifndef _WIN32
    fs::create_symlink(dir.path() / "file", dir.path() / "link-to-file");
    fs::create_symlink(dir.path() / "folder", dir.path() / "link-to-folder");
    fs::create_symlink(dir.path() / "gone", dir.path() / "dangling-link");
#endif

    const std::pair<const char*, bool> kCases[] = {
        {"file", true},         {"folder", false},         {"missing", false},
#ifndef _WIN32
        {"link-to-file", true}, {"link-to-folder", false}, {"dangling-link", false},
#endif
    };
    for (const auto& [name, exists] : kCases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fileExists(dir.file(name)), exists);
    }
    EXPECT_FALSE(fileExists(""));
    EXPECT_FALSE(fileExists(dir.file("file/below-a-file")));
}

}  // namespace
}  // namespace quendal
