#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <string>
#include <string_view>

#include "text/text_list.h"

// The core keeps text in UTF-8 and paths in the system's file name encoding; these convert at
// the edge of the window so no other file has to remember which is which.

namespace quendal::qt {

inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString fromFileName(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

inline std::string toFileName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

/// The file a local address names, as the system's bytes.
inline std::string fileNameOfUrl(const QUrl& url) {
#ifdef Q_OS_WIN
    // Drive letters and shares live in the decoded form only; Windows names are UTF-16 anyway.
    return toFileName(url.toLocalFile());
#else
    // The address keeps the name's bytes percent-encoded even where they are not UTF-8, which
    // the decoded text of toLocalFile() would lose.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
#endif
}

/// The lines as one text for a multi-line control.
inline QString joinedLines(const TextList& lines) {
    QStringList joined;
    joined.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string_view line : lines) {
        joined.append(fromUtf8(line));
    }
    return joined.join(QLatin1Char('\n'));
}

}  // namespace quendal::qt
