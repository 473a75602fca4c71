/*
 * Serves the training file as fixed-size records on top of RecordFile: each method turns record
 * positions into byte offsets and calls RecordFile's read, writeAt, truncate or replace. Index
 * checks come first and raise IoError naming the file in native separators. forEachChunk is the
 * one path for bulk reading, and forEachRaw and copyRecords build on it. RemoveRecord and
 * InsertRecord stream the kept records into replace's output through copyRecords, with progress
 * counted over the records of the new file.
 */
#include "store/TrainingFile.h"

#include "common/Errors.h"
#include "common/WholeFile.h"

#include <QDir>

namespace {
// Error messages show the path with the platform's own separators.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}
}

TrainingFile::TrainingFile()
    : RecordFile(WorkoutRecord::Size, {QStringLiteral("file"), QStringLiteral("No training file is open."),
                                       QStringLiteral("The training file was changed outside Fortavo."),
                                       QStringLiteral("the training file is open read-only")})
{
}

// The position handed in is returned as it is, after reopenKeeping(position).
int TrainingFile::reopenAfterOutsideChange(int position)
{
    reopenKeeping(position);
    return position;
}

qint64 TrainingFile::byteSize() const
{
    return size();
}

int TrainingFile::RecordCount() const
{
    return recordCount();
}

QByteArray TrainingFile::readRaw(int first, int count)
{
    // An empty range right at the end (first == RecordCount(), count 0) passes the check.
    if (first < 0 || count < 0 || first + count > RecordCount())
        throw IoError(QStringLiteral("Read beyond end of file \"%1\"").arg(shown(fileName())));
    // Offsets are multiplied in qint64, so positions far into a large file do not wrap around as
    // int.
    return read(qint64(first) * WorkoutRecord::Size, qint64(count) * WorkoutRecord::Size);
}

WorkoutRecord TrainingFile::ReadRecord(int n)
{
    const QByteArray data = readRaw(n, 1);
    return WorkoutRecord::decode(data.constData());
}

void TrainingFile::WriteRecord(int n, const WorkoutRecord &record)
{
    requireWritable();
    // n == RecordCount() is allowed and writes one record past the last one, which appends.
    if (n < 0 || n > RecordCount())
        throw IoError(QStringLiteral("Write beyond end of file \"%1\"").arg(shown(fileName())));
    writeAt(qint64(n) * WorkoutRecord::Size, record.encode());
}

void TrainingFile::TruncateTo(int count)
{
    requireWritable();
    // count 0 empties the file; count == RecordCount() is also accepted.
    if (count < 0 || count > RecordCount())
        throw IoError(QStringLiteral("Invalid record count for \"%1\"").arg(shown(fileName())));
    truncate(qint64(count) * WorkoutRecord::Size);
}

void TrainingFile::forEachChunk(int first, int count,
                               const std::function<void(const QByteArray &bytes, int n)> &visit,
                               const ProgressCallback &progress)
{
    // 1024 records of 2944 bytes are 3,014,656 bytes per read.
    constexpr int chunk = 1024; // records per read: about 3 MB
    // With first 10 and count 2500, the reads are 10..1033, 1034..2057 and 2058..2509 (n 452), and
    // progress reports 1024, 2048 and 2500 of 2500.
    for (int start = first; start < first + count; start += chunk) {
        const int n = qMin(chunk, first + count - start);
        visit(readRaw(start, n), n);
        if (progress)
            progress(start + n - first, count);
    }
}

void TrainingFile::forEachRaw(int first, int count, const std::function<void(const char *record)> &visit,
                              const ProgressCallback &progress)
{
    forEachChunk(first, count, [&](const QByteArray &bytes, int n) {
        // Each pointer is valid only while visit runs, because the chunk's bytes belong to the
        // forEachChunk call.
        for (int i = 0; i < n; ++i)
            visit(bytes.constData() + qsizetype(i) * WorkoutRecord::Size);
    }, progress);
}

void TrainingFile::copyRecords(QIODevice &out, int first, int count, qint64 doneBefore, qint64 total,
                               const ProgressCallback &progress)
{
    // Chunk progress is shifted by doneBefore, so that consecutive calls together count from 0 up
    // to total.
    forEachChunk(first, count, [&](const QByteArray &bytes, int) { WholeFile::writeTo(out, bytes, fileName()); },
                 [&](qint64 done, qint64) {
                     if (progress)
                         progress(doneBefore + done, total);
                 });
}

void TrainingFile::RemoveRecord(int n, const ProgressCallback &progress)
{
    const int count = RecordCount();
    // With count 5 and n 2, records 0 and 1 report 1 and 2 of 4; records 3 and 4 then start from
    // doneBefore 2 and report 4 of 4.
    if (n < 0 || n >= count)
        throw IoError(QStringLiteral("Read beyond end of file \"%1\"").arg(shown(fileName())));
    replace([&](QIODevice &out) {
        copyRecords(out, 0, n, 0, count - 1, progress);
        copyRecords(out, n + 1, count - n - 1, n, count - 1, progress);
    });
}

void TrainingFile::InsertRecord(int n, const WorkoutRecord &record, const ProgressCallback &progress)
{
    const int count = RecordCount();
    // A position below 0 inserts at the front, and one beyond the end appends. The new record
    // itself is not reported, so the second copy starts counting at at+1 of count+1.
    const int at = qBound(0, n, count);
    replace([&](QIODevice &out) {
        copyRecords(out, 0, at, 0, count + 1, progress);
        WholeFile::writeTo(out, record.encode(), fileName());
        copyRecords(out, at, count - at, at + 1, count + 1, progress);
    });
}
