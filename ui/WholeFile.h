#pragma once

#include <QIODevice>
#include <QString>

#include <functional>

// A file written whole or not at all. The bytes go into a temporary file
// beside the target, which replaces the target only once commit() has seen
// every byte written, synced and the file closed; until then an existing
// file of that name is untouched, and on any failure the temporary file is
// removed (by the destructor at the latest).
//
// Every failure keeps the system's own reason ("No space left on device"):
// a short write is retried until the system says why it stops, where Qt's
// own files report a short count and lose the error.
class WholeFile : public QIODevice {
public:
    explicit WholeFile(const QString& path);
    ~WholeFile() override;
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Write only. Refuses a target that is not a regular file (a folder, a
    // device, a pipe, a socket): the rename would replace the node itself.
    bool open(OpenMode mode) override;
    // Syncs, closes and renames the temporary file over the target; false
    // with the reason in errorText() when anything of it failed, the
    // temporary file then removed.
    bool commit();
    // The reason of the first failure, or empty.
    QString errorText() const { return m_error; }

    bool seek(qint64 pos) override;

    // Opens path, lets fill() write into it and commits. fill returns the
    // reason of a failure of its own, or an empty string; a failure of the
    // file itself wins, as it is the cause of whatever fill saw. Returns the
    // reason, or an empty string when the file was written.
    using Fill = std::function<QString(QIODevice& device)>;
    static QString write(const QString& path, const Fill& fill);
    // The bytes as the whole file.
    static QString write(const QString& path, const QByteArray& bytes);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void fail(int error);
    void fail(const QString& reason);
    void discard();

    QString m_path;
    // The file the rename replaces: the path, or where its link leads.
    QString m_target;
    QString m_temporary;
    int m_fd = -1;
    QString m_error;
};
