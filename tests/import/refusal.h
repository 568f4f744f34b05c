#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "input/problem.h"

namespace quendal::test {

/// Expects `result` to be refused as a measurement file error whose reason holds `fragment`.
template <typename T>
void expectRefused(const Result<T>& result, std::string_view fragment) {
    ASSERT_FALSE(result.ok()) << "not refused";
    const ProblemBox& box = result.problem().first();
    EXPECT_EQ(box.message, messages::kMeasurementFileError);
    EXPECT_NE(box.where.what.find(fragment), std::string::npos) << box.where.what;
}

/// The value of a result expected to be made; a failure (with the reason) and a default value
/// when it was refused.
template <typename T>
T accepted(Result<T> result) {
    if (!result) {
        ADD_FAILURE() << "refused: " << result.problem().first().where.what;
        return T{};
    }
    return std::move(*result);
}

}  // namespace quendal::test
