#include "cli/argument_split.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quendal::cli {

void Positionals::addCopy(std::string text) {
    views_.push_back(copies_.emplace_back(std::move(text)).c_str());
}

namespace {

// The kinds of argument CLI11's App tells apart (App::_recognize); this command line has no
// subcommands.
enum class TokenKind { PositionalMark, Long, Short, WindowsStyle, Positional };

struct Token {
    TokenKind kind = TokenKind::Positional;
    std::string name;
    std::string value;  // after "=" or ":", or the rest of a short option ("DIR" of "-dDIR")
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

class Splitter {
  public:
    Splitter(const CLI::App& app, int argc, const char* const* argv)
        : app_(app), options_(app.get_options()), argc_(argc), argv_(argv) {}

    SplitArguments run() {
        split_.forParser.push_back(argv_[0]);
        split_.positionals.reserve(static_cast<std::size_t>(argc_));
        while (next_ < argc_) {
            const char* argument = argv_[next_++];
            if (positionalOnly_) {
                addPositional(argument);
            } else {
                take(argument, argument);
            }
        }
        return std::move(split_);
    }

  private:
    // One token: an argument, or (with `argument` null) what CLI11 makes of the rest of a bundle
    // of short flags, "-x" of "-hx"; the bundle itself has gone to the parser already.
    void take(const char* argument, const std::string& text) {
        const Token token = classify(text);
        if (token.kind == TokenKind::Positional) {
            if (argument != nullptr) {
                addPositional(argument);
            } else {
                addBundledPositional(text);
            }
            return;
        }
        if (argument != nullptr) {
            split_.forParser.push_back(argument);
        }
        if (token.kind == TokenKind::PositionalMark) {
            positionalOnly_ = true;
        } else {
            takeOption(token);
        }
    }

    Token classify(const std::string& text) const {
        Token token;
        if (text == "--") {
            token.kind = TokenKind::PositionalMark;
        } else if (CLI::detail::split_long(text, token.name, token.value)) {
            token.kind = TokenKind::Long;
        } else if (CLI::detail::split_short(text, token.name, token.value)) {
            // "-5" is a positional unless an option is called so.
            const bool number =
                isDigit(token.name[0]) && find(TokenKind::Short, token.name) == nullptr;
            token.kind = number ? TokenKind::Positional : TokenKind::Short;
        } else if (app_.get_allow_windows_style_options() &&
                   CLI::detail::split_windows_style(text, token.name, token.value)) {
            token.kind = TokenKind::WindowsStyle;
        }
        return token;
    }

    const CLI::Option* find(TokenKind kind, const std::string& name) const {
        const auto match = [&](const CLI::Option* option) {
            const bool longName = kind != TokenKind::Short && option->check_lname(name);
            const bool shortName = kind != TokenKind::Long && option->check_sname(name);
            return longName || shortName;
        };
        const auto found = std::find_if(options_.begin(), options_.end(), match);
        return found == options_.end() ? nullptr : *found;
    }

    // An unknown option takes nothing: CLI11 reports it as not expected.
    void takeOption(const Token& token) {
        const CLI::Option* option = find(token.kind, token.name);
        if (option == nullptr) {
            return;
        }
        if (option->get_items_expected_max() > 0) {
            passValues(valuesAfter(*option, !token.value.empty()));
        } else if (token.kind == TokenKind::Short && !token.value.empty()) {
            take(nullptr, "-" + token.value);  // a flag bundled with more: "-hd" is "-h -d"
        }
    }

    // CLI11 takes the values an option still needs from the next arguments, whatever they are.
    static int valuesAfter(const CLI::Option& option, bool valueAttached) {
        const int least = std::min(option.get_type_size_min(), option.get_items_expected_min());
        if (option.get_items_expected_max() != least) {
            throw std::logic_error(
                "cannot split around an option with a variable number of values");
        }
        return valueAttached ? least - 1 : least;
    }

    void passValues(int count) {
        for (; count > 0 && next_ < argc_; --count) {
            split_.forParser.push_back(argv_[next_++]);
        }
    }

    void addPositional(const char* argument) {
        split_.positionals.add(argument);
        if (!parserHasPositional_) {
            split_.forParser.push_back(argument);
            parserHasPositional_ = true;
        }
    }

    // The bundle that holds it has gone to the parser, and the parser finds it there.
    void addBundledPositional(const std::string& text) {
        split_.positionals.addCopy(text);
        parserHasPositional_ = true;
    }

    const CLI::App& app_;
    const std::vector<const CLI::Option*> options_;
    const int argc_;
    const char* const* argv_;
    int next_ = 1;
    bool positionalOnly_ = false;
    bool parserHasPositional_ = false;
    SplitArguments split_;
};

}  // namespace

SplitArguments splitArguments(const CLI::App& app, int argc, const char* const* argv) {
    return Splitter(app, argc, argv).run();
}

}  // namespace quendal::cli
