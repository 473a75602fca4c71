/*
 * Implements the record-file protocol. open() and openForEditing() set up the QFile, its access
 * and the in-use mark; each change (writeAt, truncate, replace) checks writability, takes the
 * write lock, compares the file's identity with the one remember() recorded, writes, then records
 * the new identity. Reading needs only an open file. close() clears what belongs to one opening,
 * while the handlers, the watch and the rewrite wrapper stay for the next file.
 */
#include "common/RecordFile.h"

#include "common/Errors.h"
#include "common/FileWatch.h"
#include "common/RecordWrite.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}
}

RecordFile::RecordFile(int recordSize, Texts texts) : m_recordSize(recordSize), m_texts(std::move(texts))
{
}

RecordFile::~RecordFile()
{
    close();
}

void RecordFile::open(const QString &path, Access access)
{
    // close() resets the mark, reason and held state; openFile() alone, used by reopen() and
    // replace(), keeps them.
    close();
    openFile(path, access);
}

void RecordFile::openFile(const QString &path, Access access)
{
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(path);
    m_access = access;
    // Raises IoError for a folder, pipe or device before anything is opened.
    WholeFile::refuseNonRegular(path, m_texts.what);
    const QIODevice::OpenMode mode = access == Access::ReadOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    if (!m_file.open(mode | QIODevice::Unbuffered))
        throw IoError(QStringLiteral("Cannot open %1 \"%2\": %3").arg(m_texts.what, shown(path), m_file.errorString()));
    // The identity of the open descriptor is what checkUnchanged() later compares the path
    // against.
    remember();
    // The watch follows only a different absolute path, so reopening the same file leaves it
    // alone.
    if (m_watch && m_watch->file() != QFileInfo(path).absoluteFilePath())
        m_watch->setFile(path);
}

void RecordFile::remember()
{
    m_identity = FileIdentity::ofDescriptor(m_file.handle());
}

RecordFile::Access RecordFile::openForEditing(const QString &path)
{
    close(); // our own mark on the file open until now would count as another holder
    auto mark = std::make_unique<FileLock::Mark>(path, QStringLiteral("Fortavo"));
    if (!mark->claim()) {
        open(path, Access::ReadOnly);
        m_readOnlyReason = QStringLiteral("it is open in another copy of Fortavo: %1").arg(mark->holder().text());
        return Access::ReadOnly;
    }
    try {
        open(path, Access::ReadWrite);
    } catch (const IoError &) {
        if (!QFileInfo(path).isFile())
            throw;
        // Kept before open() runs, because its close() clears m_readOnlyReason and replaces the
        // error string.
        const QString reason = m_file.errorString();
        open(path, Access::ReadOnly);
        m_readOnlyReason = reason;
        return Access::ReadOnly;
    }
    // Stored only now: the open() calls above reset m_mark through close().
    m_mark = std::move(mark);
    return Access::ReadWrite;
}

bool RecordFile::claim()
{
    requireOpen();
    m_mark = std::make_unique<FileLock::Mark>(fileName(), QStringLiteral("Fortavo"));
    if (m_mark->claim())
        return true;
    // The holder is remembered and m_heldElsewhere makes requireWritable() refuse every change.
    m_heldBy = m_mark->holder();
    m_heldElsewhere = true;
    m_mark.reset();
    return false;
}

void RecordFile::close()
{
    if (m_file.isOpen())
        m_file.close();
    m_readOnlyReason.clear();
    m_identity = {};
    m_mark.reset();
    m_heldBy = {};
    m_heldElsewhere = false;
}

void RecordFile::reopen()
{
    requireOpen();
    openFile(fileName(), m_access);
}

