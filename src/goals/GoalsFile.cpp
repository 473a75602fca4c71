/*
 * Converts goals to and from their fixed 328-byte form and carries out reads, writes, status
 * changes and removals on the goals file by record number. Reads, status changes and removals
 * first check the record number and raise IoError naming the file. Overwrites, appends to a sound
 * file and status changes are positioned writes of one record. Appends before a partial tail and
 * removals hand the whole new content to replace, and the tail after the last whole record is kept
 * at the end.
 */
#include "goals/GoalsFile.h"

#include "common/Errors.h"
#include "common/LittleEndian.h"
#include "common/ProgramFolder.h"
#include "store/WorkoutRecord.h"

#include <QDir>

using namespace LittleEndian;

QByteArray GoalRecord::encode() const
{
    // The buffer starts all zeros, so the bytes after each text and the padding from offset 324 to
    // 327 are zeros.
    QByteArray bytes(Size, '\0');
    char *p = bytes.data();
    writeDouble(p + GoalLayout::StartDate, StartDate);
    writeDouble(p + GoalLayout::Deadline, Deadline);
    writeStoredString(p + GoalLayout::Name, Name, NameCapacity);
    writeStoredString(p + GoalLayout::Description, Description, DescriptionCapacity);
    writeU8(p + GoalLayout::Status, Status);
    return bytes;
}

GoalRecord GoalRecord::decode(const char *bytes)
{
    GoalRecord g;
    g.StartDate = readDouble(bytes + GoalLayout::StartDate);
    g.Deadline = readDouble(bytes + GoalLayout::Deadline);
    g.Name = readStoredString(bytes + GoalLayout::Name, NameCapacity);
    g.Description = readStoredString(bytes + GoalLayout::Description, DescriptionCapacity);
    g.Status = readU8(bytes + GoalLayout::Status);
    return g;
}

GoalsFile::GoalsFile()
    : RecordFile(GoalRecord::Size, {QStringLiteral("goals file"), QStringLiteral("No goals file is open."),
                                    QStringLiteral("The goals file was changed outside Fortavo."),
                                    QStringLiteral("the goals file is open read-only")})
{
}

QString GoalsFile::resolveName(const QString &configured)
{
    // A blank or whitespace-only setting falls back to DefaultName. If the setting resolves to the
    // program folder itself, it also falls back; cleanPath lets "folder" and "folder/" compare
    // equal.
    const QString resolved = ProgramFolder::resolve(configured.trimmed().isEmpty() ? DefaultName : configured);
    if (QDir::cleanPath(resolved) == QDir::cleanPath(ProgramFolder::path()))
        return ProgramFolder::resolve(DefaultName);
    return resolved;
}

int GoalsFile::reopenAfterOutsideChange(int position)
{
    reopenKeeping(position);
    return position;
}

void GoalsFile::requireRecord(int n) const
{
    // Valid numbers run from 0 to RecordCount() - 1. The partial tail is not a record, so it can
    // never be read as one.
    if (n < 0 || n >= RecordCount())
        throw IoError(QStringLiteral("Read beyond end of file \"%1\"").arg(QDir::toNativeSeparators(fileName())));
}

QByteArray GoalsFile::readRaw(int n)
{
    requireRecord(n);
    // The offset is computed in qint64 so a large record number cannot overflow int.
    return read(qint64(n) * GoalRecord::Size, GoalRecord::Size);
}

GoalRecord GoalsFile::ReadRecord(int n)
{
    return GoalRecord::decode(readRaw(n).constData());
}

QByteArray GoalsFile::readAllRaw()
{
    return read(0, qint64(RecordCount()) * GoalRecord::Size);
}

void GoalsFile::WriteRecord(int n, const GoalRecord &record)
{
    const int count = RecordCount();
    if (n < 0 || n > count)
        throw IoError(QStringLiteral("Write beyond end of file \"%1\"").arg(QDir::toNativeSeparators(fileName())));
    const QByteArray bytes = record.encode();
    const int tail = partialTailSize();
    if (n < count || tail == 0) {
        writeAt(qint64(n) * GoalRecord::Size, bytes);
        return;
    }
    // Example: 3 goals plus a 100-byte tail make 1084 bytes. Adding goal 3 gives bytes 0 to 983,
    // then the new 328 bytes, then the 100-byte tail, 1412 bytes in all. A positioned write at 984
    // would instead overwrite the tail.
    const qint64 whole = qint64(count) * GoalRecord::Size;
    replace(read(0, whole) + bytes + read(whole, tail));
}

void GoalsFile::setStatus(int n, quint8 status)
{
    // Only one byte is edited in the stored bytes, so the name and description are not re-encoded
    // and keep their stored bytes exactly.
    QByteArray bytes = readRaw(n);
    writeU8(bytes.data() + GoalLayout::Status, status);
    writeAt(qint64(n) * GoalRecord::Size, bytes);
}

void GoalsFile::RemoveRecord(int n)
{
    requireRecord(n);
    // The whole content is read, including any partial tail. Example with n = 1 of 3 records:
    // bytes 0 to 327 are kept, followed by everything from 656 on, so the tail stays last.
    const QByteArray content = read(0, size());
    const qint64 at = qint64(n) * GoalRecord::Size;
    replace(content.left(at) + content.mid(at + GoalRecord::Size));
}
