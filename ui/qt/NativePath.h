// Paths from Qt's text to the system's own form of a path, bytes. The form
// core keeps the data folder in that form, so a folder name that is not
// valid UTF-8 still opens.
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

// The file Qt would open for `path`.
inline std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}
