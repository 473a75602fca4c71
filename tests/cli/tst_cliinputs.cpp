#include "support/CliRunner.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {
QString manualSource()
{
    QFile page(QStringLiteral(FORTAVO_MANUAL_PAGE));
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

// The manual page's words as a reader sees them: requests and font changes dropped
// (the words they set kept), escapes undone, every run of spaces and line ends one space.
QString manualWords()
{
    QStringList kept;
    for (const QString &line : manualSource().split(u'\n'))
        kept << (line.startsWith(u'.') ? line.section(u' ', 1).remove(u'"') : line);
    QString text = kept.join(u' ');
    for (const char *font : {"\\fB", "\\fI", "\\fR", "\\&"})
        text.remove(QLatin1String(font));
    text.replace(QLatin1String("\\-"), QLatin1String("-")).replace(QLatin1String("\\(dq"), QLatin1String("\""));
    text.replace(QLatin1String("\\e"), QLatin1String("\\"));
    return text.simplified();
}

// The command names of fortavo-cli --help's list.
QStringList helpCommands()
{
    const CliRun help = runCli({"--help"});
    QStringList commands;
    static const QRegularExpression line(QStringLiteral("^  ([a-z][a-z-]*)"));
    for (const QString &l : help.out.section(QStringLiteral("Commands:\n"), 1).section(QStringLiteral("\n\n"), 0, 0).split(u'\n'))
        if (const QRegularExpressionMatch m = line.match(l); m.hasMatch())
            commands << m.captured(1);
    return commands;
}
}

// fortavo-cli's command line, its help and its manual page.
class TestCliInputs : public QObject {
    Q_OBJECT

    // The command names that the manual page's COMMANDS section describes.
    static QStringList manualCommands()
    {
        const QStringList lines = manualSource().split(u'\n');
        QStringList names;
        bool inCommands = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(".SH"))
                inCommands = lines[i] == ".SH COMMANDS";
            else if (inCommands && lines[i] == ".TP" && i + 1 < lines.size())
                names << lines[i + 1].section(u' ', 1, 1).remove(u'"').remove(u'\\');
        }
        names.sort();
        return names;
    }

private slots:
    void manualDescribesEveryCommand()
    {
        QStringList commands = helpCommands();
        commands.sort();
        QVERIFY(commands.contains("import-csv"));
        QCOMPARE(manualCommands(), commands);
    }

    // COMMAND --help and help COMMAND print the command's usage, what it does, its
    // options and an example, and write no file named "--help"; the manual page says
    // the same words.
    void commandHelp_data()
    {
        QTest::addColumn<QString>("command");
        for (const QString &command : helpCommands())
            QTest::newRow(qPrintable(command)) << command;
    }
    void commandHelp()
    {
        QFETCH(QString, command);
        TestEnvironment env;
        const CliRun help = runCli({"--folder", env.folder(), command, "--help"}, env.folder());
        QCOMPARE(help.err, QString());
        QCOMPARE(help.status, 0);
        QVERIFY2(help.out.startsWith("Usage: fortavo-cli [OPTIONS] " + command), qPrintable(help.out));
        QVERIFY(help.out.contains("\nOptions:\n"));
        QVERIFY(help.out.contains("\n  --help "));
        QVERIFY(help.out.contains("\nExample:\n  fortavo-cli " + command));
        QVERIFY(help.out.endsWith("Exit status: 0 done, 1 the work failed, 2 a usage error.\n"));
        QVERIFY(!QFileInfo::exists(env.path("--help")));
        QCOMPARE(runCli({"help", command}).out, help.out);

        // What it does, its options and its example, word for word in the manual page.
        const QString manual = manualWords();
        const QString description = help.out.section(QStringLiteral("\nOptions:\n"), 0, 0).section(QStringLiteral("\n\n"), 1).simplified();
        QVERIFY2(manual.contains(description), qPrintable(description));
        // Each option with its value's name and its text (wrapped under itself in the help).
        const QString options = help.out.section(QStringLiteral("\nOptions:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
        QStringList described;
        for (const QString &line : options.split(u'\n')) {
            if (line.startsWith(QStringLiteral("  -")))
                described << line.simplified();
            else if (!described.isEmpty())
                described.last() += u' ' + line.simplified();
        }
        QVERIFY(described.size() >= 2);
        for (const QString &o : described)
            if (!o.startsWith(QStringLiteral("--help ")) && !o.startsWith(QStringLiteral("-- ")))
                QVERIFY2(manual.contains(o), qPrintable(o));
        const QString example = help.out.section(QStringLiteral("\nExample:\n  "), 1).section(u'\n', 0, 0);
        QVERIFY2(manual.contains("Example: " + example), qPrintable(example));
    }

    // The exit statuses are listed alike in --help and in the manual page.
    void exitStatusesListed()
    {
        const CliRun help = runCli({"--help"});
        const QString manual = manualWords();
        for (const QString status : {"0  done", "1  the work failed", "2  a usage error"}) {
            QVERIFY2(help.out.contains("\n  " + status), qPrintable(help.out));
            QVERIFY2(manual.contains(status.simplified()), qPrintable(status));
        }
        QVERIFY(manualSource().contains("\n.SH EXIT STATUS\n"));
    }

    void emptyWorkoutNumberIsAUsageError()
    {
        TestEnvironment env;
        env.writeFile("s.fvs", "output(1)\n");
        const CliRun run = runCli({"--folder", env.folder(), "run", "--workout", "", env.path("s.fvs")});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith("--workout needs the number of a workout."), qPrintable(run.err));
        QCOMPARE(run.out, QString());
    }
};

QTEST_GUILESS_MAIN(TestCliInputs)
#include "tst_cliinputs.moc"
