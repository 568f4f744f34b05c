#pragma once

#include <string>
#include <string_view>

// The system's character set converters: glibc's iconv on POSIX, MultiByteToWideChar and
// WideCharToMultiByte on Windows. Nothing here ever rejects text: what a set cannot map is
// replaced.

namespace quendal {

/// Bytes in the character set `charset` as UTF-8. Each byte the set cannot map becomes U+FFFD;
/// a set the system does not know is read as ASCII.
std::string charsetToUtf8(std::string_view bytes, std::string_view charset);

/// UTF-8 text in the character set `charset`; each character the set lacks becomes '?'. A set
/// the system does not know is written as ASCII.
std::string utf8ToCharset(std::string_view utf8, std::string_view charset);

/// Windows-1252 as Windows reads it: the five bytes the code page leaves undefined (0x81, 0x8D,
/// 0x8F, 0x90, 0x9D) are the C1 controls of the same value, so every byte maps.
std::string windows1252ToUtf8(std::string_view bytes);

/// UTF-7 (RFC 2152) as UTF-8; what is not UTF-7 is replaced.
std::string utf7ToUtf8(std::string_view bytes);

/// Whether every ASCII byte reads as itself in `charset`, as in nearly every set (not in
/// Shift-JIS, where 0x5C is the yen sign).
bool readsAsciiAsItself(std::string_view charset);

/// Whether `charset` names UTF-8, by any of its names (UTF-8, utf8, CP65001).
bool isUtf8Charset(std::string_view charset);

/// Whether `charset` names Windows-1252 (CP1252, windows-1252).
bool isWindows1252Charset(std::string_view charset);

/// The Windows code page of a character set name: UTF-8 and Windows-1252 by any of their names,
/// "CP" and a number, ISO-8859-n; US-ASCII (20127) for any other name, such as the C locale's.
unsigned codePageOfCharset(std::string_view charset);

}  // namespace quendal
