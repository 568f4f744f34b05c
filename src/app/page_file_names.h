#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/page_writer.h"

// The names a curves page is written under, and what the export says of a name it refuses.
// Paths are the program's (the system's bytes, or UTF-8 on Windows).

namespace quendal {

/// "pdf" for PageFormat::Pdf: a page file's extension, without its dot.
std::string_view pageExtension(PageFormat format);

/// The name a page chosen as `name` is written under, `chosen` being the file type chosen beside
/// it: `name` itself when it ends in .pdf, .svg or .png (in any letter case), `name` with the
/// chosen type's extension added when it has none, and nothing, a refusal, when it ends in
/// another extension (".jpg"): never "page.jpg.svg". An extension is a dot, then up to five
/// letters or digits, a letter first: "run.2026" and "proof v1.2" are names that hold a dot.
std::optional<std::string> pageFileName(const std::string& name, PageFormat chosen);

/// The page offered for the density file at `densityPath`: beside it, named after it without
/// its ".den.txt" (or other extension), "_curves" and `format`'s extension added
/// ("ramps_curves.pdf").
std::string suggestedPageName(const std::string& densityPath, PageFormat format);

/// The first line of the box refusing a name of a type other than `writable`: "The curves page
/// can be written as PNG, PDF or SVG only.", with "in this build" where a format is missing.
std::string pageTypeRefusal(std::span<const PageFormat> writable);

/// Why `name` was refused, naming it: "page.jpg: end the name with .png, .pdf or .svg, or with
/// no extension to take the chosen file type's".
std::string pageTypeRefusalReason(std::string_view name, std::span<const PageFormat> writable);

}  // namespace quendal
