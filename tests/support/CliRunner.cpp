/*
 * Starts the fortavo-cli built beside the test program, either in place or as a copy in a
 * temporary folder any user can enter. It feeds the program standard input and gathers its exit
 * status and both output streams into a CliRun. runCliOver puts fixed options before the caller's
 * arguments, and checkFailure asserts on a run that failed.
 */
#include "CliRunner.h"

#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

QString cliProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fortavo-cli");
}

QString cliProgramForAnyUser()
{
    // Static, so the copy is made once per test process; the QTemporaryDir removes it when the
    // program ends.
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        if (!folder->isValid())
            qFatal("cannot make a temporary folder: %s", qPrintable(folder->errorString()));
        // The owner gets all rights, and group and others may read and enter: mode 0755 on the
        // folder.
        const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        // The graph program comes along: fortavo-cli looks for it beside itself.
        for (const QString &name : {QStringLiteral("fortavo-cli"), QStringLiteral("fortavo-graph")}) {
            const QString built = QCoreApplication::applicationDirPath() + u'/' + name;
            // A program that was not built is skipped; only a failed copy of one that exists stops
            // the test.
            if (QFile::exists(built) && !QFile::copy(built, folder->filePath(name)))
                qFatal("cannot copy %s into %s", qPrintable(built), qPrintable(folder->path()));
        }
        if (!QFile::setPermissions(folder->path(), open))
            qFatal("cannot open %s to every user", qPrintable(folder->path()));
    }
    return folder->filePath(QStringLiteral("fortavo-cli"));
}

CliRun runCli(const QStringList &args, const QString &workingFolder, const QByteArray &input)
{
    QProcess process;
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(cliProgram(), args);
    CliRun run;
    if (!process.waitForStarted())
        return run;
    // Closing the write side after the input gives the program end of input, so a command reading
    // standard input does not wait forever.
    process.write(input);
    process.closeWriteChannel();
    // After a minute the process is killed and status stays -1, yet whatever it printed is still
    // collected.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.status = process.exitCode();
    }
    run.outBytes = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.outBytes);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

CliRun runCliOver(const TestEnvironment &env, const QStringList &args, const QByteArray &input)
{
    return runCli(QStringList{QStringLiteral("--folder"), env.folder(), QStringLiteral("--training"),
                              env.path(QStringLiteral("workouts.dat")), QStringLiteral("--date-format"),
                              QStringLiteral("d.M.yyyy"), QStringLiteral("--decimal-separator"), QStringLiteral(".")}
                      + args,
                  env.folder(), input);
}

void checkFailure(const CliRun &run, int status, const QString &message)
{
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
}
