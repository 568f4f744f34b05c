#pragma once

#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "text/problem.h"

namespace quendal {

/// Lines of text, each in UTF-8 and without its line end. All lines share one character buffer
/// (plus one offset per line), so a file of a thousand lines costs two allocations, not a
/// thousand. Reads like a vector of strings whose elements are views: a view stays valid until
/// the list is next changed.
class TextList {
  public:
    using value_type = std::string_view;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = std::string_view;
    using const_reference = std::string_view;

    /// Walks the lines in order; yields each as a view.
    class const_iterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using reference = std::string_view;
        using pointer = void;

        const_iterator() = default;
        const_iterator(const TextList* list, size_type index) : list_(list), index_(index) {}

        const std::string_view operator*() const { return (*list_)[index_]; }
        const std::string_view operator[](difference_type n) const { return *(*this + n); }
        const_iterator& operator++() { return *this += 1; }
        const_iterator operator++(int) {
            const const_iterator before = *this;
            ++*this;
            return before;
        }
        const_iterator& operator--() { return *this -= 1; }
        const_iterator operator--(int) {
            const const_iterator before = *this;
            --*this;
            return before;
        }
        const_iterator& operator+=(difference_type n) {
            index_ = static_cast<size_type>(static_cast<difference_type>(index_) + n);
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.index_ == b.index_;
        }
        friend std::strong_ordering operator<=>(const const_iterator& a, const const_iterator& b) {
            return a.index_ <=> b.index_;
        }

        size_type index() const { return index_; }

      private:
        const TextList* list_ = nullptr;
        size_type index_ = 0;
    };
    using iterator = const_iterator;

    TextList() = default;
    TextList(std::initializer_list<std::string_view> lines);
    // Not for two character pointers, which are iterators too: TextList("a", "b") would read
    // from one to the other; braces give the list of two lines.
    template <std::input_iterator It>
    requires(!std::is_convertible_v<It, std::string_view>) TextList(It first, It last) {
        for (; first != last; ++first) {
            push_back(*first);
        }
    }

    size_type size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    // Lines come out const, so that assigning to one (which would change nothing) does not
    // compile: `replace` changes a line.
    // Unchecked, as a vector's: every line is read through it, and at() checks.
    const std::string_view operator[](size_type i) const {
        const size_type start = startOf(i);
        return std::string_view(chars_.data() + start, ends_[i] - start);
    }
    /// The line at `i`; past the end, std::out_of_range as a vector's at() raises it.
    const std::string_view at(size_type i) const;
    const std::string_view front() const { return (*this)[0]; }
    const std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    /// The lines that `chars` holds one after another, each ending where `ends` says (offsets
    /// into `chars`, none smaller than the one before, the last at its end): for text built in
    /// one piece. A problem for offsets that do not fit.
    static Result<TextList> fromLineEnds(std::string chars, std::vector<size_type> ends);

    /// Makes room for `lines` lines of `chars` characters in all, so filling it allocates once.
    void reserve(size_type lines, size_type chars = 0);
    void clear();
    void push_back(std::string_view line);
    /// Adds `line` and returns it, as it is now kept.
    std::string_view emplace_back(std::string_view line = {});
    void pop_back();
    const_iterator erase(const_iterator position);
    const_iterator erase(const_iterator first, const_iterator last);
    const_iterator insert(const_iterator position, std::string_view line);
    template <std::input_iterator It>
    requires(!std::is_convertible_v<It, std::string_view>) const_iterator
        insert(const_iterator position, It first, It last) {
        size_type at = position.index();
        for (; first != last; ++first) {
            insert(const_iterator(this, at++), *first);
        }
        return {this, position.index()};
    }
    /// Puts `line` in place of line `i`.
    void replace(size_type i, std::string_view line);
    /// Drops the lines past `count`, or adds empty lines up to it.
    void resize(size_type count);

    friend TextList splitLines(std::string_view text);
    friend bool operator==(const TextList& a, const TextList& b) {
        return a.ends_ == b.ends_ && a.chars_ == b.chars_;
    }

  private:
    size_type startOf(size_type i) const { return i == 0 ? 0 : ends_[i - 1]; }

    std::string chars_;            // every line, one after another, without line ends
    std::vector<size_type> ends_;  // where each line ends in chars_
};

/// Cuts text into lines: CR, LF and CR LF each end a line (LF CR ends two). A final line end
/// adds no empty line.
TextList splitLines(std::string_view text);

/// Index of the first line that equals `wanted` whole, ignoring letter case, or -1.
int indexOfLine(const TextList& lines, std::string_view wanted);

}  // namespace quendal
