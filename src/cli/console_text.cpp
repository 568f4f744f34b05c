#include "cli/console_text.h"

#include <algorithm>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include "text/utf16.h"
#endif

namespace quendal::cli {
namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How many bytes the UTF-8 sequence that `lead` begins holds (1 for anything else).
std::size_t sequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0) {
        return 4;
    }
    if (byte >= 0xE0) {
        return 3;
    }
    return byte >= 0xC0 ? 2 : 1;
}

#ifdef _WIN32

// The console behind `stream`, or none when it goes to a file or pipe.
HANDLE consoleOf(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0 ? handle : nullptr;
}

// Written in pieces through a fixed buffer: a message that memory ran out must still show.
bool writeToConsole(HANDLE console, std::FILE* stream, std::string_view text) {
    std::fflush(stream);  // what was buffered goes first
    constexpr std::size_t kPieceBytes = 256;
    wchar_t wide[kPieceBytes];  // UTF-8 never takes fewer units than UTF-16
    while (!text.empty()) {
        std::size_t piece = wholeCharacterBytes(text.substr(0, kPieceBytes));
        if (piece == 0) {
            piece = std::min(text.size(), kPieceBytes);  // a broken sequence: shown as U+FFFD
        }
        const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(piece),
                                               wide, static_cast<int>(kPieceBytes));
        DWORD written = 0;
        if (WriteConsoleW(console, wide, static_cast<DWORD>(length), &written, nullptr) == 0) {
            return false;
        }
        text.remove_prefix(piece);
    }
    return true;
}

#endif

}  // namespace

std::size_t wholeCharacterBytes(std::string_view text) {
    std::size_t start = text.size();
    // A sequence is at most four bytes: look back no further for its lead byte.
    for (std::size_t back = 0; back < 4 && start > 0; ++back) {
        --start;
        if (!isContinuationByte(text[start])) {
            return start + sequenceLength(text[start]) > text.size() ? start : text.size();
        }
    }
    return text.size();
}

bool writeConsoleText(std::FILE* stream, std::string_view text) {
#ifdef _WIN32
    if (const HANDLE console = consoleOf(stream)) {
        return writeToConsole(console, stream, text);
    }
#endif
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

#ifdef _WIN32
std::vector<std::string> utf8Arguments(int argc, const wchar_t* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.push_back(utf16ToUtf8(reinterpret_cast<const char16_t*>(argv[i])));
    }
    return arguments;
}
#endif

}  // namespace quendal::cli
