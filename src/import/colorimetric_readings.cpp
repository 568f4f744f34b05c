#include "import/colorimetric_readings.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "import/measured_print.h"
#include "text/ascii_case.h"
#include "text/number_text.h"

namespace quendal {
namespace {

constexpr std::array<std::string_view, 3> kXyzFields = {"XYZ_X", "XYZ_Y", "XYZ_Z"};
constexpr std::array<std::string_view, 3> kLabFields = {"LAB_L", "LAB_A", "LAB_B"};
// Above this largest Y the file writes XYZ on the 0 to 100 scale: a paper's Y on the 0 to 1
// scale never reaches it.
constexpr double kLargestFractionY = 2.0;

// Darker than this (L* 10) a black solid is an inkjet's: a press's reads L* 15 to 20.
constexpr double kInkjetBlackY = 0.0113;
constexpr double kFullCoverage = 100.0;

struct NamedWhite {
    std::string_view name;
    Tristimulus twoDegree;
    Tristimulus tenDegree;
};

// The CIE illuminants' white points for the 2 and the 10 degree observer (ASTM E308), Y = 1.
constexpr std::array<NamedWhite, 9> kWhites = {{
    {"D50", {0.96422, 1.0, 0.82521}, {0.96720, 1.0, 0.81427}},
    {"D55", {0.95682, 1.0, 0.92149}, {0.95799, 1.0, 0.90926}},
    {"D65", {0.95047, 1.0, 1.08883}, {0.94811, 1.0, 1.07304}},
    {"D75", {0.94972, 1.0, 1.22638}, {0.94416, 1.0, 1.20641}},
    {"A", {1.09850, 1.0, 0.35585}, {1.11144, 1.0, 0.35200}},
    {"C", {0.98074, 1.0, 1.18232}, {0.97285, 1.0, 1.16145}},
    {"F2", {0.99187, 1.0, 0.67395}, {1.03279, 1.0, 0.69027}},
    {"F7", {0.95044, 1.0, 1.08755}, {0.95792, 1.0, 1.07686}},
    {"F11", {1.00966, 1.0, 0.64370}, {1.03863, 1.0, 0.65607}},
}};

// Words of a process in PRINT_CONDITIONS or DESCRIPTOR, in capitals.
constexpr std::array<std::string_view, 8> kPressWords = {"OFFSET",  "12647", "PRESS",  "FLEXO",
                                                         "GRAVURE", "FOGRA", "GRACOL", "SWOP"};
constexpr std::array<std::string_view, 3> kInkjetWords = {"INKJET", "INK JET", "INK-JET"};

using Matrix = std::array<std::array<double, 3>, 3>;

// The Bradford cone response and its inverse.
constexpr Matrix kBradford = {
    {{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
constexpr Matrix kBradfordInverse = {{{0.9869929, -0.1470543, 0.1599627},
                                      {0.4323053, 0.5183603, 0.0492912},
                                      {-0.0085287, 0.0400428, 0.9684867}}};

std::array<double, 3> times(const Matrix& m, const std::array<double, 3>& v) {
    std::array<double, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    }
    return out;
}

// XYZ seen under `from` as under `to`, by von Kries scaling of the Bradford cone responses.
Tristimulus adapted(const Tristimulus& xyz, const Tristimulus& from, const Tristimulus& to) {
    const std::array<double, 3> source = times(kBradford, {from.x, from.y, from.z});
    const std::array<double, 3> target = times(kBradford, {to.x, to.y, to.z});
    std::array<double, 3> cone = times(kBradford, {xyz.x, xyz.y, xyz.z});
    for (std::size_t i = 0; i < 3; ++i) {
        cone[i] *= target[i] / source[i];
    }
    const std::array<double, 3> out = times(kBradfordInverse, cone);
    return {out[0], out[1], out[2]};
}

// CIE 1976 L*a*b* to XYZ under `white`.
Tristimulus xyzOfLab(double l, double a, double b, const Tristimulus& white) {
    constexpr double kDelta = 6.0 / 29.0;
    const auto f = [](double t) {
        return t > kDelta ? t * t * t : 3.0 * kDelta * kDelta * (t - 4.0 / 29.0);
    };
    const double fy = (l + 16.0) / 116.0;
    return {white.x * f(fy + a / 500.0), white.y * f(fy), white.z * f(fy - b / 200.0)};
}

// A keyword's value as a name: capitals, without blanks or quotes.
std::string nameOf(std::string_view value) {
    std::string name;
    std::ranges::copy_if(asciiUpper(value), std::back_inserter(name),
                         [](char c) { return c != ' ' && c != '\t' && c != '"'; });
    return name;
}

// The illuminant named by the first word after "Illumination=" in a MEASUREMENT_SOURCE line.
std::optional<std::string> illuminationWord(std::string_view source) {
    constexpr std::string_view kKey = "ILLUMINATION=";
    const std::size_t at = asciiUpper(source).find(kKey);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t start = at + kKey.size();
    const std::size_t end = std::min(source.find_first_of(" \t", start), source.size());
    return std::string(source.substr(start, end - start));
}

std::string illuminantOf(const CgatsTable& table) {
    for (const char* keyword : {"ILLUMINATION_NAME", "ILLUMINANT"}) {
        if (std::optional<std::string> name = table.property(keyword); name && !name->empty()) {
            return nameOf(*name);
        }
    }
    if (const std::optional<std::string> source = table.property("MEASUREMENT_SOURCE")) {
        if (const std::optional<std::string> word = illuminationWord(*source)) {
            return nameOf(*word);
        }
    }
    return "D50";
}

// The observer a file names: 2 or 10 degree (0 for another), 2 when it names none.
int observerOf(const CgatsTable& table) {
    std::optional<std::string> named = table.property("OBSERVER");
    named = named ? named : table.property("OBSERVER_ANGLE");
    for (const CgatsKeyword& keyword : table.keywords()) {
        if (!named && sameLetters(keyword.name, "WEIGHTING_FUNCTION") &&
            asciiUpper(keyword.text()).find("OBSERVER") != std::string::npos) {
            named = keyword.text();
        }
    }
    if (!named) {
        return 2;
    }
    const std::size_t digits = named->find_first_of("0123456789");
    const std::string number =
        digits == std::string::npos
            ? ""
            : named->substr(digits, named->find_first_not_of("0123456789", digits) - digits);
    return number == "2" ? 2 : number == "10" ? 10 : 0;
}

// The maps a keyword names by the process, and which keyword; none when no keyword does.
std::optional<std::pair<MapFamily, std::string>> familyNamed(const CgatsTable& table) {
    for (const char* keyword : {"PRINT_CONDITIONS", "DESCRIPTOR"}) {
        const std::string text = asciiUpper(table.property(keyword).value_or(""));
        const auto has = [&](std::string_view word) {
            return text.find(word) != std::string::npos;
        };
        if (std::ranges::any_of(kInkjetWords, has)) {
            return std::pair(MapFamily::Inkjet, std::string(keyword));
        }
        if (std::ranges::any_of(kPressWords, has)) {
            return std::pair(MapFamily::Press, std::string(keyword));
        }
    }
    return std::nullopt;
}

std::optional<std::array<std::size_t, 3>> fieldsOf(const CgatsTable& table,
                                                   const std::array<std::string_view, 3>& names) {
    std::array<std::size_t, 3> fields{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::optional<std::size_t> field = table.findField(names[i]);
        if (!field) {
            return std::nullopt;
        }
        fields[i] = *field;
    }
    return fields;
}

}  // namespace

ColorimetricReadings::ColorimetricReadings(const CgatsTable& table,
                                           std::array<std::size_t, 3> fields, bool lab,
                                           DensityStatus status, std::string illuminant,
                                           int observer)
    : table_(&table),
      fields_(fields),
      lab_(lab),
      status_(status),
      illuminant_(std::move(illuminant)),
      observer_(observer) {
    const NamedWhite& white = *std::ranges::find(kWhites, illuminant_, &NamedWhite::name);
    white_ = observer_ == 10 ? white.tenDegree : white.twoDegree;
    if (const auto named = familyNamed(table)) {
        family_ = named->first;
        familyReason_ = "as " + named->second + " says";
    }
}

Result<std::optional<ColorimetricReadings>> ColorimetricReadings::find(const CgatsTable& table,
                                                                       DensityStatus status) {
    std::optional<std::array<std::size_t, 3>> fields = fieldsOf(table, kXyzFields);
    const bool lab = !fields;
    if (lab) {
        fields = fieldsOf(table, kLabFields);
    }
    if (!fields) {
        return std::optional<ColorimetricReadings>();
    }
    // An unknown illuminant is refused here, before any patch is read.
    std::string illuminant = illuminantOf(table);
    const auto known = std::ranges::find(kWhites, illuminant, &NamedWhite::name);
    if (known == kWhites.end()) {
        std::string names;
        for (const NamedWhite& white : kWhites) {
            names += (names.empty() ? "" : ", ") + std::string(white.name);
        }
        return measurementProblem("the colorimetry is under the illuminant \"" + illuminant +
                                  "\", which is none of " + names);
    }
    const int observer = observerOf(table);
    if (observer == 0) {
        return measurementProblem(
            "the colorimetry is for an observer neither of 2 nor of 10 degrees");
    }
    return std::optional(
        ColorimetricReadings(table, *fields, lab, status, std::move(illuminant), observer));
}

std::optional<Problem> ColorimetricReadings::prepare(const std::vector<RampPatch>& patches) {
    double largest = 0.0;
    for (const RampPatch& patch : patches) {
        const Result<double> y = table_->number(patch.row, fields_[1]);
        if (!y) {
            return y.problem();
        }
        largest = std::max(largest, *y);
    }
    xyzScale_ = lab_ || largest > kLargestFractionY ? 0.01 : 1.0;
    const auto solid = std::ranges::find_if(patches, [](const RampPatch& patch) {
        return patch.ink == Ink::Black && patch.percent == kFullCoverage;
    });
    if (!familyReason_.empty() || solid == patches.end()) {
        return std::nullopt;
    }
    const Result<Tristimulus> black = d50Of(solid->row);
    if (!black) {
        return black.problem();
    }
    family_ = black->y < kInkjetBlackY ? MapFamily::Inkjet : MapFamily::Press;
    const double lightness = 116.0 * std::cbrt(std::max(black->y, 0.008856)) - 16.0;
    std::string text;
    appendFixed(text, lightness, 1, ".");
    familyReason_ = "as the black solid's L* " + text + " says (below 10 an inkjet's)";
    return std::nullopt;
}

Result<Tristimulus> ColorimetricReadings::d50Of(int row) const {
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < 3; ++i) {
        const Result<double> value = table_->number(row, fields_[i]);
        if (!value) {
            return value.problem();
        }
        values[i] = *value;
    }
    const Tristimulus xyz =
        lab_ ? xyzOfLab(values[0], values[1], values[2], white_)
             : Tristimulus{values[0] * xyzScale_, values[1] * xyzScale_, values[2] * xyzScale_};
    const Tristimulus& d50 =
        observer_ == 10 ? kWhites.front().tenDegree : kWhites.front().twoDegree;
    const Tristimulus seen = illuminant_ == "D50" ? xyz : adapted(xyz, white_, d50);
    return observer_ == 10 ? twoDegreeOf(seen) : seen;
}

Result<Readings> ColorimetricReadings::readingsOf(const RampPatch& patch) const {
    const Result<Tristimulus> d50 = d50Of(patch.row);
    if (!d50) {
        return d50.problem();
    }
    const ColorimetricEstimate estimate =
        densitiesFromColorimetry(*d50, patch.ink, status_, family_);
    if (estimate.outside) {
        constexpr std::array<std::string_view, 4> kBands = {"red", "green", "blue", "visual"};
        const std::string level =
            patch.ink ? std::string(inkWord(*patch.ink)) + " " + percentText(patch.percent)
                      : std::string("paper");
        // Named where it lies on the printed chart too, for the lab to measure it again.
        const std::string place = patch.place.empty() ? std::string() : " (" + patch.place + ")";
        return table_->problemAt(
            patch.row, fields_[0],
            "the " + level + " patch" + place + " lies beyond the colours the " +
                (family_ == MapFamily::Press ? "press" : "inkjet") + " maps were fitted on: its " +
                std::string(kBands[*estimate.outside]) +
                " reflectance would be none, so its densities cannot be estimated; measure its "
                "densities or its spectrum");
    }
    return estimate.readings;
}

std::string ColorimetricReadings::description() const {
    const std::array<std::string_view, 3>& names = lab_ ? kLabFields : kXyzFields;
    return std::string(status_ == DensityStatus::T ? "Status T" : "Status E") +
           " red, green, blue and ISO visual estimated from colorimetry (" + std::string(names[0]) +
           ", " + std::string(names[1]) + ", " + std::string(names[2]) + ", " + illuminant_ + ", " +
           std::to_string(observer_) + " degree observer) with the " +
           (family_ == MapFamily::Press ? "press" : "inkjet") + " maps" +
           (familyReason_.empty() ? "" : ", " + familyReason_);
}

}  // namespace quendal
