/*
 * Connects command arguments to files and standard streams. "-" means standard input or output,
 * and other names are taken relative to the working folder. StandardOutputDevice writes straight
 * to descriptor 1. After its first failed write, it quietly drops all further output and keeps the
 * error number. CliContext::checkOutput later reads that number and reports it.
 */
#include "cli/CliStreams.h"

#include "common/Errors.h"
#include "common/WholeFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <unistd.h>

StandardOutputDevice::StandardOutputDevice()
{
    // Unbuffered, so each write from the text stream reaches writeData at once and a failure is
    // seen at the next flush.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 StandardOutputDevice::writeData(const char *data, qint64 length)
{
    // After a failure the bytes are dropped: the command learns of it from failure().
    if (m_errno != 0)
        return length;
    qint64 done = 0;
    // A write may accept fewer bytes than asked, so the loop carries on from where it stopped.
    // EINTR is a retry, not a failure.
    while (done < length) {
        const ssize_t n = ::write(STDOUT_FILENO, data + done, size_t(length - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A return of 0 with bytes left is recorded as EIO, so failure() is never left at 0
            // after an unfinished write.
            m_errno = n < 0 ? errno : EIO;
            setErrorString(WholeFile::systemReason(m_errno));
            // Reporting all bytes as written keeps the text stream going without errors of its
            // own; the failure surfaces only through failure().
            return length;
        }
        done += n;
    }
    return done;
}

QString cliOutputPath(const QString &argument)
{
    return argument == WholeFile::StandardOutput ? argument : QDir::current().absoluteFilePath(argument);
}

QString cliInputPath(const QString &argument)
{
    // "-" becomes /dev/stdin so that code wanting a path can still read standard input.
    return argument == u"-" ? QStringLiteral("/dev/stdin") : QDir::current().absoluteFilePath(argument);
}

QByteArray cliReadInput(const QString &argument, const QString &what)
{
    if (argument != u"-")
        return WholeFile::read(QDir::current().absoluteFilePath(argument), what);
    QFile in;
    // This wraps descriptor 0, which is already open, and reads it to its end. A read error is
    // checked after readAll, because readAll returns whatever it got before failing.
    if (!in.open(STDIN_FILENO, QIODevice::ReadOnly))
        throw IoError(QStringLiteral("Cannot read standard input. %1").arg(in.errorString()));
    QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        throw IoError(QStringLiteral("Cannot read standard input. %1").arg(in.errorString()));
    return bytes;
}