bool RecordFile::reopenKeeping(int &position)
{
    requireOpen();
    const int oldCount = recordCount();
    const qint64 offset = qint64(position) * m_recordSize;
    // Example with 100-byte records, position 3 and 5 records: bytes 300..399 are kept. Same bytes
    // after reopen keep 3 and return false; a file cut to 2 records gives 2 and true. A position
    // equal to the old count reads nothing and becomes the new count without counting as moved.
    const QByteArray old = position >= 0 && position < oldCount ? read(offset, m_recordSize) : QByteArray();
    reopen();
    const int count = recordCount();
    // position < count is tested before reading, so a shortened file never makes read() raise.
    const int kept = !old.isEmpty() && position < count && read(offset, m_recordSize) == old ? position : count;
    const bool moved = position < oldCount && kept != position;
    position = kept;
    return moved;
}

void RecordFile::requireOpen() const
{
    if (!m_file.isOpen())
        throw IoError(m_texts.noneOpen);
}

void RecordFile::requireWritable() const
{
    requireOpen();
    if (m_access == Access::ReadOnly)
        throw IoError(QStringLiteral("Cannot save to \"%1\": %2%3. Nothing was changed.")
                          .arg(shown(fileName()), m_texts.readOnly,
                               m_readOnlyReason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m_readOnlyReason)));
    if (m_heldElsewhere)
        throw IoError(QStringLiteral("Cannot save to \"%1\": it is open in another copy of Fortavo (%2). Nothing was "
                                     "changed.")
                          .arg(shown(fileName()), m_heldBy.text()));
}

void RecordFile::fail(const QString &what) const
{
    throw IoError(QStringLiteral("%1 \"%2\": %3").arg(what, shown(fileName()), m_file.errorString()));
}

qint64 RecordFile::size() const
{
    requireOpen();
    return m_file.size();
}

QByteArray RecordFile::read(qint64 offset, qint64 length)
{
    requireOpen();
    // Zero length returns at once without seeking.
    if (length == 0)
        return QByteArray();
    if (!m_file.seek(offset))
        fail(QStringLiteral("Cannot read"));
    QByteArray data = m_file.read(length);
    // A short read, such as one past the end, raises IoError naming the file.
    if (data.size() != length)
        fail(QStringLiteral("Cannot read"));
    return data;
}

void RecordFile::writeAt(qint64 offset, const QByteArray &bytes)
{
    requireWritable();
    // The lock is taken before the check, so no other writer can change the file between check and
    // write.
    const FileLock::WriteLock lock(fileName());
    checkUnchanged();
    RecordWrite::writeAt(m_file, offset, bytes, fileName());
    // The file's new identity is recorded, so this write never counts as an outside change.
    remember();
}

void RecordFile::truncate(qint64 size)
{
    requireWritable();
    const FileLock::WriteLock lock(fileName());
    checkUnchanged();
    RecordWrite::truncate(m_file, size, fileName());
    remember();
}

void RecordFile::replace(const std::function<void(QIODevice &out)> &writeContent)
{
    requireWritable();
    const QString path = fileName();
    const FileLock::WriteLock lock(path);
    checkUnchanged();
    WholeFile::write(path, writeContent, m_wrapper);
    // The old handle still points at the replaced file.
    openFile(path, m_access);
}

void RecordFile::replace(const QByteArray &content)
{
    replace([&](QIODevice &out) { WholeFile::writeTo(out, content, fileName()); });
}

bool RecordFile::changedOutside() const
{
    // A closed file never counts as changed.
    return m_file.isOpen() && !(FileIdentity::ofPath(fileName()) == m_identity);
}

void RecordFile::checkUnchanged()
{
    if (!changedOutside())
        return;
    // The handler runs before the refusal, while nothing has been written.
    if (m_onOutsideChange)
        m_onOutsideChange();
    throw FileChangedError(m_texts.changed);
}

void RecordFile::watch(std::function<void()> noticed)
{
    m_noticed = std::move(noticed);
    if (!m_watch)
        m_watch = std::make_unique<FileWatch>([this] {
            if (changedOutside() && m_noticed)
                m_noticed();
        });
    // With no file open the watch is given an empty path.
    m_watch->setFile(isOpen() ? fileName() : QString());
}
