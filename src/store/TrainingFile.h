#pragma once

#include "common/RecordFile.h"
#include "store/WorkoutRecord.h"

#include <QString>

#include <functional>

class QIODevice;

// Reports progress of an operation over many records: done of total.
using ProgressCallback = std::function<void(qint64 done, qint64 total)>;

// The open training file: fixed 2944-byte records, no header. Every operation goes
// to the disk at once, through the record-file protocol of RecordFile (claim, write
// lock, check for outside changes, flushed writes). Failures raise IoError naming the file.
class TrainingFile : private RecordFile {
public:
    TrainingFile();

    using RecordFile::Access;
    // ReadWrite opens the file for reading and writing, creating it empty when missing;
    // ReadOnly opens an existing file for reading only, for commands that only read.
    using RecordFile::open;
    // The program's open: the file is marked as in use for as long as it is open, and
    // opened for writing when it can. A file that another copy of the program has
    // marked, or that cannot be opened for writing (its permissions, a read-only file
    // system), is opened for reading; every change is then refused with an IoError that
    // says why (readOnlyReason()). Raises IoError when the file cannot be opened at all.
    using RecordFile::openForEditing;
    using RecordFile::close;
    using RecordFile::isOpen;
    using RecordFile::isReadOnly;
    using RecordFile::readOnlyReason;
    using RecordFile::fileName;

    int RecordCount() const;
    // The file's size in bytes, a partial last record included.
    qint64 byteSize() const;
    WorkoutRecord ReadRecord(int n);
    // Raw bytes of records [first, first+count), read in one go.
    QByteArray readRaw(int first, int count);
    // Reads records [first, first+count) in chunks of about 3 MB and hands each chunk's
    // bytes (n whole records) to visit; progress counts the records done of count.
    void forEachChunk(int first, int count, const std::function<void(const QByteArray &bytes, int n)> &visit,
                      const ProgressCallback &progress = {});
    // The same, one record's bytes at a time.
    void forEachRaw(int first, int count, const std::function<void(const char *record)> &visit,
                    const ProgressCallback &progress = {});
    // 0 <= n <= RecordCount; n == RecordCount appends. One positioned write of the whole
    // record, flushed to the disk; a failed write leaves the file as it was.
    void WriteRecord(int n, const WorkoutRecord &record);
    void TruncateTo(int count);

    // Deleting and undoing write the new content to a temporary file in the same
    // folder and rename it over the old one, so a failure or a crash at any moment
    // leaves either the old or the new file whole.
    void RemoveRecord(int n, const ProgressCallback &progress = {});
    void InsertRecord(int n, const WorkoutRecord &record, const ProgressCallback &progress = {});
    // Writes the whole file anew from writeContent, by the same rules; the new file is
    // open afterwards.
    void rewrite(const std::function<void(QIODevice &out)> &writeContent) { replace(writeContent); }

    // Every change first checks that the path still names the file opened here, as this
    // object left it; otherwise it raises FileChangedError ("The training file was
    // changed outside Fortavo."), writes nothing and calls the outside-change handler
    // first. checkUnchanged() makes that check alone.
    using RecordFile::checkUnchanged;
    using RecordFile::changedOutside;
    using RecordFile::setOutsideChangeHandler;
    using RecordFile::watch;
    // Opens the file that the path names now, with the same access and in-use mark
    // (after an outside change, or after this program replaced it).
    using RecordFile::reopen;
    using RecordFile::reopenKeeping;
    // reopenKeeping() that returns the new save position.
    int reopenAfterOutsideChange(int position);

    // Tests put a device between the rewrite and its temporary file to fail it.
    using RecordFile::setRewriteWrapper;

private:
    void copyRecords(QIODevice &out, int first, int count, qint64 doneBefore, qint64 total,
                     const ProgressCallback &progress);
};
