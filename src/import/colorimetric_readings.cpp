#include "import/colorimetric_readings.h"

#include <lcms2.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

#include "import/measurement_file_error.h"
#include "text/ascii_case.h"

namespace quendal {
namespace {

constexpr std::array<std::string_view, 3> kXyzFields = {"XYZ_X", "XYZ_Y", "XYZ_Z"};
constexpr std::array<std::string_view, 3> kLabFields = {"LAB_L", "LAB_A", "LAB_B"};
// Above this largest Y the file writes XYZ on the 0 to 100 scale: a paper's Y on the 0 to 1
// scale never reaches it.
constexpr double kLargestFractionY = 2.0;

struct NamedWhite {
    std::string_view name;
    cmsCIEXYZ white;
};

// The CIE illuminants' white points for the 2 degree observer (ASTM E308), Y = 1.
constexpr std::array<NamedWhite, 9> kWhites = {{
    {"D50", {0.96422, 1.0, 0.82521}},
    {"D55", {0.95682, 1.0, 0.92149}},
    {"D65", {0.95047, 1.0, 1.08883}},
    {"D75", {0.94972, 1.0, 1.22638}},
    {"A", {1.09850, 1.0, 0.35585}},
    {"C", {0.98074, 1.0, 1.18232}},
    {"F2", {0.99187, 1.0, 0.67395}},
    {"F7", {0.95044, 1.0, 1.08755}},
    {"F11", {1.00966, 1.0, 0.64370}},
}};

// A keyword's value as a name: upper case, without blanks or quotes.
std::string nameOf(std::string_view value) {
    std::string name;
    std::ranges::copy_if(asciiUpper(value), std::back_inserter(name), [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) == 0 && c != '"';
    });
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
    std::size_t end = start;
    while (end < source.size() && std::isspace(static_cast<unsigned char>(source[end])) == 0) {
        ++end;
    }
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

const cmsCIEXYZ& whiteOf(std::string_view illuminant) {
    const auto known = std::ranges::find(kWhites, illuminant, &NamedWhite::name);
    if (known == kWhites.end()) {
        std::string names;
        for (const NamedWhite& white : kWhites) {
            names += (names.empty() ? "" : ", ") + std::string(white.name);
        }
        throw MeasurementFileError("the colorimetry is under the illuminant \"" +
                                   std::string(illuminant) + "\", which is none of " + names);
    }
    return known->white;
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

ColorimetricReadings::ColorimetricReadings(std::array<std::size_t, 3> fields, bool lab,
                                           DensityStatus status, std::string illuminant,
                                           NumberOf numberOf)
    : fields_(fields),
      lab_(lab),
      status_(status),
      illuminant_(std::move(illuminant)),
      white_(whiteOf(illuminant_)),
      numberOf_(std::move(numberOf)) {}

std::optional<ColorimetricReadings> ColorimetricReadings::find(const CgatsTable& table,
                                                               DensityStatus status,
                                                               NumberOf numberOf) {
    std::optional<std::array<std::size_t, 3>> fields = fieldsOf(table, kXyzFields);
    const bool lab = !fields;
    if (lab) {
        fields = fieldsOf(table, kLabFields);
    }
    if (!fields) {
        return std::nullopt;
    }
    // An unknown illuminant is refused here, before any patch is read.
    return ColorimetricReadings(*fields, lab, status, illuminantOf(table), std::move(numberOf));
}

void ColorimetricReadings::takeScaleFrom(const std::vector<int>& rows) {
    if (lab_) {
        return;
    }
    double largest = 0.0;
    for (const int row : rows) {
        largest = std::max(largest, numberOf_(row, fields_[1]));
    }
    xyzScale_ = largest > kLargestFractionY ? 0.01 : 1.0;
}

Tristimulus ColorimetricReadings::d50Of(int row) const {
    cmsCIEXYZ xyz{};
    if (lab_) {
        const cmsCIELab lab{numberOf_(row, fields_[0]), numberOf_(row, fields_[1]),
                            numberOf_(row, fields_[2])};
        cmsLab2XYZ(&white_, &xyz, &lab);
    } else {
        xyz = {numberOf_(row, fields_[0]) * xyzScale_, numberOf_(row, fields_[1]) * xyzScale_,
               numberOf_(row, fields_[2]) * xyzScale_};
    }
    if (illuminant_ == "D50") {
        return {xyz.X, xyz.Y, xyz.Z};
    }
    const NamedWhite& d50 = kWhites.front();
    cmsCIEXYZ adapted{};
    cmsAdaptToIlluminant(&adapted, &white_, &d50.white, &xyz);
    return {adapted.X, adapted.Y, adapted.Z};
}

Readings ColorimetricReadings::readingsOf(int row, std::optional<Ink> ink) const {
    return densitiesFromColorimetry(d50Of(row), ink, status_);
}

std::string ColorimetricReadings::description() const {
    const std::array<std::string_view, 3>& names = lab_ ? kLabFields : kXyzFields;
    return std::string(status_ == DensityStatus::T ? "Status T" : "Status E") +
           " red, green, blue and ISO visual estimated from colorimetry (" + std::string(names[0]) +
           ", " + std::string(names[1]) + ", " + std::string(names[2]) + ", " + illuminant_ + ")";
}

}  // namespace quendal
