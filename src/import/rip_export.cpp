// A RIP's linearization export, which has no data format:
//
//   XRip 9 Linearization  Average of 4
//   BEGIN_DATA
//   0.0712	0.0698	0.0601	0.0700	95.12	0.31	-2.20		paper, black block
//   0.1180	0.1150	0.1040	0.1160	91.40	0.28	-1.95		black 5%
//   ...
//   0.0712	0.0698	0.0601	0.0700	95.12	0.31	-2.20		paper, cyan block
//   0.30549999	0.1234	...
//   END_DATA
//
// D_RED D_GREEN D_BLUE D_VIS, then L a b; trailing tabs, float noise, often no line end at the
// end.
#include "import/rip_export.h"

#include <algorithm>
#include <array>
#include <regex>

#include "curves/monotone_resampling.h"
#include "import/ink_ramps.h"
#include "text/ascii_case.h"

namespace quendal {
namespace {

// The block counts such exports have: four inks, or six with orange and green.
constexpr std::array<int, 2> kBlockCounts = {4, 6};
// A row's readings beside the four densities: its L, a and b.
constexpr std::size_t kDensities = 4;
constexpr std::size_t kDensitiesAndLab = 7;
// A block starts at paper: every reading within this of the first row's.
constexpr double kPaperTolerance = 0.03;
// Black rises in every filter: its weakest rise is at least this share of its strongest.
constexpr double kNeutralShare = 0.6;
constexpr double kFullCoverage = 100.0;

constexpr std::array<std::string_view, 3> kFilters = {"red", "green", "blue"};
// The ink whose own filter each of red, green and blue is.
constexpr std::array<Ink, 3> kFilterInks = {Ink::Cyan, Ink::Magenta, Ink::Yellow};

struct Block {
    int first = 0;  // row
    std::array<double, 3> rise{};
    std::size_t strongest = 0;  // filter
    std::optional<Ink> ink;
    double purity = 0.0;  // how clearly it is that ink
};

bool hasRowShape(const CgatsTable& table, int row) {
    const std::size_t count = table.valueCount(row);
    return count == kDensities || count == kDensitiesAndLab;
}

bool isPaper(const Readings& readings, const Readings& paper) {
    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (std::abs(readings[i] - paper[i]) > kPaperTolerance) {
            return false;
        }
    }
    return true;
}

// The ink a block rises as, and how clearly.
void recognise(Block& block) {
    const auto [weakest, strongest] = std::ranges::minmax(block.rise);
    block.strongest =
        static_cast<std::size_t>(std::ranges::find(block.rise, strongest) - block.rise.begin());
    const double sum = block.rise[0] + block.rise[1] + block.rise[2];
    if (strongest <= 0.0) {
        return;
    }
    if (weakest >= kNeutralShare * strongest) {
        block.ink = Ink::Black;
        block.purity = weakest / strongest;
    } else {
        block.ink = kFilterInks[block.strongest];
        block.purity = strongest / sum;
    }
}

// Of the blocks that rise as one ink, the clearest is it; the others are other inks.
std::string leaveOutOthers(std::vector<Block>& blocks, const CgatsTable& table, int steps) {
    std::string others;
    for (Block& block : blocks) {
        const bool clearer = std::ranges::any_of(blocks, [&](const Block& other) {
            return &other != &block && other.ink == block.ink && other.purity > block.purity;
        });
        if (block.ink && !clearer) {
            continue;
        }
        block.ink.reset();
        others += (others.empty() ? "" : "; ") + std::string("lines ") +
                  std::to_string(table.lineOf(block.first)) + "-" +
                  std::to_string(table.lineOf(block.first + steps - 1)) + ", rising most in " +
                  std::string(kFilters[block.strongest]);
    }
    return others;
}

Result<std::vector<Readings>> readingsOf(const CgatsTable& table) {
    std::vector<Readings> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (!hasRowShape(table, row)) {
            return measurementProblem(
                "line " + std::to_string(table.lineOf(row)) + ": " +
                std::to_string(table.valueCount(row)) +
                " values; a file without a data format is read as a RIP's export, whose rows are "
                "four densities (red, green, blue, visual) and Lab");
        }
        Readings readings{};
        for (std::size_t i = 0; i < kDensities; ++i) {
            const Result<double> value = table.number(row, i);
            if (!value) {
                return value.problem();
            }
            readings[i] = *value;
        }
        rows.push_back(readings);
    }
    return rows;
}

// The blocks of `count` rows each when every one starts at paper, else none.
std::optional<std::vector<Block>> blocksOf(const std::vector<Readings>& rows, int count) {
    const auto size = static_cast<int>(rows.size());
    if (size % count != 0 || size / count < static_cast<int>(kMonotoneCurveMinimumPoints)) {
        return std::nullopt;
    }
    const int steps = size / count;
    std::vector<Block> blocks;
    for (int first = 0; first < size; first += steps) {
        const Readings& start = rows[static_cast<std::size_t>(first)];
        const Readings& end = rows[static_cast<std::size_t>(first + steps - 1)];
        if (!isPaper(start, rows.front()) ||
            isPaper(rows[static_cast<std::size_t>(first + steps / 2)], rows.front())) {
            return std::nullopt;
        }
        Block block;
        block.first = first;
        block.rise = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
        recognise(block);
        blocks.push_back(block);
    }
    return blocks;
}

}  // namespace

bool hasRipExportShape(const CgatsTable& table) {
    if (!table.fields().empty() || table.rowCount() == 0) {
        return false;
    }
    for (int row = 0; row < table.rowCount(); ++row) {
        if (!hasRowShape(table, row)) {
            return false;
        }
    }
    return true;
}

Result<MeasuredPrint> measureRipExport(const CgatsTable& table, std::string_view fileName) {
    const Result<std::vector<Readings>> rows = readingsOf(table);
    if (!rows) {
        return rows.problem();
    }
    std::optional<std::vector<Block>> blocks;
    for (const int count : kBlockCounts) {
        if (!blocks) {
            blocks = blocksOf(*rows, count);
        }
    }
    if (!blocks) {
        return measurementProblem(
            "no data format, and the " + std::to_string(rows->size()) +
            " rows are not 4 or 6 blocks of equal length each starting at paper, as a RIP's "
            "export has them");
    }
    const int steps = static_cast<int>(rows->size() / blocks->size());
    MeasuredPrint print;
    if (const std::string others = leaveOutOthers(*blocks, table, steps); !others.empty()) {
        print.notes.push_back("Inks left out (none of black, cyan, magenta and yellow): " + others);
    }
    InkRamps ramps;
    for (const Block& block : *blocks) {
        for (int step = 0; block.ink && step < steps; ++step) {
            const double percent = kFullCoverage * step / (steps - 1);
            ramps.add(step == 0 ? std::nullopt : block.ink, percent,
                      (*rows)[static_cast<std::size_t>(block.first + step)]);
        }
    }
    static const std::regex average("AVERAGE OF ([0-9]+)");
    const std::string firstLine = asciiUpper(table.firstLine());
    std::smatch match;
    if (std::regex_search(firstLine, match, average)) {
        print.notes.push_back("Each reading the average of " + match[1].str() +
                              " measurements, as the export says");
    }
    print.instrument =
        readableText(table.firstLine().substr(0, table.firstLine().find_last_not_of(" \t") + 1));
    print.densitySource = "red, green, blue and visual densities as the RIP's export gives them";
    return measuredRamps(ramps, std::move(print), fileName);
}

}  // namespace quendal
