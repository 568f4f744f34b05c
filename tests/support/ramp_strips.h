#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quendal::test {

/// A density strip of one print: each of black, cyan, magenta and yellow at `levels` (percent;
/// paper where they hold 0), read as D_RED, D_GREEN, D_BLUE, D_VIS.
struct RampStrip {
    std::vector<double> levels = {0, 25, 50, 75, 100};
    /// Device value columns: empty for CMYK_C, CMYK_M, CMYK_Y, CMYK_K; else the inks of the
    /// channels nCLR_1 ... nCLR_n in order, as the header names them ("Cyan", "Orange", ...).
    std::vector<std::string> channelInks;
    /// Header lines naming the channels' inks (e.g. "INK_NAMES\t\"Cyan\" ...\n"); empty: a
    /// list keyword made from channelInks.
    std::string inkNamesHeader;
    bool nameInks = true;
    /// Patches of each channel that is not one of the four inks, at 50% and 100%.
    bool otherInkPatches = true;
    /// The reading (0 red ... 3 visual) of ink 0 black ... 3 yellow at a level in percent.
    std::function<double(int ink, double percent, int reading)> reading =
        [](int ink, double percent, int which) {
            return 0.05 + 0.01 * which + (ink + 1) * percent / 100.0;
        };
};

/// The strip as a CGATS.17 file, tab separated, LF line ends.
std::string rampStripFile(const RampStrip& strip);

}  // namespace quendal::test
