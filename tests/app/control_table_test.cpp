/*
 * Checks the caption colours and horizontal layout of a table of controls by arithmetic alone. The
 * layout tests take rows at their design left and width and let anchoredSpan shift or stretch them
 * by grow, the client width less the design width, which is negative in a narrower window.
 */
#include "app/control_table.h"

#include <gtest/gtest.h>

namespace quendal {
namespace {

TEST(ControlTable, LabelsAreBlueWhereTheFaceIsLightAndReadableWhereItIsDark) {
    const int black = 0x000000;
    const int white = 0xFFFFFF;
    EXPECT_EQ(captionColourOn(0xF0F0F0, black), kCaptionBlue);        // Windows' button face
    EXPECT_EQ(captionColourOn(0xEFEFEF, black), kCaptionBlue);        // Fusion's
    EXPECT_EQ(captionColourOn(0x353535, white), kCaptionBlueOnDark);  // a dark theme's
    EXPECT_EQ(captionColourOn(0x777777, white), white);  // neither blue reads on mid grey
    for (const int face : {0xF0F0F0, 0xD4D0C8, 0xC0C0C0, 0x909090, 0x777777, 0x353535, 0x202020,
                           0x000000, 0x2B5797, 0xFFFFFF}) {
        SCOPED_TRACE(face);
        // A face that suits neither blue gets this text colour back, so it must be the stronger of
        // black and white to meet the minimum by itself.
        const int text = contrastRatio(face, black) > contrastRatio(face, white) ? black : white;
        EXPECT_GE(contrastRatio(captionColourOn(face, text), face), kLeastCaptionContrast);
    }
    EXPECT_NEAR(contrastRatio(black, white), 21.0, 1e-9);
}

TEST(ControlTable, TheTextAreasShareTheWidthTheWindowGainsOrLoses) {
    const ControlRow& density = rowOf(Control::MemoDensity);
    const ControlRow& curves = rowOf(Control::MemoCalibration);
    for (int width = kMinimumClientWidth; width <= 3000; ++width) {
        const int grow = width - kClientWidth;
        const AnchoredSpan left =
            anchoredSpan(density.left, density.width, density.anchors.left, density.anchors.right,
                         density.anchors.widthShare, grow);
        const AnchoredSpan right =
            anchoredSpan(curves.left, curves.width, curves.anchors.left, curves.anchors.right,
                         curves.anchors.widthShare, grow);
        // Gap and margin are exact at every width, so a pixel lost in rounding one share must turn
        // up in the other.
        ASSERT_EQ(right.start - (left.start + left.length), 6) << width;
        ASSERT_EQ(width - (right.start + right.length), 8) << width;
        // Neither stays behind: each keeps its design share within a pixel.
        ASSERT_LE(std::abs(left.length * 244.0 / 385.0 - right.length), 1.0 + 244.0 / 385.0)
            << width;
    }
}

TEST(ControlTable, ButtonsOnTheRightStayClearOfTheLabelsAtTheNarrowestWindow) {
    const int grow = kMinimumClientWidth - kClientWidth;
    for (const ControlRow& label : kControls) {
        if (label.kind != ControlKind::Label || label.width == 0) {
            continue;
        }
        for (const ControlRow& button : kControls) {
            if (button.kind != ControlKind::Button || !button.anchors.right) {
                continue;
            }
            // Strict comparisons: a button whose top equals the label's bottom is not on its line.
            const bool sameLine =
                button.top < label.top + label.height && label.top < button.top + button.height;
            const AnchoredSpan at =
                anchoredSpan(button.left, button.width, button.anchors.left, button.anchors.right,
                             button.anchors.widthShare, grow);
            EXPECT_TRUE(!sameLine || at.start >= label.left + label.width + kControlGap)
                << label.name << " under " << button.name;
        }
    }
}

}  // namespace
}  // namespace quendal
