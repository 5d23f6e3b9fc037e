// Paths from Qt's text to the platform's own form of a path (bytes on Linux,
// UTF-16 on Windows). The form core keeps the data folder in the platform's
// form, so a folder name that is not valid UTF-8 still opens.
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
