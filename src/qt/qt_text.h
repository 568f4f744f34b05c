#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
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
