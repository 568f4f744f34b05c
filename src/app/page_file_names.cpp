/*
 * Works out the file name a curves page gets and words the refusal of a name that cannot be used.
 * A typed name is first tested for a page format, then for some other extension, and only a name
 * with neither is given the chosen one. The suggested name is cut from the density file's name by
 * the same extension rule. Both refusal texts list the formats through namesOf, so they agree in
 * order.
 */
#include "app/page_file_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "text/ascii_case.h"
#include "text/native_path.h"

namespace quendal {
namespace {

constexpr std::string_view kDensityEnding = ".den.txt";
constexpr std::string_view kPageNameEnding = "_curves.";
constexpr std::size_t kLongestExtension = 5;
// The order every message names the types in.
constexpr std::array kAllFormats{PageFormat::Png, PageFormat::Pdf, PageFormat::Svg};

// The cast keeps a negative char from being undefined in isalpha; the 0x80 bound shuts out bytes
// that some locales count as letters.
bool isAsciiLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80;
}

bool isAsciiLetterOrDigit(char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9');
}

std::string fileNameOf(const std::string& path) {
    return pathText(nativePath(path).filename());
}

// The length of the extension `name` ends in, its dot included; 0 when it has none.
std::size_t extensionLength(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return 0;
    }
    const std::string_view extension = name.substr(dot + 1);
    // The length includes the dot: "page.jpg" gives 4, while "page.backup" gives 0, its six
    // letters being over the limit. The empty test guards front() when the name ends in a dot.
    const bool shaped = !extension.empty() && extension.size() <= kLongestExtension &&
                        isAsciiLetter(extension.front()) &&
                        std::ranges::all_of(extension, isAsciiLetterOrDigit);
    return shaped ? extension.size() + 1 : 0;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() &&
           sameLetters(text.substr(text.size() - ending.size()), ending);
}

// "PNG, PDF or SVG", or as extensions ".png, .pdf or .svg": the writable ones, in one order.
std::string namesOf(std::span<const PageFormat> writable, bool asExtensions) {
    std::string names;
    std::size_t named = 0;
    // Counted ahead so that the loop knows which name is last: three read "PNG, PDF or SVG", two
    // "PNG or SVG". Counting over kAllFormats keeps a format repeated in `writable` from upsetting
    // this.
    const std::size_t count =
        static_cast<std::size_t>(std::ranges::count_if(kAllFormats, [&](PageFormat f) {
            return std::ranges::find(writable, f) != writable.end();
        }));
    for (const PageFormat format : kAllFormats) {
        if (std::ranges::find(writable, format) == writable.end()) {
            continue;
        }
        ++named;
        names += named == 1 ? "" : named == count ? " or " : ", ";
        std::string name(pageExtension(format));
        if (asExtensions) {
            name.insert(0, ".");
        } else {
            std::ranges::transform(name, name.begin(), [](char c) {
                return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            });
        }
        names += name;
    }
    return names;
}

}  // namespace

std::string_view pageExtension(PageFormat format) {
    switch (format) {
        case PageFormat::Pdf:
            return "pdf";
        case PageFormat::Svg:
            return "svg";
        case PageFormat::Png:
            return "png";
    }
    // Reached only by a value outside the enumerators.
    return "pdf";
}

std::optional<std::string> pageFileName(const std::string& name, PageFormat chosen) {
    // Must precede the extension test below, which would refuse ".pdf" like any foreign extension.
    if (pageFormatOf(name)) {
        return name;
    }
    // Only the last path component is examined, so a dot in a folder name, as in
    // "proofs.old/page", does not cause a refusal.
    if (extensionLength(fileNameOf(name)) > 0) {
        return std::nullopt;
    }
    return name + "." + std::string(pageExtension(chosen));
}

std::string suggestedPageName(const std::string& densityPath, PageFormat format) {
    std::filesystem::path density = nativePath(densityPath);
    std::string stem = pathText(density.filename());
    // Tested before the general rule, which would take only ".txt" off "ramps.den.txt" and leave
    // "ramps.den".
    if (endsWithIgnoringCase(stem, kDensityEnding)) {
        stem.resize(stem.size() - kDensityEnding.size());
    } else {
        stem.resize(stem.size() - extensionLength(stem));
    }
    const std::string name =
        stem + std::string(kPageNameEnding) + std::string(pageExtension(format));
    // In the folder as written: its separators stay the user's.
    return pathText(density.replace_filename(nativePath(name)));
}

std::string pageTypeRefusal(std::span<const PageFormat> writable) {
    const bool every = std::ranges::all_of(kAllFormats, [&](PageFormat f) {
        return std::ranges::find(writable, f) != writable.end();
    });
    return "The curves page can be written as " + namesOf(writable, false) + " only" +
           (every ? "" : " in this build") + ".";
}

std::string pageTypeRefusalReason(std::string_view name, std::span<const PageFormat> writable) {
    return std::string(name) + ": end the name with " + namesOf(writable, true) +
           ", or with no extension to take the chosen file type's";
}

}  // namespace quendal
