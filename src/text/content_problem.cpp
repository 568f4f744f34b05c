#include "text/content_problem.h"

namespace quendal {

std::string describeProblem(const ContentProblem& problem, std::string_view fileName) {
    std::string where(fileName);
    const auto add = [&where](std::string_view piece) {
        where += where.empty() ? "" : ", ";
        where += piece;
    };
    if (problem.line > 0) {
        add("line " + std::to_string(problem.line));
    }
    if (!problem.column.empty()) {
        add(problem.column);
    }
    return where.empty() ? problem.what : where + ": " + problem.what;
}

}  // namespace quendal
