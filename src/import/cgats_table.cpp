#include "import/cgats_table.h"

#include <lcms2.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

#include "import/measurement_file_error.h"
#include "import/parser_input.h"
#include "import/parser_memory.h"
#include "import/raw_header.h"
#include "text/ascii_case.h"

namespace quendal {
namespace {

bool hasNonAscii(std::string_view bytes) {
    return std::ranges::any_of(bytes, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Little CMS (2.14) takes only ASCII in unquoted words: a Latin-1 or UTF-8 sample name stops
// it. Names are never used for the import, so a second reading puts '?' for such bytes.
std::string asciiOnly(std::string_view bytes) {
    std::string copy(bytes);
    std::ranges::replace_if(
        copy, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }, '?');
    return copy;
}

std::vector<std::string> fieldNamesOfCurrentTable(cmsHANDLE it8) {
    char** names = nullptr;
    const int count = cmsIT8EnumDataFormat(it8, &names);
    std::vector<std::string> fields;
    for (int i = 0; i < count; ++i) {
        fields.push_back(
            unshieldedFieldName(names != nullptr && names[i] != nullptr ? names[i] : ""));
    }
    return fields;
}

}  // namespace

// The parser's handle and context, and what the parser said while reading.
struct CgatsTable::Parsed {
    std::string errors;
    cmsContext context = nullptr;
    cmsHANDLE it8 = nullptr;

    // A context fails to start only for want of memory.
    Parsed() : context(cmsCreateContext(parserMemoryPlugin(), this)) {
        if (context == nullptr) {
            throw std::bad_alloc();
        }
        cmsSetLogErrorHandlerTHR(context, &Parsed::collect);
    }
    ~Parsed() {
        if (it8 != nullptr) {
            cmsIT8Free(it8);
        }
        cmsDeleteContext(context);
    }
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;

    static void collect(cmsContext context, cmsUInt32Number, const char* text) {
        auto* self = static_cast<Parsed*>(cmsGetContextUserData(context));
        if (self != nullptr && self->errors.empty() && text != nullptr) {
            self->errors = text;
        }
    }

    bool read(std::string_view bytes) {
        errors.clear();
        it8 = loadCgats(context, bytes);
        return it8 != nullptr;
    }
};

CgatsTable::CgatsTable(std::unique_ptr<Parsed> parsed) : parsed_(std::move(parsed)) {}
CgatsTable::CgatsTable(CgatsTable&&) noexcept = default;
CgatsTable& CgatsTable::operator=(CgatsTable&&) noexcept = default;
CgatsTable::~CgatsTable() = default;

CgatsTable CgatsTable::load(std::string_view bytes, std::string_view wantedField) {
    if (bytes.empty()) {
        throw MeasurementFileError("the file is empty");
    }
    const ParserInput input = parserInputOf(bytes);
    // Mending may lengthen the text a little (quotes): the parser's length is what counts.
    if (input.text.size() >= std::numeric_limits<cmsUInt32Number>::max()) {
        throw MeasurementFileError("the file is too large to be a measurement file");
    }
    auto parsed = std::make_unique<Parsed>();
    if (!parsed->read(input.text) && hasNonAscii(input.text)) {
        parsed->read(asciiOnly(input.text));
    }
    if (parsed->it8 == nullptr) {
        // The parser names the line ("Line 12, ...") after an empty context name.
        std::string reason = parsed->errors;
        if (reason.starts_with(": ")) {
            reason.erase(0, 2);
        }
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) {
            reason.pop_back();
        }
        throw MeasurementFileError(reason.empty() ? "not a CGATS or IT8 measurement file"
                                                  : "not readable as CGATS: " + reason);
    }
    CgatsTable table(std::move(parsed));
    const cmsUInt32Number tables = cmsIT8TableCount(table.parsed_->it8);
    cmsUInt32Number chosen = 0;
    for (cmsUInt32Number t = 0; t < tables; ++t) {
        cmsIT8SetTable(table.parsed_->it8, t);
        table.fields_ = fieldNamesOfCurrentTable(table.parsed_->it8);
        if (table.findField(wantedField)) {
            chosen = t;
            break;
        }
    }
    cmsIT8SetTable(table.parsed_->it8, chosen);
    table.fields_ = fieldNamesOfCurrentTable(table.parsed_->it8);
    if (table.fields_.empty()) {
        throw MeasurementFileError("not a CGATS or IT8 measurement file: it has no data format");
    }
    const double sets = cmsIT8GetPropertyDbl(table.parsed_->it8, "NUMBER_OF_SETS");
    table.rows_ = sets > 0 && sets < std::numeric_limits<int>::max() ? static_cast<int>(sets) : 0;
    table.idField_ = table.findField("SAMPLE_ID");
    table.nameField_ = table.findField("SAMPLE_NAME");
    table.decimalComma_ = input.decimalComma;
    return table;
}

std::optional<std::size_t> CgatsTable::findField(std::string_view name) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (sameLetters(fields_[i], name)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> CgatsTable::value(int row, std::size_t field) const {
    const char* text = cmsIT8GetDataRowCol(parsed_->it8, row, static_cast<int>(field));
    if (text == nullptr) {
        return std::nullopt;
    }
    return std::string_view(text);
}

std::optional<std::string> CgatsTable::property(const char* keyword) const {
    const char* text = cmsIT8GetProperty(parsed_->it8, keyword);
    if (text == nullptr) {
        return std::nullopt;
    }
    return std::string(text);
}

std::string CgatsTable::patchName(int row) const {
    for (const std::optional<std::size_t>& field : {idField_, nameField_}) {
        if (field) {
            if (const std::optional<std::string_view> text = value(row, *field)) {
                return std::string(*text);
            }
        }
    }
    return "number " + std::to_string(row + 1);
}

}  // namespace quendal
