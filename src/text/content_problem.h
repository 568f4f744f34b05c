#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quendal {

/// Why a density text cannot be converted, in the user's terms: where (a line counted from 1,
/// as editors count, and the column) and what is wrong there.
struct ContentProblem {
    std::size_t line = 0;     // 0 when the fault is the file's as a whole
    std::string_view column;  // the column at fault, or empty
    std::string what;
};

/// The problem as one line, after the file's name when there is one:
/// `ramps.den.txt, line 23, D_GREEN: "0,35" uses a comma as decimal separator`.
std::string describeProblem(const ContentProblem& problem, std::string_view fileName);

}  // namespace quendal
