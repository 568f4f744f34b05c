/*
 * Turns a drag's URLs into local file paths, all or nothing, without opening the files.
 */
#include "qt/file_drops.h"

#include <QList>
#include <QMimeData>
#include <QUrl>

#include "qt/qt_text.h"

namespace quendal::qt {

std::optional<std::vector<std::string>> droppedFiles(const QMimeData& data) {
    if (!data.hasUrls()) {
        return std::nullopt;
    }
    const QList<QUrl> urls = data.urls();
    std::vector<std::string> paths;
    for (const QUrl& url : urls) {
        // One remote URL refuses the whole drag, even among local files.
        if (!url.isLocalFile()) {
            return std::nullopt;
        }
        std::string path = fileNameOfUrl(url);
        if (path.empty()) {
            return std::nullopt;
        }
        paths.push_back(std::move(path));
    }
    // A returned list therefore holds at least one path.
    if (paths.empty()) {
        return std::nullopt;
    }
    return paths;
}

}  // namespace quendal::qt
