#pragma once

#include <optional>
#include <string_view>

namespace quendal::chart {

/// A sheet the chart is printed on, in millimetres, portrait.
struct Paper {
    std::string_view name;
    double widthMm = 0.0;
    double heightMm = 0.0;
    /// What a printer leaves unprinted along every edge.
    double unprintableMm = 0.0;
};

/// The papers a chart is made for: A4, Letter and A3.
/// The paper of that name, in any letter case.
std::optional<Paper> paperNamed(std::string_view name);

/// The paper names in the order they are offered.
inline constexpr std::string_view kPaperNames[] = {"A4", "Letter", "A3"};

/// A4, or Letter where the user's locale says its paper is Letter-sized.
std::string_view defaultPaperName(double localeWidthMm, double localeHeightMm);

}  // namespace quendal::chart
