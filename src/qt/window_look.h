#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>

class QAbstractScrollArea;
class QLabel;
class QWidget;

namespace quendal::qt {

/// Registers the Tahoma faces of Debian's fonts-wine with the application where they are
/// installed; how many were loaded. Safe to call more than once.
int loadDesignFonts();

/// Tahoma at 8 points, or the desktop's sans font where Tahoma is not installed.
QFont controlFont();
/// The same face in bold, for the push buttons.
QFont buttonFont();

/// What a label needs around its text to be as high as Windows makes it: Windows measures a line
/// by the font's own Windows ascent and descent, often taller than what Qt reads. The text's
/// baseline then sits where Windows draws it.
QMargins windowsTextMargins(const QFont& font);

/// Gives the window the button-face colour as its background and the control font.
void applyWindowLook(QWidget& window);
/// Draws a label's caption in blue, as readable on `background`: the design's blue on a light
/// one, a light blue on a dark one.
void makeBlue(QLabel& label, const QColor& background);
/// Draws a highlighted frame round a text area while it has the focus: the style draws none on
/// a text view's frame, and a caret alone is easily missed.
void showFocusOnFrame(QAbstractScrollArea& area);

}  // namespace quendal::qt
