/*
 * Finds and runs fortavo-graph, the helper that draws PNG images, feeding it input on standard
 * input and taking the image from its standard output.
 */
#include "cli/GraphProgram.h"

#include "common/Errors.h"
#include "common/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

QString graphProgram()
{
    const QDir here(QCoreApplication::applicationDirPath());
    // A build puts the helper beside the executable and an install puts it under
    // ../libexec/fortavo; the first executable candidate wins, and if neither is executable the
    // drawing fails.
    for (const QString &candidate : {QStringLiteral("fortavo-graph"), QStringLiteral("../libexec/fortavo/fortavo-graph")})
        if (QFileInfo(here.filePath(candidate)).isExecutable())
            return here.filePath(candidate);
    throw FortavoError(QStringLiteral("The graph cannot be drawn: the program fortavo-graph was not found beside %1.")
                           .arg(QCoreApplication::applicationFilePath()));
}

void drawWithGraphProgram(const QStringList &args, const QByteArray &input, const QString &path)
{
    // A target that cannot be written is told before anything is drawn.
    WholeFile::checkTarget(path);
    QProcess process;
    process.start(graphProgram(), args);
    if (!process.waitForStarted())
        throw FortavoError(QStringLiteral("The graph cannot be drawn: %1").arg(process.errorString()));
    process.write(input);
    process.closeWriteChannel();
    // Waits without a time limit; the input was written whole and the channel closed first, so the
    // helper sees the end of its input.
    process.waitForFinished(-1);
    const QString message = QString::fromUtf8(process.readAllStandardError()).trimmed();
    // A crash or a nonzero exit becomes a FortavoError carrying the helper's standard error, or a
    // generic message when it wrote none.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw FortavoError(message.isEmpty() ? QStringLiteral("The graph could not be drawn.") : message);
    // The image is written once it is drawn whole: a failed drawing writes nothing.
    WholeFile::write(path, process.readAllStandardOutput());
}
