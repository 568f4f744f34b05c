#include "qt/file_drops.h"

#include <QList>
#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <system_error>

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
    const std::string path = fileNameOfUrl(urls.front());
    std::error_code ignored;
    if (path.empty() || std::filesystem::is_directory(path, ignored)) {
        return std::nullopt;
    }
    return path;
}

}  // namespace quendal::qt
