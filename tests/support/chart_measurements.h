#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "chart/chart_template.h"
#include "chart/layout.h"
#include "input/ink.h"

namespace quendal::test {

/// What a measurement file of a chart gives beside each patch's readings, as instrument
/// software writes it.
enum class ChartColumns {
    Id,              // SAMPLE_ID only
    Location,        // SAMPLE_LOC only
    NameAsLocation,  // SAMPLE_NAME holding the location
    OwnIdsAndNames,  // SAMPLE_ID an instrument's own count, backwards; SAMPLE_NAME the location
    IdRoundedCmyk,   // SAMPLE_ID and CMYK in whole percents
    IdEightBitCmyk,  // SAMPLE_ID and CMYK from 8-bit levels, two decimals
    ExactCmyk,       // CMYK exactly as the template writes them, no identifier
    EightBitCmyk,    // CMYK from 8-bit levels, no identifier
};

inline std::optional<Ink> inkOf(chart::PatchInk ink) {
    switch (ink) {
        case chart::PatchInk::Cyan:
            return Ink::Cyan;
        case chart::PatchInk::Magenta:
            return Ink::Magenta;
        case chart::PatchInk::Yellow:
            return Ink::Yellow;
        case chart::PatchInk::Black:
            return Ink::Black;
        case chart::PatchInk::Paper:
            break;
    }
    return std::nullopt;
}

/// `value` with four decimals, as the density text writes readings.
inline std::string fourDecimals(double value) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, 4)
                         .ptr;
    return std::string(buffer.data(), end);
}

/// The D_RED, D_GREEN, D_BLUE, D_VIS a test chart's patch reads, in four decimals: a curve of
/// coverage of each ink's own steepness, each reading apart from the others.
inline std::array<std::string, 4> chartReadings(std::optional<Ink> ink, double percent) {
    const double steepness = ink ? 1.1 + 0.2 * static_cast<double>(*ink) : 0.0;
    const double solid = 1.0 - std::pow(1.0 - percent / 100.0, 2.3);
    std::array<std::string, 4> readings;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        readings[i] = fourDecimals(0.07 + 0.011 * static_cast<double>(i) + steepness * solid);
    }
    return readings;
}

inline std::string deviceValue(double percent, ChartColumns columns) {
    switch (columns) {
        case ChartColumns::IdRoundedCmyk:
            return std::to_string(std::lround(percent));
        case ChartColumns::IdEightBitCmyk:
        case ChartColumns::EightBitCmyk: {
            std::array<char, 32> buffer{};
            const double level = static_cast<double>(std::lround(percent * 255.0 / 100.0));
            const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                           level * 100.0 / 255.0, std::chars_format::fixed, 2)
                                 .ptr;
            return std::string(buffer.data(), end);
        }
        default:
            return chart::percentText(percent);
    }
}

// The identifier fields' names and a patch's values in them, each followed by a tab.
inline std::string identifierFields(ChartColumns columns) {
    switch (columns) {
        case ChartColumns::Id:
        case ChartColumns::IdRoundedCmyk:
        case ChartColumns::IdEightBitCmyk:
            return "SAMPLE_ID\t";
        case ChartColumns::Location:
            return "SAMPLE_LOC\t";
        case ChartColumns::NameAsLocation:
            return "SAMPLE_NAME\t";
        case ChartColumns::OwnIdsAndNames:
            return "SAMPLE_ID\tSAMPLE_NAME\t";
        default:
            return "";
    }
}

inline std::string identifiers(const chart::PlacedPatch& placed, std::size_t patches,
                               ChartColumns columns) {
    switch (columns) {
        case ChartColumns::Id:
        case ChartColumns::IdRoundedCmyk:
        case ChartColumns::IdEightBitCmyk:
            return std::to_string(placed.sampleId) + "\t";
        case ChartColumns::Location:
        case ChartColumns::NameAsLocation:
            return placed.location + "\t";
        case ChartColumns::OwnIdsAndNames:
            return std::to_string(patches + 1 - static_cast<std::size_t>(placed.sampleId)) + "\t" +
                   placed.location + "\t";
        default:
            return "";
    }
}

/// A measurement file of `layout`'s chart in its reading order, each patch reading
/// chartReadings, with the columns asked for.
inline std::string chartMeasurement(const chart::ChartLayout& layout, ChartColumns columns) {
    const bool cmyk = columns >= ChartColumns::IdRoundedCmyk;
    const std::string format = identifierFields(columns) +
                               (cmyk ? "CMYK_C\tCMYK_M\tCMYK_Y\tCMYK_K\t" : "") +
                               "D_RED\tD_GREEN\tD_BLUE\tD_VIS";
    const auto fields = 1 + std::ranges::count(format, '\t');
    std::string text = "CGATS.17\nORIGINATOR\t\"Strip reader\"\nNUMBER_OF_FIELDS\t" +
                       std::to_string(fields) + "\nBEGIN_DATA_FORMAT\n" + format +
                       "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" +
                       std::to_string(layout.patches.size()) + "\nBEGIN_DATA\n";
    for (const chart::PlacedPatch& placed : layout.patches) {
        const std::optional<Ink> ink = inkOf(placed.patch.ink);
        text += identifiers(placed, layout.patches.size(), columns);
        if (cmyk) {
            for (const Ink each : {Ink::Cyan, Ink::Magenta, Ink::Yellow, Ink::Black}) {
                text += deviceValue(ink == each ? placed.patch.percent : 0.0, columns) + "\t";
            }
        }
        const std::array<std::string, 4> readings = chartReadings(ink, placed.patch.percent);
        text += readings[0] + "\t" + readings[1] + "\t" + readings[2] + "\t" + readings[3] + "\n";
    }
    return text + "END_DATA\n";
}

}  // namespace quendal::test
