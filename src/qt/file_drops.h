#pragma once

#include <optional>
#include <string>
#include <vector>

class QMimeData;

namespace quendal::qt {

/// The files a drag carries, as paths in the system's file name encoding; none when it carries
/// anything else: no file, or something not local. Only such a drag is accepted. Whether the
/// files can be opened together (one density file, or measurement files) is the window's
/// handler's to say once they are dropped: finding out reads them, which may hang on a stalled
/// mount, so it is never done while dragging.
std::optional<std::vector<std::string>> droppedFiles(const QMimeData& data);

}  // namespace quendal::qt
