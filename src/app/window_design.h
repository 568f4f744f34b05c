#pragma once

// What every window front draws alike: the main window's size and place, its font, and how its
// controls follow a resize. Each front keeps its own control table beside this.

namespace quendal {

/// Edges of the client area a control keeps its distance to when the window is resized. A
/// control held by two opposite edges stretches between them.
struct Anchors {
    bool left = true;
    bool top = true;
    bool right = false;
    bool bottom = false;
};

inline constexpr Anchors kAnchorTopLeft{true, true, false, false};
inline constexpr Anchors kAnchorTopRight{false, true, true, false};
inline constexpr Anchors kAnchorAllSides{true, true, true, true};
inline constexpr Anchors kAnchorTopRightBottom{false, true, true, true};

/// The client area at 96 DPI, and where the window opens.
inline constexpr int kClientWidth = 651;
inline constexpr int kClientHeight = 486;
inline constexpr int kWindowLeft = 0;
inline constexpr int kWindowTop = 0;

/// Every control is drawn in Tahoma at 8 points; the buttons in its bold face.
inline constexpr int kFontPointSize = 8;

}  // namespace quendal
