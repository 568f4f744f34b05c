#pragma once

#include <cstdint>
#include <string_view>

#include "chart/layout.h"

namespace quendal::chart {

/// A request as the tests make it: a fixed date, so that the bytes can be compared.
inline ChartRequest testRequest(std::string_view instrument, std::string_view paper,
                                std::int32_t steps, std::uint64_t seed = 7) {
    ChartRequest request;
    request.steps = steps;
    request.instrument = *instrumentNamed(instrument);
    request.paper = *paperNamed(paper);
    request.seed = seed;
    request.date = "2026-01-31";
    request.product = "Quendal Test";
    return request;
}

}  // namespace quendal::chart
