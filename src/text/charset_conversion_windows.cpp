#ifdef _WIN32

#include <windows.h>

#include <climits>
#include <string_view>

#include "text/charset_conversion.h"

namespace quendal {
namespace {

constexpr UINT kCodePageUsAscii = 20127;
constexpr wchar_t kReplacementCharacter = 0xFFFD;

// The system's converters take an int length: a longer text goes in pieces, each cut after a
// line feed, which is part of no other character in any code page and ends a UTF-7 run; a text
// without one is cut at the length (not within a surrogate pair).
constexpr std::size_t kMostAtOnce = INT_MAX / 4;

template <typename Char>
std::basic_string_view<Char> nextPiece(std::basic_string_view<Char>& text) {
    std::size_t end = text.size();
    if (end > kMostAtOnce) {
        const std::size_t lineFeed = text.rfind(Char('\n'), kMostAtOnce - 1);
        end = lineFeed != std::basic_string_view<Char>::npos ? lineFeed + 1 : kMostAtOnce;
        if constexpr (sizeof(Char) == sizeof(wchar_t)) {
            end -= IS_HIGH_SURROGATE(text[end - 1]) ? 1 : 0;
        }
    }
    const std::basic_string_view<Char> piece = text.substr(0, end);
    text.remove_prefix(end);
    return piece;
}

// A code page this system lacks is taken as US-ASCII.
UINT usableCodePage(std::string_view charset) {
    const UINT codePage = codePageOfCharset(charset);
    return IsValidCodePage(codePage) != 0 ? codePage : kCodePageUsAscii;
}

// `bytes` in `codePage` as UTF-16; false where `flags` ask for exactness and a byte does not map.
bool wideOf(std::string_view bytes, UINT codePage, DWORD flags, std::wstring& wide) {
    wide.clear();
    while (!bytes.empty()) {
        const std::string_view piece = nextPiece(bytes);
        const int size = static_cast<int>(piece.size());
        const int units = MultiByteToWideChar(codePage, flags, piece.data(), size, nullptr, 0);
        if (units <= 0) {
            return false;
        }
        const std::size_t at = wide.size();
        wide.resize(at + static_cast<std::size_t>(units));
        if (MultiByteToWideChar(codePage, flags, piece.data(), size, wide.data() + at, units) !=
            units) {
            return false;
        }
    }
    return true;
}

// Character by character, so that only the bytes that do not map are replaced: one byte, or
// the lead and trail byte of a double-byte code page.
std::wstring wideReplacing(std::string_view bytes, UINT codePage) {
    std::wstring wide;
    std::wstring piece;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const bool lead = IsDBCSLeadByteEx(codePage, static_cast<BYTE>(bytes[pos])) != 0;
        const std::size_t length = lead && pos + 1 < bytes.size() ? 2 : 1;
        if (wideOf(bytes.substr(pos, length), codePage, MB_ERR_INVALID_CHARS, piece)) {
            wide += piece;
            pos += length;
        } else {
            wide.push_back(kReplacementCharacter);
            ++pos;
        }
    }
    return wide;
}

std::string narrowOf(std::wstring_view wide, UINT codePage, DWORD flags, const char* missing) {
    std::string narrow;
    while (!wide.empty()) {
        const std::wstring_view piece = nextPiece(wide);
        const int size = static_cast<int>(piece.size());
        const int bytes =
            WideCharToMultiByte(codePage, flags, piece.data(), size, nullptr, 0, missing, nullptr);
        if (bytes <= 0) {
            continue;
        }
        const std::size_t at = narrow.size();
        narrow.resize(at + static_cast<std::size_t>(bytes));
        WideCharToMultiByte(codePage, flags, piece.data(), size, narrow.data() + at, bytes, missing,
                            nullptr);
    }
    return narrow;
}

// Unpaired surrogates become U+FFFD.
std::string utf8Of(std::wstring_view wide) {
    return narrowOf(wide, CP_UTF8, 0, nullptr);
}

// No best fit: a character the code page lacks is a question mark, never a look-alike.
std::string narrowInCodePage(std::wstring_view wide, UINT codePage) {
    return narrowOf(wide, codePage, WC_NO_BEST_FIT_CHARS, "?");
}

// Windows' US-ASCII strips the high bit, so that 'é' would read as 'i': a byte above 0x7F is
// no ASCII and is replaced, as everywhere else.
std::wstring wideOfAscii(std::string_view bytes) {
    std::wstring wide;
    wide.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        wide.push_back(byte < 0x80 ? static_cast<wchar_t>(byte) : kReplacementCharacter);
    }
    return wide;
}

std::string toUtf8(std::string_view bytes, UINT codePage) {
    if (codePage == kCodePageUsAscii) {
        return utf8Of(wideOfAscii(bytes));
    }
    std::wstring wide;
    if (!wideOf(bytes, codePage, MB_ERR_INVALID_CHARS, wide)) {
        wide = wideReplacing(bytes, codePage);
    }
    return utf8Of(wide);
}

}  // namespace

std::string charsetToUtf8(std::string_view bytes, std::string_view charset) {
    return toUtf8(bytes, usableCodePage(charset));
}

std::string utf8ToCharset(std::string_view utf8, std::string_view charset) {
    const UINT codePage = usableCodePage(charset);
    if (codePage == CP_UTF8) {
        return std::string(utf8);
    }
    std::wstring wide;
    wideOf(utf8, CP_UTF8, 0, wide);  // malformed UTF-8 becomes U+FFFD
    // No code page holds a character beyond the first plane; Windows would write one mark for
    // each half of its surrogate pair, where a character the set lacks is one mark.
    std::string narrow;
    std::size_t runStart = 0;
    for (std::size_t i = 0; i + 1 < wide.size(); ++i) {
        if (IS_HIGH_SURROGATE(wide[i]) && IS_LOW_SURROGATE(wide[i + 1])) {
            narrow +=
                narrowInCodePage(std::wstring_view(wide).substr(runStart, i - runStart), codePage);
            narrow.push_back('?');
            runStart = i + 2;
            ++i;
        }
    }
    return narrow + narrowInCodePage(std::wstring_view(wide).substr(runStart), codePage);
}

std::string windows1252ToUtf8(std::string_view bytes) {
    return toUtf8(bytes, codePageOfCharset("CP1252"));
}

std::string utf7ToUtf8(std::string_view bytes) {
    std::wstring wide;
    wideOf(bytes, CP_UTF7, 0, wide);  // UTF-7 takes no flags
    return utf8Of(wide);
}

}  // namespace quendal

#endif
