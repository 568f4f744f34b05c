#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace quendal::cli {

/// The positional arguments of a command line in their order, held as pointers to the arguments
/// themselves rather than as copies: a batch may name thousands of files.
class Positionals {
  public:
    Positionals() = default;
    Positionals(Positionals&&) = default;
    Positionals& operator=(Positionals&&) = default;
    // A copy would point into the original's copies_.
    Positionals(const Positionals&) = delete;
    Positionals& operator=(const Positionals&) = delete;

    void reserve(std::size_t count) { views_.reserve(count); }
    void add(const char* argument) { views_.push_back(argument); }
    /// A positional that is no argument of its own ("-1" from the bundle "-h1").
    void addCopy(std::string text);

    std::size_t size() const { return views_.size(); }
    bool empty() const { return views_.empty(); }
    const char* operator[](std::size_t index) const { return views_[index]; }
    auto begin() const { return views_.begin(); }
    auto end() const { return views_.end(); }

  private:
    std::vector<const char*> views_;
    std::deque<std::string> copies_;  // a deque never moves what it holds
};

/// A command line split for CLI11, so that it parses the options without copying every input.
struct SplitArguments {
    /// The program name, every option with its values and every "--" in their order, and the
    /// first positional argument: the options come out as they would from the whole line, and a
    /// required positional, usage errors and help behave as they would.
    std::vector<const char*> forParser;
    /// Every positional argument, as CLI11 would have read them from the whole line.
    Positionals positionals;
};

/// Splits `argv` the way `app` reads it (CLI11 2.x): which arguments are options, which are an
/// option's values (the arguments after one that takes a value, whatever they look like), and
/// which are positional (all after "--"). Options are those declared on `app`; an option with a
/// variable number of values is refused with std::logic_error, since where its values end
/// would depend on the positionals left out.
SplitArguments splitArguments(const CLI::App& app, int argc, const char* const* argv);

}  // namespace quendal::cli
