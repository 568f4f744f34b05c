#pragma once

#include "app/page_writer.h"

// The Qt page writer is built as a module of its own that the converter loads only when a page
// is asked for, so that a plain conversion starts without the toolkit. These are the names both
// sides agree on.

/// Marks the module's entry point as the one symbol it exports.
#define QUENDAL_PAGE_WRITER_EXPORT __attribute__((visibility("default")))

namespace quendal {

/// The module's entry point: a new page writer, owned by the caller.
using MakePageWriterFunction = PageWriter* (*)();

/// The name under which the module exports its entry point.
inline constexpr char kMakePageWriterSymbol[] = "quendal_make_page_writer";

}  // namespace quendal
