#pragma once

class QWidget;

namespace quendal::qt {

struct WindowControls;

/// The program's own windows (the main window, the Curves window) reach screen readers as
/// frames, as a desktop window does, and the Curves chart as a chart; Qt reports a window made of
/// a plain widget, and a chart view, as a "filler". Safe to call more than once.
void reportWindowsAsFrames();

/// Names and descriptions for screen readers of the main window's controls: the text areas are
/// named after what they hold, each label says what its caption tells, and each button says
/// which keys press it. Captions stay as the control table has them.
void describeForScreenReaders(const WindowControls& controls);

}  // namespace quendal::qt
