#include "text/text_list.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cwctype>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/unicode.h"

namespace quendal {
namespace {

constexpr unsigned char kFirstNonAscii = 0x80;

char32_t foldCase(char32_t c) {
    if (c < 0x80) {
        return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
    }
    return static_cast<char32_t>(std::towlower(static_cast<std::wint_t>(c)));
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto byteA = static_cast<unsigned char>(a[i]);
        const auto byteB = static_cast<unsigned char>(b[j]);
        if (byteA < kFirstNonAscii && byteB < kFirstNonAscii) {
            // ASCII on both sides, as nearly always: no decoding needed.
            if (foldCase(byteA) != foldCase(byteB)) {
                return false;
            }
            ++i;
            ++j;
            continue;
        }
        if (foldCase(nextCodePoint(a, i)) != foldCase(nextCodePoint(b, j))) {
            return false;
        }
    }
    return i == a.size() && j == b.size();
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Copies the bytes from `in` up to the first line end (or `end`) to `out`, and moves both past
// them. Where SSE2 is at hand, sixteen bytes are looked at and copied at once (a density file's
// lines are about 33 bytes long); a block is copied whole, so up to 15 bytes more than the line
// are written, never more than remain from `in` to `end`.
void copyToLineEnd(const char*& in, const char* end, char*& out) {
#if defined(__SSE2__)
    constexpr std::ptrdiff_t kBlockBytes = sizeof(__m128i);
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (end - in >= kBlockBytes) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
        const auto lineEnds = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf))));
        if (lineEnds != 0) {
            const int before = std::countr_zero(lineEnds);
            in += before;
            out += before;
            return;
        }
        in += kBlockBytes;
        out += kBlockBytes;
    }
#endif
    while (in != end && !isLineEnd(*in)) {
        *out++ = *in++;
    }
}

}  // namespace

TextList splitLines(std::string_view text) {
    TextList lines;
    // The line count is a guess that fits most files.
    constexpr std::size_t kTypicalLineLength = 32;
    lines.ends_.reserve(text.size() / kTypicalLineLength + 1);
    // The characters never outgrow the text, so copying blocks wider than a line stays inside.
    lines.chars_.resize(text.size());
    char* const first = lines.chars_.data();
    char* out = first;
    const char* in = text.data();
    const char* const end = in + text.size();
    while (in != end) {
        copyToLineEnd(in, end, out);
        lines.ends_.push_back(static_cast<std::size_t>(out - first));
        if (in == end) {
            break;  // a last line without a line end
        }
        const bool crLf = in[0] == '\r' && end - in > 1 && in[1] == '\n';
        in += crLf ? 2 : 1;
    }
    lines.chars_.resize(static_cast<std::size_t>(out - first));
    return lines;
}

TextList::TextList(std::initializer_list<std::string_view> lines) {
    size_type chars = 0;
    for (const std::string_view line : lines) {
        chars += line.size();
    }
    reserve(lines.size(), chars);
    for (const std::string_view line : lines) {
        push_back(line);
    }
}

TextList TextList::fromLineEnds(std::string chars, std::vector<size_type> ends) {
    const bool endsAtTheEnd = ends.empty() ? chars.empty() : ends.back() == chars.size();
    if (!endsAtTheEnd || !std::is_sorted(ends.begin(), ends.end())) {
        throw std::invalid_argument("TextList::fromLineEnds: line ends do not fit the text");
    }
    TextList list;
    list.chars_ = std::move(chars);
    list.ends_ = std::move(ends);
    return list;
}

const std::string_view TextList::at(size_type i) const {
    if (i >= size()) {
        throw std::out_of_range("TextList::at: no line " + std::to_string(i));
    }
    return (*this)[i];
}

void TextList::reserve(size_type lines, size_type chars) {
    ends_.reserve(lines);
    chars_.reserve(chars);
}

void TextList::clear() {
    ends_.clear();
    chars_.clear();
}

void TextList::push_back(std::string_view line) {
    chars_ += line;  // std::string::append copes with `line` viewing chars_ itself
    ends_.push_back(chars_.size());
}

std::string_view TextList::emplace_back(std::string_view line) {
    push_back(line);
    return back();
}

void TextList::pop_back() {
    ends_.pop_back();
    chars_.resize(ends_.empty() ? 0 : ends_.back());
}

TextList::const_iterator TextList::erase(const_iterator position) {
    return erase(position, position + 1);
}

TextList::const_iterator TextList::erase(const_iterator first, const_iterator last) {
    const size_type from = first.index();
    const size_type to = last.index();
    if (from == to) {
        return {this, from};
    }
    const size_type start = startOf(from);
    const size_type removed = ends_[to - 1] - start;
    chars_.erase(start, removed);
    ends_.erase(ends_.begin() + static_cast<difference_type>(from),
                ends_.begin() + static_cast<difference_type>(to));
    for (size_type i = from; i < ends_.size(); ++i) {
        ends_[i] -= removed;
    }
    return {this, from};
}

TextList::const_iterator TextList::insert(const_iterator position, std::string_view line) {
    const size_type at = position.index();
    const size_type start = startOf(at);
    chars_.insert(start, std::string(line));  // `line` may view this list's own characters
    ends_.insert(ends_.begin() + static_cast<difference_type>(at), start + line.size());
    for (size_type i = at + 1; i < ends_.size(); ++i) {
        ends_[i] += line.size();
    }
    return {this, at};
}

void TextList::replace(size_type i, std::string_view line) {
    const std::string kept(line);  // `line` may view this list's own characters
    erase(const_iterator(this, i));
    insert(const_iterator(this, i), kept);
}

void TextList::resize(size_type count) {
    if (count < size()) {
        erase(const_iterator(this, count), end());
    }
    while (size() < count) {
        push_back({});
    }
}

int indexOfLine(const TextList& lines, std::string_view wanted) {
    // Nearly every line is ruled out by its first byte alone: when both first bytes are ASCII
    // and differ even when folded. (A letter from 0x80 on may fold to ASCII, so it is compared
    // in full.)
    const bool wantedStartsAscii =
        !wanted.empty() && static_cast<unsigned char>(wanted.front()) < kFirstNonAscii;
    const char32_t wantedFirst =
        wantedStartsAscii ? foldCase(static_cast<unsigned char>(wanted.front())) : 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (wantedStartsAscii && !line.empty()) {
            const auto first = static_cast<unsigned char>(line.front());
            if (first < kFirstNonAscii && foldCase(first) != wantedFirst) {
                continue;
            }
        }
        if (equalIgnoringCase(line, wanted)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace quendal
