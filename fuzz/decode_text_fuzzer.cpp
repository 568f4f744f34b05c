// Density file bytes to lines: every byte-order mark, chosen encoding and ANSI character set.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "text/text_encoding.h"
#include "text/text_file.h"
#include "text/unicode.h"

namespace {

using quendal::fuzz::Input;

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
    const char* charset = fuzz::ansiCharset(input.selector);

    std::string text;
    try {
        text = decodeText(input.bytes, chosen, charset);
    } catch (const TextDecodeError&) {
        // Only UTF-8 that must be exact may be refused: after its mark, or chosen without a mark.
        const bool exactUtf8 = input.bytes.starts_with("\xEF\xBB\xBF") ||
                               (!startsWithAnyMark(input.bytes) && chosen == TextEncoding::Utf8);
        QUENDAL_FUZZ_CHECK(exactUtf8);
        QUENDAL_FUZZ_CHECK(
            !isValidUtf8(input.bytes.substr(input.bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0)));
        return 0;
    }
    QUENDAL_FUZZ_CHECK(isValidUtf8(text));
    if (input.bytes.starts_with("\xEF\xBB\xBF")) {
        QUENDAL_FUZZ_CHECK(text == input.bytes.substr(3));  // exact UTF-8 is taken as it is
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
    QUENDAL_FUZZ_CHECK(splitLines(decodeText(textFileBytes(lines, utf8), std::nullopt, "UTF-8")) ==
                       lines);

    // Latin-1 maps every byte, so its text encodes back to the very bytes.
    if (!chosen && !startsWithAnyMark(input.bytes) &&
        charsetKindOf(charset) == CharsetKind::Latin1) {
        QUENDAL_FUZZ_CHECK(encodeText(text, charset) == input.bytes);
    }
    return 0;
}
