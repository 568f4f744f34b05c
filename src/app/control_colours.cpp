/*
 * Picks the colour of the blue labels for a given background: captionColourOn compares the
 * contrastRatio of both blues, which rests on each colour's luminance.
 */
#include <algorithm>
#include <cmath>

#include "app/control_table.h"

namespace quendal {
namespace {

// Relative luminance of 0xRRGGBB in sRGB.
double luminance(int rgb) {
    constexpr double kWeights[] = {0.2126, 0.7152, 0.0722};
    double sum = 0.0;
    for (int channel = 0; channel < 3; ++channel) {
        const double c = ((rgb >> (16 - 8 * channel)) & 0xFF) / 255.0;
        sum += kWeights[channel] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

}  // namespace

double contrastRatio(int a, int b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour is the numerator, so the order of a and b does not matter; black on white
    // gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int captionColourOn(int background, int text) {
    const double onLight = contrastRatio(kCaptionBlue, background);
    const double onDark = contrastRatio(kCaptionBlueOnDark, background);
    if (std::max(onLight, onDark) < kLeastCaptionContrast) {
        return text;
    }
    return onLight >= onDark ? kCaptionBlue : kCaptionBlueOnDark;
}

}  // namespace quendal
