#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/problem.h"

namespace quendal {

/// A measurement file that cannot be imported: the box "Measurement file error." with the
/// reason in the user's terms ("line 12, field D_VIS: ..."), which the fronts put after the
/// file's name.
Problem measurementProblem(std::string what);

/// One keyword line of a header: the keyword as written and its values, quotes taken off.
struct CgatsKeyword {
    std::string name;
    std::vector<std::string> values;
    int line = 0;

    /// The values joined by a blank, empty ones left out: `CREATED July 2023` is "July 2023".
    std::string text() const;
};

/// One table of a CGATS.17 / IT8.7 file, read by the product's own reader (cgats_table.cpp):
/// field names in file order, each data row's values as written with their line and column,
/// and the header's keywords. A table without a data format (a RIP's export) has rows and no
/// field names.
class CgatsTable {
  public:
    /// Reads the first table that has a field named `wantedField` (any letter case), else the
    /// first table with data rows, else the first with a data format. The problem names the line
    /// and the field where the fault is.
    static Result<CgatsTable> load(std::string_view bytes, std::string_view wantedField);

    /// Field names in file order.
    const std::vector<std::string>& fields() const { return fields_; }
    /// Index of the field of that name, ignoring ASCII letter case, or none.
    std::optional<std::size_t> findField(std::string_view name) const;
    int rowCount() const { return static_cast<int>(rows_.size()); }
    /// The value as written (a quoted one without its quotes), or none where the row is short.
    std::optional<std::string_view> value(int row, std::size_t field) const;
    /// How many values the row has.
    std::size_t valueCount(int row) const;
    /// The value as a number, read as the file writes it (decimal commas where the table uses
    /// them), whatever the locale; a missing value or another word is a problem naming the line
    /// and the field.
    Result<double> number(int row, std::size_t field) const;
    /// A problem about one value: "line N, field F: what".
    Problem problemAt(int row, std::size_t field, std::string_view what) const;
    /// The file's line of a row (from 1), and the column (from 1, in bytes) a value starts at.
    int lineOf(int row) const {
        return static_cast<int>(rows_[static_cast<std::size_t>(row)].line);
    }
    int columnOf(int row, std::size_t field) const;

    /// The first value of a keyword (any letter case) of this table's header or, failing that,
    /// of the file's first header; none when neither has it.
    std::optional<std::string> property(std::string_view keyword) const;
    /// Every keyword line of those headers, in file order.
    const std::vector<CgatsKeyword>& keywords() const { return keywords_; }
    /// The file's first line as written, without its line end: its type ("CGATS.17") or, in a
    /// RIP's export, what made it.
    const std::string& firstLine() const { return firstLine_; }
    /// Whether the data's numbers are written with decimal commas.
    bool decimalComma() const { return decimalComma_; }
    /// How messages name a row: its SAMPLE_ID, else its SAMPLE_NAME, else "number N" (from 1).
    std::string patchName(int row) const;

  private:
    friend class CgatsReader;
    struct Cell {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };
    struct Row {
        std::uint32_t firstCell = 0;
        std::uint32_t line = 0;
        std::uint32_t lineStart = 0;
    };

    std::string text_;
    std::string firstLine_;
    std::vector<CgatsKeyword> keywords_;
    std::vector<std::string> fields_;
    std::vector<Cell> cells_;
    std::vector<Row> rows_;
    bool decimalComma_ = false;
};

}  // namespace quendal
