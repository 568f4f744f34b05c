#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "text/content_problem.h"

// How every floor of the core fails: a step returns a Result, its value or the Problem that kept
// it from being made, found once where the fault is. A step that cannot know what the user was
// doing (a file that cannot be written) leaves the box's first line to its caller (`titled`).

namespace quendal {

/// How a box shows: the error box of the failures users are told about, or the application's
/// default handler's box for what no check foresaw (a file that cannot be decoded).
enum class BoxStyle { Error, Unexpected };

/// What a failed step does to the main window's build button.
enum class BuildButton { Keep, Disable };

/// One box of a problem: its first line and where in the text (or in the system) the fault
/// lies.
struct ProblemBox {
    std::string_view message;  // empty until a caller that knows the job titles it
    ContentProblem where;
    /// The reason comes from the system and already names its file ("PATH: Permission denied"),
    /// so no file name is put before it.
    bool namesItsFile = false;
    BoxStyle style = BoxStyle::Error;
};

/// Why a step failed: the boxes the window shows for it, in order, and what happens to the
/// build button.
struct Problem {
    std::vector<ProblemBox> boxes;  // never empty
    BuildButton buildButton = BuildButton::Disable;

    const ProblemBox& first() const { return boxes.front(); }
    /// The reason of the first box as the system or the step gave it.
    const std::string& reason() const { return first().where.what; }

    /// This problem with `message` as the first line of each box that has none yet.
    Problem titled(std::string_view message) const& {
        Problem copy = *this;
        return std::move(copy).titled(message);
    }
    Problem titled(std::string_view message) && {
        for (ProblemBox& box : boxes) {
            if (box.message.empty()) {
                box.message = message;
            }
        }
        return std::move(*this);
    }
};

/// A problem of one box about a text.
inline Problem problemOf(std::string_view message, ContentProblem where,
                         BuildButton buildButton = BuildButton::Disable) {
    return {{ProblemBox{message, std::move(where)}}, buildButton};
}

/// A problem whose reason is the system's (or a step's own sentence), naming its file itself.
inline Problem systemProblemOf(std::string_view message, std::string reason,
                               BuildButton buildButton = BuildButton::Disable) {
    return {{ProblemBox{message, ContentProblem{0, {}, std::move(reason)}, true}}, buildButton};
}

/// An untitled problem saying `reason`, which names its file where there is one: the failures
/// of steps that do not know what the user was doing.
inline Problem failureOf(std::string reason) {
    return systemProblemOf({}, std::move(reason), BuildButton::Keep);
}

/// What no check foresaw, for the application's default handler (shown with its own message).
inline Problem unexpectedProblemOf(std::string what) {
    return {{ProblemBox{{}, ContentProblem{0, {}, std::move(what)}, true, BoxStyle::Unexpected}},
            BuildButton::Keep};
}

/// The reason of `box` in the user's terms: the file's name, where, and what; empty when the box
/// has nothing to say beyond its message.
inline std::string reasonOf(const ProblemBox& box, std::string_view fileName) {
    if (box.namesItsFile || (box.where.what.empty() && box.where.line == 0)) {
        return box.where.what;
    }
    return describeProblem(box.where, fileName);
}

/// A step's value, or the problem that kept it from being made.
template <typename T>
class [[nodiscard]] Result {
  public:
    Result(T made) : outcome_(std::move(made)) {}      // NOLINT: a value is a result
    Result(Problem why) : outcome_(std::move(why)) {}  // NOLINT: so is a problem

    bool ok() const { return std::holds_alternative<T>(outcome_); }
    explicit operator bool() const { return ok(); }

    T& value() { return std::get<T>(outcome_); }
    const T& value() const { return std::get<T>(outcome_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const Problem& problem() const { return std::get<Problem>(outcome_); }

    /// A result is its value: equal to what it made, never to anything when it failed.
    friend bool operator==(const Result& result, const T& other) {
        return result.ok() && result.value() == other;
    }

  private:
    std::variant<T, Problem> outcome_;
};

/// A step that makes nothing: done, or the problem that stopped it.
template <>
class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Problem why) : problem_(std::move(why)), failed_(true) {}  // NOLINT: a problem

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const Problem& problem() const { return problem_; }

  private:
    Problem problem_;
    bool failed_ = false;
};

}  // namespace quendal
