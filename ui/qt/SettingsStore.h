// The two helpers that keep the chosen language between runs, in place of
// the registry: a settings file in the user's configuration folder stands for
// the registry root, the key path becomes a group in it, the value name a
// key. Reading gives the default on any failure, so a missing, unreadable or
// corrupt store reads as nothing saved. Writing returns an error code (0 on
// success) that callers may ignore; a write replaces the stored file whole or
// not at all.
#pragma once

#include <QString>

// The current user's settings file (UserSettingsFile.h); empty when there is none.
QString CurrentUserSettingsFile();

// Root is the settings file. The result is 0 on success, else a
// QSettings::Status. A file that does not parse as settings, or is far too
// large for them, is kept beside the new one as <file>.corrupt (then
// .corrupt.2 and on, the newest few kept) rather than overwritten (a link
// is kept itself, its target left alone); one that cannot be read, or is
// not a regular file, is left alone and nothing is written.
int RegWriteString(const QString& Root, const QString& KeyPath, const QString& ValueName,
                   const QString& Value);
QString RegReadString(const QString& Root, const QString& KeyPath, const QString& ValueName,
                      const QString& Default);
