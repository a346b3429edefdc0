#include "ui/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

QString reasonOf(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// "name.k3Xq9z" beside the target: a file left by a program killed while it
// wrote is found next to the file it was meant to become.
QString temporaryName(const QString& target) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = target + QLatin1Char('.');
    for (int i = 0; i < 6; ++i) {
        name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
    }
    return name;
}

} // namespace

WholeFile::WholeFile(const QString& path) : m_path(path) {}

WholeFile::~WholeFile() {
    discard();
}

void WholeFile::fail(int error) {
    fail(reasonOf(error));
}

void WholeFile::fail(const QString& reason) {
    if (m_error.isEmpty()) {
        m_error = reason;
        setErrorString(reason);
    }
}

void WholeFile::discard() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        // Gone already when its folder vanished.
        ::unlink(native(m_temporary).constData());
        m_temporary.clear();
    }
    if (isOpen()) {
        QIODevice::close();
    }
}

bool WholeFile::open(OpenMode mode) {
    if (isOpen() || (mode & ReadOnly) || !(mode & WriteOnly) || (mode & Append)) {
        fail(QStringLiteral("a whole file is opened once, for writing only"));
        return false;
    }
    // Through a link the file it names is replaced, the link kept.
    const QFileInfo named(m_path);
    m_target = m_path;
    if (named.isSymLink()) {
        m_target = named.exists() ? named.canonicalFilePath() : named.symLinkTarget();
    }
    struct stat existing {};
    const bool exists = ::stat(native(m_target).constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        fail(QStringLiteral("%1 is a folder, not a file").arg(m_target));
        return false;
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        fail(QStringLiteral("%1 is a device, a pipe or a socket, not a file").arg(m_target));
        return false;
    }
    // A file its owner made read-only is not replaced behind their back.
    if (exists && ::access(native(m_target).constData(), W_OK) != 0) {
        fail(errno);
        return false;
    }
    for (int attempt = 0; m_fd < 0; ++attempt) {
        const QString name = temporaryName(m_target);
        m_fd = ::open(native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = name;
        } else if (errno != EEXIST || attempt == 100) {
            fail(errno);
            return false;
        }
    }
    // A replaced file keeps its permissions; a new one has the umask's.
    if (exists) {
        ::fchmod(m_fd, existing.st_mode & 07777);
    }
    return QIODevice::open(mode | Unbuffered);
}

qint64 WholeFile::readData(char*, qint64) {
    return -1;
}

qint64 WholeFile::writeData(const char* data, qint64 size) {
    if (!m_error.isEmpty() || m_fd < 0) {
        return -1;
    }
    qint64 done = 0;
    while (done < size) {
        const ssize_t n =
            ::write(m_fd, data + done, std::size_t(std::min<qint64>(size - done, 1 << 30)));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write that takes nothing without a reason is as good as full.
            fail(n < 0 ? errno : ENOSPC);
            return -1;
        }
        done += n;
    }
    return done;
}

bool WholeFile::seek(qint64 pos) {
    if (m_fd < 0 || !m_error.isEmpty()) {
        return false;
    }
    if (::lseek(m_fd, off_t(pos), SEEK_SET) < 0) {
        fail(errno);
        return false;
    }
    return QIODevice::seek(pos);
}

bool WholeFile::commit() {
    if (m_fd < 0 || !m_error.isEmpty()) {
        fail(QStringLiteral("the file was not opened"));
        discard();
        return false;
    }
    // Some file systems report a full disk or a failed device only here.
    // EINVAL: one that cannot sync at all, which leaves nothing to report.
    if (::fsync(m_fd) != 0 && errno != EINVAL) {
        fail(errno);
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        fail(errno);
    }
    if (m_error.isEmpty() &&
        ::rename(native(m_temporary).constData(), native(m_target).constData()) != 0) {
        fail(errno);
    }
    if (!m_error.isEmpty()) {
        discard();
        return false;
    }
    m_temporary.clear();
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(native(QFileInfo(m_target).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    QIODevice::close();
    return true;
}

QString WholeFile::write(const QString& path, const Fill& fill) {
    WholeFile file(path);
    if (!file.open(WriteOnly)) {
        return file.errorText();
    }
    const QString error = fill(file);
    if (!file.errorText().isEmpty()) {
        return file.errorText();
    }
    if (!error.isEmpty()) {
        return error;
    }
    return file.commit() ? QString() : file.errorText();
}

QString WholeFile::write(const QString& path, const QByteArray& bytes) {
    return write(path, [&](QIODevice& file) {
        return file.write(bytes) == bytes.size() ? QString() : file.errorString();
    });
}
