/*
 * Replaces each wildcard argument with the files it matches on Windows and hands every argument on
 * as written elsewhere. An input is cut after its last separator: the part behind the cut is
 * searched for * or ?, and the part before it goes back in front of each match, as the search
 * returns bare names.
 */
#include "cli/argument_wildcards.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "text/native_path.h"

#ifdef _WIN32
#include <windows.h>

#include "text/utf16.h"
#endif

namespace quendal::cli {
namespace {

// Where the file name part of `input` begins: after its folder or drive.
std::size_t nameStart(std::string_view input) {
    // For C:\data\a*.txt the last separator is at 7, so the name starts at 8; for C:a*.txt it
    // starts at 2.
    const std::size_t last = input.find_last_of("\\/:");
    return last == std::string_view::npos ? 0 : last + 1;
}

#ifdef _WIN32

// The files `pattern` matches, with `folder` before each name; none when it matches none.
std::vector<std::string> filesMatching(const std::string& pattern, const std::string& folder) {
    // The key stands first so that the sort goes by it; the path only settles equal keys.
    std::vector<std::pair<std::string, std::string>> found;  // key, path
    WIN32_FIND_DATAW data;
    const HANDLE find = FindFirstFileExW(nativePath(pattern).c_str(), FindExInfoBasic, &data,
                                         FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE) {
        return {};
    }
    do {
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            std::string name = utf16ToUtf8(reinterpret_cast<const char16_t*>(data.cFileName));
            found.emplace_back(fileSystemKey(name), folder + name);
        }
    } while (FindNextFileW(find, &data) != 0);
    FindClose(find);
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    paths.reserve(found.size());
    for (auto& [key, path] : found) {
        paths.push_back(std::move(path));
    }
    return paths;
}

#else

// POSIX shells expand wildcards before the program starts.
std::vector<std::string> filesMatching(const std::string&, const std::string&) {
    return {};
}

#endif

}  // namespace

std::vector<std::string> expandWildcards(const std::vector<std::string>& inputs) {
    std::vector<std::string> expanded;
    expanded.reserve(inputs.size());
    for (const std::string& input : inputs) {
        const std::size_t start = nameStart(input);
        // The search starts at the name, so a wildcard in the folder part alone leaves the input
        // as it is.
        if (input.find_first_of("*?", start) == std::string::npos) {
            expanded.push_back(input);
            continue;
        }
        std::vector<std::string> matches = filesMatching(input, input.substr(0, start));
        // An empty list also stands for a search that could not start.
        if (matches.empty()) {
            expanded.push_back(input);
        }
        std::move(matches.begin(), matches.end(), std::back_inserter(expanded));
    }
    return expanded;
}

}  // namespace quendal::cli
