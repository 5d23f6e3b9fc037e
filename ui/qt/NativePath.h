// Paths between Qt's text and the platform's own form of a path (bytes on
// Linux, UTF-16 on Windows). The window keeps its data folder in the
// platform's form, so a folder name that is not valid UTF-8 still opens;
// it becomes text only to be shown or when a caller names it as text.
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

// The file Qt would open for `path`.
inline std::filesystem::path NativePath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// `path` as text to show, with the platform's separators.
inline QString DisplayPath(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}
