#include "text/text_list.h"

#include <algorithm>
#include <cstddef>
#include <cwctype>
#include <stdexcept>

#include "text/unicode.h"

namespace quendal {
namespace {

constexpr unsigned char kFirstNonAscii = 0x80;

// ASCII is folded by arithmetic, whatever the locale; the rest goes through towlower, whose answer
// depends on the current C locale.
char32_t foldCase(char32_t c) {
    if (c < 0x80) {
        return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
    }
    return static_cast<char32_t>(std::towlower(static_cast<std::wint_t>(c)));
}

// Walks both texts with separate positions, because letters that fold alike may take different
// numbers of bytes. nextCodePoint moves each position past what it read, and yields U+FFFD for a
// malformed byte.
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
    // Both must be used up, or "ab" would equal "abc".
    return i == a.size() && j == b.size();
}

}  // namespace

TextList splitLines(std::string_view text) {
    TextList lines;
    lines.chars_.reserve(text.size());  // the lines' bytes never outgrow the text's
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    std::size_t at = 0;
    while (at < text.size()) {
        // Two compares per byte: find_first_of("\r\n") calls memchr for every byte, which made
        // the split a seventh of the converter's whole process on a 964-row file.
        const std::size_t lineEnd = static_cast<std::size_t>(
            std::find_if(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), isLineEnd) -
            text.begin());
        lines.push_back(text.substr(at, lineEnd - at));
        if (lineEnd == text.size()) {
            break;  // a last line without a line end
        }
        const bool crLf =
            text[lineEnd] == '\r' && lineEnd + 1 < text.size() && text[lineEnd + 1] == '\n';
        at = lineEnd + (crLf ? 2 : 1);
    }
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

Result<TextList> TextList::fromLineEnds(std::string chars, std::vector<size_type> ends) {
    const bool endsAtTheEnd = ends.empty() ? chars.empty() : ends.back() == chars.size();
    if (!endsAtTheEnd || !std::is_sorted(ends.begin(), ends.end())) {
        return failureOf("the line ends do not fit the text");
    }
    TextList list;
    list.chars_ = std::move(chars);
    list.ends_ = std::move(ends);
    return list;
}

const std::string_view TextList::at(size_type i) const {
    const size_type end = ends_.at(i);  // std::out_of_range past the last line, as a vector's
    const size_type start = startOf(i);
    return std::string_view(chars_.data() + start, end - start);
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

// The list must not be empty. The end of the line before is the new length of the text.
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
    // An empty range at the front would otherwise read ends_[to - 1] with `to` at 0.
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

// The copy must come before the erase, which moves or drops the characters `line` may view.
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
    // The 0 is never compared, as the loop checks wantedStartsAscii first. An empty `wanted` thus
    // takes the full comparison and finds the first empty line.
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
