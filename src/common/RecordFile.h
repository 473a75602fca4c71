#pragma once

#include "common/FileIdentity.h"
#include "common/FileLock.h"
#include "common/WholeFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <memory>

class FileWatch;
class QIODevice;

// One open data file of fixed-size records that other writers may touch: the training
// file, the goals file and the exercise list all keep to this one protocol.
// - Open: a regular file only, unbuffered, so reads see the record writes at once.
// - Claim: the program's in-use mark (FileLock::Mark); another copy's mark makes every
//   change refused.
// - Write: every change holds the write lock, first checks that the path still names
//   the file as this object left it (else FileChangedError, nothing written), and
//   goes to the disk with a flush: a record in place, or the whole file replaced by a
//   rename, after which the new file is open.
// - Outside changes: a watch tells when the file changed outside this object, and a
//   write that finds the file changed calls a handler before it refuses.
// Failures raise IoError naming the file.
class RecordFile {
public:
    enum class Access { ReadWrite, ReadOnly };

    // The texts that name this kind of file in messages.
    struct Texts {
        QString what;     // in "Cannot open <what> "<path>": ...", e.g. "goals file"
        QString noneOpen; // e.g. "No goals file is open."
        QString changed;  // e.g. "The goals file was changed outside Fortavo."
        QString readOnly; // e.g. "the goals file is open read-only"
    };

    RecordFile(int recordSize, Texts texts);
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // ReadWrite creates a missing file; ReadOnly needs an existing one.
    void open(const QString &path, Access access = Access::ReadWrite);
    // Claims the file first, then opens it for reading and writing. A file another
    // copy of the program has claimed, or that cannot be opened for writing, is opened
    // for reading only, with readOnlyReason() saying why. Raises IoError when the file
    // cannot be opened at all.
    Access openForEditing(const QString &path);
    // Claims the open file. False when another copy of the program holds it: heldBy()
    // says who, and every change is refused.
    bool claim();
    // Closes the file and lets the claim go; the handlers and the watch stay.
    void close();
    // Opens the file the path names now, with the same access and claim.
    void reopen();
    // reopen() for a window that holds a save position (a record number, or the count
    // for a new record): the position stays only while its record holds the same bytes,
    // otherwise it becomes the new count. True when a position on a record moved.
    bool reopenKeeping(int &position);

    bool isOpen() const { return m_file.isOpen(); }
    bool isReadOnly() const { return m_access == Access::ReadOnly; }
    Access access() const { return m_access; }
    QString readOnlyReason() const { return m_readOnlyReason; }
    bool heldElsewhere() const { return m_heldElsewhere; }
    FileLock::Holder heldBy() const { return m_heldBy; }
    QString fileName() const { return m_file.fileName(); }
    int recordSize() const { return m_recordSize; }

    // Raises IoError (Texts::noneOpen) when no file is open.
    void requireOpen() const;
    // Raises IoError when a change would be refused: no file, read-only or held elsewhere.
    void requireWritable() const;
    qint64 size() const;
    // Whole records only.
    int recordCount() const { return int(size() / m_recordSize); }
    QByteArray read(qint64 offset, qint64 length);

    // One positioned write of bytes at offset, flushed; a failed write leaves the file as it was.
    void writeAt(qint64 offset, const QByteArray &bytes);
    // Cuts the file to size bytes, flushed.
    void truncate(qint64 size);
    // Writes the whole file anew (a temporary file renamed over it) and opens the new one.
    void replace(const std::function<void(QIODevice &out)> &writeContent);
    void replace(const QByteArray &content);

    bool changedOutside() const;
    // Calls the outside-change handler, then raises FileChangedError (Texts::changed),
    // when the path no longer names the file as this object left it.
    void checkUnchanged();
    void setOutsideChangeHandler(std::function<void()> handler) { m_onOutsideChange = std::move(handler); }
    // Calls noticed, shortly after the changes settle, whenever the open file changed
    // outside this object (needs an event loop). The watch follows the file this
    // object opens; it is set to the file open now.
    void watch(std::function<void()> noticed);

    // Tests put a device between replace() and its temporary file to fail it.
    void setRewriteWrapper(WholeFile::TargetWrapper wrapper) { m_wrapper = std::move(wrapper); }

private:
    void openFile(const QString &path, Access access);
    void remember();
    [[noreturn]] void fail(const QString &what) const;

    const int m_recordSize;
    const Texts m_texts;
    mutable QFile m_file;
    Access m_access = Access::ReadWrite;
    QString m_readOnlyReason;
    FileIdentity m_identity;
    std::unique_ptr<FileLock::Mark> m_mark;
    FileLock::Holder m_heldBy;
    bool m_heldElsewhere = false;
    std::function<void()> m_onOutsideChange;
    std::function<void()> m_noticed;
    std::unique_ptr<FileWatch> m_watch;
    WholeFile::TargetWrapper m_wrapper;
};
