#include "win32/text_tab_stops.h"

#include <algorithm>

namespace quendal::win32 {
namespace {

// The default stop of an edit control, every 32 dialog units (eight average characters).
constexpr int kDefaultStop = 32;
// Two average characters between the widest field and the next column.
constexpr int kGapUnits = 8;

// The font's average character width as dialog units count it (GdiGetCharDimensions): the
// width of the 52 Latin letters over 52, rounded.
int averageCharWidth(HDC dc) {
    static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent{};
    GetTextExtentPoint32W(dc, kLetters, 52, &extent);
    return std::max(static_cast<int>((extent.cx / 26 + 1) / 2), 1);
}

}  // namespace

int tabStopFor(HDC dc, const std::wstring& text) {
    // Only lines of a table count, of three fields or more: a keyword and its value
    // ("NUMBER_OF_FIELDS 6") stand in no column.
    int widest = 0;
    int lineWidest = 0;
    int tabs = 0;
    std::size_t fieldStart = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool lineEnds = i == text.size() || text[i] == L'\n' || text[i] == L'\r';
        if (lineEnds) {
            if (tabs >= 2) {
                widest = std::max(widest, lineWidest);
            }
            lineWidest = 0;
            tabs = 0;
            fieldStart = i + 1;  // a line's last field ends no tab
        } else if (text[i] == L'\t') {
            SIZE extent{};
            GetTextExtentPoint32W(dc, text.data() + fieldStart, static_cast<int>(i - fieldStart),
                                  &extent);
            lineWidest = std::max(lineWidest, static_cast<int>(extent.cx));
            ++tabs;
            fieldStart = i + 1;
        }
    }
    const int average = averageCharWidth(dc);
    // Rounded up, so that the stop in pixels is never narrower than the widest field.
    const int units = (widest * 4 + average - 1) / average + kGapUnits;
    return std::max(units, kDefaultStop);
}

}  // namespace quendal::win32
