#include "qt/file_drops.h"

#include <QList>
#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <system_error>

#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

std::string systemPath(const QUrl& url) {
#ifdef Q_OS_WIN
    // Drive letters and shares live in the decoded form only; Windows names are UTF-16 anyway.
    return toFileName(url.toLocalFile());
#else
    // The address keeps the name's bytes percent-encoded even where they are not UTF-8, which
    // the decoded text of toLocalFile() would lose.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
#endif
}

}  // namespace

std::optional<std::string> singleDroppedFile(const QMimeData& data) {
    if (!data.hasUrls()) {
        return std::nullopt;
    }
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        return std::nullopt;
    }
    const std::string path = systemPath(urls.front());
    std::error_code ignored;
    if (path.empty() || std::filesystem::is_directory(path, ignored)) {
        return std::nullopt;
    }
    return path;
}

}  // namespace quendal::qt
