#include "qt/file_drops.h"

#include <QFileInfo>
#include <QList>
#include <QMimeData>
#include <QUrl>

#include "qt/qt_text.h"

namespace quendal::qt {

std::optional<std::string> singleDroppedFile(const QMimeData& data) {
    if (!data.hasUrls()) {
        return std::nullopt;
    }
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        return std::nullopt;
    }
    const QString path = urls.front().toLocalFile();
    if (path.isEmpty() || QFileInfo(path).isDir()) {
        return std::nullopt;
    }
    return toFileName(path);
}

}  // namespace quendal::qt
