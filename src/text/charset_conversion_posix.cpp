#ifndef _WIN32

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "text/charset_conversion.h"
#include "text/unicode.h"

namespace quendal {
namespace {

constexpr const char* kUtf8 = "UTF-8";
constexpr const char* kAscii = "ASCII";

// The bytes Windows-1252 leaves undefined; Windows reads and writes each as the C1 control of
// the same value, which glibc's CP1252 does not.
constexpr std::array<char32_t, 5> kWindows1252Undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

// One iconv conversion, closed when it goes out of scope.
class Iconv {
  public:
    // A set iconv does not know is taken as ASCII.
    Iconv(const std::string& to, const std::string& from)
        : cd_(iconv_open(to.c_str(), from.c_str())) {
        if (!valid()) {
            cd_ = iconv_open(to == kUtf8 ? kUtf8 : kAscii, from == kUtf8 ? kUtf8 : kAscii);
        }
    }
    ~Iconv() {
        if (valid()) {
            iconv_close(cd_);
        }
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Appends the conversion of `in` to `out` up to the first sequence that cannot be
    // converted, or to the end; returns how many bytes of `in` it took.
    std::size_t convert(std::string_view in, std::string& out) {
        char* inAt = const_cast<char*>(in.data());  // iconv takes char**, never writes
        std::size_t inLeft = in.size();
        for (;;) {
            const std::size_t room = 2 * inLeft + 16;
            const std::size_t used = out.size();
            out.resize(used + room);
            char* outAt = out.data() + used;
            std::size_t outLeft = room;
            const std::size_t result = iconv(cd_, &inAt, &inLeft, &outAt, &outLeft);
            const int error = errno;
            out.resize(out.size() - outLeft);
            if (result != static_cast<std::size_t>(-1) || error != E2BIG) {
                return in.size() - inLeft;
            }
        }
    }

    // Puts the conversion back in its initial state, writing what a stateful set needs to get
    // there (the end of a shifted run).
    void reset(std::string& out) {
        constexpr std::size_t kRoom = 16;
        const std::size_t used = out.size();
        out.resize(used + kRoom);
        char* outAt = out.data() + used;
        std::size_t outLeft = kRoom;
        iconv(cd_, nullptr, nullptr, &outAt, &outLeft);
        out.resize(out.size() - outLeft);
    }

  private:
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    iconv_t cd_;
};

// Converts all of `in`: where iconv stops, `replace` appends what stands for the sequence there
// and returns how many bytes it covers (at least one), and conversion goes on after it, from
// the initial state: a stateful set (UTF-7) would otherwise keep what it held and refuse every
// byte after.
template <typename Replace>
std::string convertReplacing(Iconv& converter, std::string_view in, Replace replace) {
    std::string out;
    out.reserve(in.size());
    std::size_t pos = 0;
    while (pos < in.size()) {
        pos += converter.convert(in.substr(pos), out);
        if (pos < in.size()) {
            pos += replace(in.substr(pos), out);
            converter.reset(out);
        }
    }
    converter.reset(out);
    return out;
}

std::size_t replaceOneByte(std::string_view /*unmapped*/, std::string& out) {
    appendUtf8(out, kReplacementCharacter);
    return 1;
}

std::string toUtf8Replacing(std::string_view bytes, const std::string& charset) {
    Iconv converter(kUtf8, charset);
    return convertReplacing(converter, bytes, replaceOneByte);
}

bool isWindows1252Undefined(char32_t c) {
    return std::find(kWindows1252Undefined.begin(), kWindows1252Undefined.end(), c) !=
           kWindows1252Undefined.end();
}

}  // namespace

std::string charsetToUtf8(std::string_view bytes, std::string_view charset) {
    return toUtf8Replacing(bytes, std::string(charset));
}

std::string utf8ToCharset(std::string_view utf8, std::string_view charset) {
    Iconv converter(std::string(charset), kUtf8);
    const bool windows1252 = isWindows1252Charset(charset);
    return convertReplacing(converter, utf8, [&](std::string_view unmapped, std::string& out) {
        std::size_t length = 0;
        const char32_t c = nextCodePoint(unmapped, length);
        if (windows1252 && isWindows1252Undefined(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            converter.convert("?", out);  // through the converter: a stateful set may shift
        }
        return length;
    });
}

std::string windows1252ToUtf8(std::string_view bytes) {
    Iconv converter(kUtf8, "CP1252");
    return convertReplacing(converter, bytes, [](std::string_view unmapped, std::string& out) {
        appendUtf8(out, static_cast<unsigned char>(unmapped.front()));
        return std::size_t{1};
    });
}

std::string utf7ToUtf8(std::string_view bytes) {
    return toUtf8Replacing(bytes, "UTF-7");
}

}  // namespace quendal

#endif
