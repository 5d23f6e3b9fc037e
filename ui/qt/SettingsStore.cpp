// See SettingsStore.h. QSettings keeps an INI file, saved through a
// temporary file that replaces the old one, so a crash mid-write leaves the
// old file.
#include "SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSettings>
#include <QStringDecoder>
#include <QVariant>
#include <cerrno>

#include "UserSettingsFile.h"

namespace {

// "Software\Lexivane" and "Language" become the key "Software/Lexivane/Language".
QString SettingsKey(const QString& keyPath, const QString& valueName) {
    QString key = keyPath;
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return key + QLatin1Char('/') + valueName;
}

// A stored text ends at its first NUL, as a registry string does.
QString UpToFirstNul(QString text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0) text.truncate(nul);
    return text;
}

// A settings file holds one short value; a few lines at most. A file far
// larger is damage (or another program's file) and is set aside without
// being read whole: a 1 GB file took half a minute and 5 GB to start.
constexpr qint64 MaxSettingsBytes = 64 * 1024;

// The bytes of a settings file that is a regular file (or a link to one);
// `exists` tells a missing file from one that cannot be read. Opened
// without waiting, so that a FIFO in its place reads as unreadable at once
// instead of blocking the start-up. Reading stops past MaxSettingsBytes.
struct StoredFile {
    bool exists = false;
    bool readable = false;
    bool tooLarge = false;
    QByteArray bytes;
};

StoredFile ReadStoredFile(const QString& file) {
    StoredFile stored;
    const QByteArray native = QFile::encodeName(file);
    struct stat status {};
    stored.exists = ::lstat(native.constData(), &status) == 0;
    if (!stored.exists) return stored;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return stored;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        stored.readable = true;
        char chunk[4096];
        for (;;) {
            if (stored.bytes.size() > MaxSettingsBytes) {  // the file may grow while read
                stored.tooLarge = true;
                break;
            }
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                stored.readable = got == 0;
                break;
            }
            stored.bytes.append(chunk, got);
        }
    }
    ::close(fd);
    return stored;
}

// What QSettings writes and reads back whole: UTF-8 lines, each blank, a
// comment, a "[group]", or a "key=value" under a group with no space inside
// the key. QSettings itself takes most text (even "hello world", or a
// shell's start-up file) for settings and drops what it cannot use on the
// next save; anything else here is damage to keep, or another program's
// file.
bool IsSettingsText(const QByteArray& bytes) {
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(bytes);
    if (decode.hasError()) return false;
    bool inGroup = false;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        for (const QChar c : line) {
            if (c.unicode() < 0x20 && c != QLatin1Char('\t')) return false;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']'))) return false;
            inGroup = true;
            continue;
        }
        const QString key = line.left(line.indexOf(QLatin1Char('='))).trimmed();
        if (!inGroup || !line.contains(QLatin1Char('=')) || key.isEmpty()) return false;
        for (const QChar c : key) {
            if (c.isSpace()) return false;
        }
    }
    return true;
}

// Damaged copies kept beside the file: <file>.corrupt, then .corrupt.2 up
// to this number; past it the oldest makes room, so repeated damage keeps
// the newest few without filling the folder.
constexpr int KeptCorruptCopies = 5;

QByteArray CorruptCopyName(const QString& file, int number) {
    QString name = file + QStringLiteral(".corrupt");
    if (number > 1) name += QLatin1Char('.') + QString::number(number);
    return QFile::encodeName(name);
}

// A free name for the next damaged copy, or the oldest copy's.
QByteArray NextCorruptCopyName(const QString& file) {
    QByteArray oldest;
    timespec oldestTime{};
    for (int number = 1; number <= KeptCorruptCopies; ++number) {
        const QByteArray name = CorruptCopyName(file, number);
        struct stat status {};
        if (::lstat(name.constData(), &status) != 0) return name;
        const timespec& time = status.st_mtim;
        if (oldest.isEmpty() || time.tv_sec < oldestTime.tv_sec ||
            (time.tv_sec == oldestTime.tv_sec && time.tv_nsec < oldestTime.tv_nsec)) {
            oldest = name;
            oldestTime = time;
        }
    }
    return oldest;
}

// A file that is not settings text is moved aside whole as a damaged copy
// before a save, looked at afresh each time (QSettings may still hold an
// earlier parse of it). A link is moved itself: its target is left alone.
// Anything that cannot be read is left alone too, and nothing is saved.
int SetAsideIfCorrupt(const QString& file) {
    const StoredFile stored = ReadStoredFile(file);
    if (!stored.exists) return QSettings::NoError;
    if (!stored.readable) return QSettings::AccessError;
    if (!stored.tooLarge && IsSettingsText(stored.bytes)) return QSettings::NoError;
    const QByteArray aside = NextCorruptCopyName(file);
    return ::rename(QFile::encodeName(file).constData(), aside.constData()) == 0
               ? QSettings::NoError
               : QSettings::FormatError;
}

}  // namespace

QString CurrentUserSettingsFile() {
    return QFile::decodeName(lexivane::UserSettingsFile().native().c_str());
}

int RegWriteString(const QString& Root, const QString& KeyPath, const QString& ValueName,
                   const QString& Value) {
    if (Root.isEmpty()) return QSettings::AccessError;
    if (const int status = SetAsideIfCorrupt(Root); status != QSettings::NoError) return status;
    // The window saves the language at every close, nearly always the one
    // already stored. Saving waits until the new file is on the disk before
    // it replaces the old one, which on a busy or slow disk takes a good
    // part of a second: a value stored already is not written again.
    const QVariant stored =
        QSettings(Root, QSettings::IniFormat).value(SettingsKey(KeyPath, ValueName));
    if (stored.typeId() == QMetaType::QString && stored.toString() == Value) {
        return QSettings::NoError;
    }
    // QSaveFile writes a temporary file made exclusively under a random
    // name beside the file (through a link to a valid file: beside its
    // target), then renames it over the file.
    QSettings store(Root, QSettings::IniFormat);
    store.setAtomicSyncRequired(true);
    if (store.status() != QSettings::NoError) return store.status();
    store.setValue(SettingsKey(KeyPath, ValueName), Value);
    store.sync();
    return store.status();
}

QString RegReadString(const QString& Root, const QString& KeyPath, const QString& ValueName,
                      const QString& Default) {
    if (Root.isEmpty()) return Default;
    const StoredFile stored = ReadStoredFile(Root);
    if (!stored.readable || stored.tooLarge || !IsSettingsText(stored.bytes)) return Default;
    const QSettings store(Root, QSettings::IniFormat);
    if (store.status() != QSettings::NoError) return Default;
    const QVariant value = store.value(SettingsKey(KeyPath, ValueName));
    if (value.typeId() != QMetaType::QString) return Default;
    return UpToFirstNul(value.toString());
}
