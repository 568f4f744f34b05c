#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "import/measurement_file_error.h"

namespace quendal::test {

/// Expects `attempt` to be refused as a measurement file error whose reason holds `fragment`.
template <typename Attempt>
void expectRefused(Attempt&& attempt, std::string_view fragment) {
    try {
        attempt();
        ADD_FAILURE() << "not refused";
    } catch (const MeasurementFileError& error) {
        EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
    }
}

}  // namespace quendal::test
