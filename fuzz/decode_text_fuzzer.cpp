// Density file bytes to lines: every byte-order mark, chosen encoding and ANSI character set.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "text/charset_conversion.h"
#include "text/text_encoding.h"
#include "text/text_file.h"
#include "text/unicode.h"

namespace {

using quendal::fuzz::Input;

// Selector bit 5 swaps the usual ANSI sets (fuzz_support.h) for sets of other kinds: double-byte,
// another single-byte, and one that does not read ASCII as itself (on POSIX).
const char* charsetOf(std::uint8_t selector) {
    constexpr const char* kOtherCharsets[] = {"CP932", "ISO-8859-2", "CP1251", "SHIFT_JIS"};
    return (selector & 0x20) != 0 ? kOtherCharsets[(selector >> 3) & 0x03]
                                  : quendal::fuzz::ansiCharset(selector);
}

// Single-byte sets whose mapped bytes all encode back to themselves.
bool isReversibleSingleByteSet(std::string_view charset) {
    return charset == "ISO-8859-1" || charset == "CP1252" || charset == "ISO-8859-2" ||
           charset == "CP1251";
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        quendal::nextCodePoint(text, pos);
    }
    return count;
}

bool startsWithAnyMark(std::string_view bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
           bytes.starts_with("\xFE\xFF");
}

std::string withoutLineEnds(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c != '\r' && c != '\n') {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendal;
    const Input input = fuzz::splitInput(data, size);
    const std::optional<TextEncoding> chosen = fuzz::chosenEncoding(input.selector);
    const char* charset = charsetOf(input.selector);

    const Result<std::string> decoded = decodeText(input.bytes, chosen, charset);
    if (!decoded) {
        // Only UTF-8 that must be exact may be refused: after its mark, or chosen without a mark.
        const bool exactUtf8 = input.bytes.starts_with("\xEF\xBB\xBF") ||
                               (!startsWithAnyMark(input.bytes) && chosen == TextEncoding::Utf8);
        QUENDAL_FUZZ_CHECK(exactUtf8);
        QUENDAL_FUZZ_CHECK(
            !isValidUtf8(input.bytes.substr(input.bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0)));
        QUENDAL_FUZZ_CHECK(decoded.problem().first().style == BoxStyle::Unexpected);
        return 0;
    }
    const std::string& text = *decoded;
    QUENDAL_FUZZ_CHECK(isValidUtf8(text));
    if (input.bytes.starts_with("\xEF\xBB\xBF")) {
        QUENDAL_FUZZ_CHECK(text == input.bytes.substr(3));  // exact UTF-8 is taken as it is
    }
    if (decodesToItself(input.bytes, chosen, charset)) {
        QUENDAL_FUZZ_CHECK(text == input.bytes);  // the loader's fast path skips decoding
    }

    const TextList lines = splitLines(text);
    std::string joined;
    for (const std::string_view line : lines) {
        QUENDAL_FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
        joined += line;
    }
    QUENDAL_FUZZ_CHECK(joined == withoutLineEnds(text));
    QUENDAL_FUZZ_CHECK(lines.size() <= text.size());

    // Saved under a UTF-8 locale, the lines load back unchanged.
    LocaleSettings utf8;
    utf8.charset = "UTF-8";
    const Result<std::string> saved = decodeText(textFileBytes(lines, utf8), std::nullopt, "UTF-8");
    QUENDAL_FUZZ_CHECK(saved.ok() && splitLines(*saved) == lines);

    if (chosen || startsWithAnyMark(input.bytes)) {
        return 0;
    }
    // Under UTF-8, text that is not UTF-8 is Windows-1252, where every byte is one character.
    if (isUtf8Charset(charset)) {
        QUENDAL_FUZZ_CHECK(isValidUtf8(input.bytes) ? text == input.bytes
                                                    : codePointCount(text) == input.bytes.size());
        QUENDAL_FUZZ_CHECK(isValidUtf8(input.bytes) ||
                           utf8ToCharset(text, "CP1252") == input.bytes);
    }
    // Under any other set, valid UTF-8 beyond ASCII is UTF-8, as a file Notepad saved.
    const bool utf8Sequences = !isAscii(input.bytes) && isValidUtf8(input.bytes);
    if (utf8Sequences) {
        QUENDAL_FUZZ_CHECK(text == input.bytes);
        return 0;
    }
    // Where a single-byte set mapped every byte, its text encodes back to the very bytes.
    if (isReversibleSingleByteSet(charset) && text.find("\uFFFD") == std::string::npos) {
        QUENDAL_FUZZ_CHECK(codePointCount(text) == input.bytes.size());
        QUENDAL_FUZZ_CHECK(encodeText(text, charset) == input.bytes);
    }
    return 0;
}
