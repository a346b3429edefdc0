#pragma once

// The small file system tests/small_fs.sh mounts, filled on demand to make a
// full disk: no room at all, or room for a part of a file.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace small_disk {

// Where the small file system is mounted; empty when the test does not run
// under small_fs.sh.
inline QString path() {
    return qEnvironmentVariable("RC_SMALL_FS");
}

inline const char* kFiller = "filler";

// Removes every file.
inline void clear() {
    const QDir dir(path());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile::remove(dir.filePath(name));
    }
}

// Grows a filler file until only `room` bytes are free (rounded down to
// whole blocks; 0: none at all). Returns the reason of a failure, or an
// empty string.
inline QString fillLeaving(qint64 room) {
    const QDir dir(path());
    const QByteArray filler = QFile::encodeName(dir.filePath(QLatin1String(kFiller)));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    struct statvfs fs {};
    ::fstatvfs(fd, &fs);
    const qint64 block = qint64(fs.f_frsize);
    const qint64 keep = room / block * block;
    static const QByteArray chunk(1 << 16, 'x');
    for (;;) {
        ::fstatvfs(fd, &fs);
        const qint64 free = qint64(fs.f_bavail) * block;
        if (free <= keep) {
            break;
        }
        const qint64 n = ::write(fd, chunk.constData(),
                                 std::size_t(std::min<qint64>(free - keep, chunk.size())));
        if (n <= 0) {
            break;
        }
    }
    ::fstatvfs(fd, &fs);
    ::close(fd);
    const qint64 free = qint64(fs.f_bavail) * block;
    return free == keep ? QString() : QStringLiteral("%1 bytes free, not %2").arg(free).arg(keep);
}

// What a file of the target's name holds before a write that must leave it so.
inline const QByteArray kOldContents("the picture that was there");

// Room for about half of a file of `size` bytes, in whole 4 KiB blocks.
inline qint64 roomForHalf(qint64 size) {
    return size / 2 / 4096 * 4096;
}

// A full disk for a write of `name`: the file system emptied, a file of that
// name holding kOldContents where `existing`, then filled until `room` bytes
// are free. Returns the reason of a failure, or an empty string; the target's
// path is QDir(path()).filePath(name).
inline QString prepare(const QString& name, bool existing, qint64 room) {
    clear();
    if (existing) {
        QFile f(QDir(path()).filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(kOldContents) != kOldContents.size()) {
            return QStringLiteral("could not put the old file there");
        }
    }
    return fillLeaving(room);
}

// The names in the file system other than the filler and those given.
inline QStringList othersThan(const QStringList& expected) {
    QStringList others;
    for (const QString& name : QDir(path()).entryList(QDir::AllEntries | QDir::Hidden |
                                                      QDir::System | QDir::NoDotAndDotDot)) {
        if (name != QLatin1String(kFiller) && !expected.contains(name)) {
            others << name;
        }
    }
    return others;
}

} // namespace small_disk
