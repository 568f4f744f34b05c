#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendal {

/// One table of a CGATS.17 / IT8.7 measurement file, as Little CMS reads it: field names in
/// file order and the data rows' values as written (decimal commas read as full stops). Keyword
/// names, quoted values, vendor keywords and any column order are the parser's business; header
/// lines are mended for it first (parser_input.h).
class CgatsTable {
  public:
    /// Reads the first table that has a field named `wantedField` (any letter case), or the first
    /// table when none has. Throws MeasurementFileError with the parser's reason.
    static CgatsTable load(std::string_view bytes, std::string_view wantedField);

    CgatsTable(CgatsTable&&) noexcept;
    CgatsTable& operator=(CgatsTable&&) noexcept;
    ~CgatsTable();

    /// Field names in file order; an unnamed field is empty.
    const std::vector<std::string>& fields() const { return fields_; }
    /// Index of the field of that name, ignoring letter case, or none.
    std::optional<std::size_t> findField(std::string_view name) const;
    int rowCount() const { return rows_; }
    /// The value as written, or none where the row has no value in that field.
    std::optional<std::string_view> value(int row, std::size_t field) const;
    /// A keyword's value, or none.
    std::optional<std::string> property(const char* keyword) const;
    /// Whether the data's decimal commas were read as separators.
    bool decimalComma() const { return decimalComma_; }
    /// How messages name a row: its SAMPLE_ID, else its SAMPLE_NAME, else "number N" (from 1).
    std::string patchName(int row) const;

  private:
    struct Parsed;
    explicit CgatsTable(std::unique_ptr<Parsed> parsed);

    std::unique_ptr<Parsed> parsed_;
    std::vector<std::string> fields_;
    int rows_ = 0;
    std::optional<std::size_t> idField_;
    std::optional<std::size_t> nameField_;
    bool decimalComma_ = false;
};

}  // namespace quendal
