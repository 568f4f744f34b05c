#pragma once

#include <optional>
#include <string>

class QMimeData;

namespace quendal::qt {

/// The one file a drag carries, as a path in the system's file name encoding; none when it
/// carries anything else: no file, several, something not local, or a folder. Only such a drag
/// is accepted, so a refused drop shows the no-entry cursor and changes nothing.
std::optional<std::string> singleDroppedFile(const QMimeData& data);

}  // namespace quendal::qt
