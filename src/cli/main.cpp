/*
 * Entry point of fortavo-cli: splits the command line into shared options and a command, applies
 * the options to the context and the regional settings, then finds the command and runs it on one
 * CliContext over standard output, error and input. Errors become exit statuses: a usage error
 * gives 2 with a pointer to the help, other failures give 1, and a reader that went away gives 0.
 * A command that succeeded still returns 1 when a prompt showed an error.
 */
#include "cli/CliCommands.h"
#include "cli/CliHelp.h"
#include "common/ProgramFolder.h"
#include "common/RegionalSettings.h"
#include "common/Version.h"
#include "common/WholeFile.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>

namespace {
// The command line split once: the shared options with their values, then the
// command name and everything after it, which belongs to the command.
struct CommandLine {
    // Options in the order given, each paired with the word that followed it.
    QList<QPair<QString, QString>> options;
    QString command;
    QStringList commandArgs;
    bool help = false;
    bool version = false;
    bool force = false;
};

// Stops at --help or --version before the command, ignoring the rest; any other word starting with
// -- takes the next word as its value, so "--training t.dat list" gives one option and the command
// list.
CommandLine parseCommandLine(QStringList args)
{
    CommandLine line;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            line.help = true;
            return line;
        }
        if (arg == QLatin1String("--version")) {
            line.version = true;
            return line;
        }
        if (arg == QLatin1String("--force")) {
            line.force = true;
            continue;
        }
        // The first word not starting with -- is the command; everything after it, options
        // included, is left to the command.
        if (!arg.startsWith(QLatin1String("--"))) {
            line.command = arg;
            line.commandArgs = args;
            return line;
        }
        // An option given as the last word has no value to take.
        if (args.isEmpty())
            throw CliUsageError(QStringLiteral("%1 needs a value.").arg(arg));
        line.options.append({arg, args.takeFirst()});
    }
    return line;
}

void applyOption(const QString &option, const QString &value, CliContext &context, RegionalSettings &regional)
{
    // Options are applied in command-line order, so a repeated formatting or training option keeps
    // its last value; --training is made absolute against the current directory at this point.
    if (option == QLatin1String("--folder"))
        ProgramFolder::setPath(value);
    else if (option == QLatin1String("--training"))
        context.trainingOverride = QDir::current().absoluteFilePath(value);
    else if (option == QLatin1String("--date-format"))
        regional.dateFormat = value;
    else if (option == QLatin1String("--time-format"))
        regional.timeFormat = value;
    else if (option == QLatin1String("--decimal-separator")) {
        // The separator must be one character, so "," passes while "" or ".." is refused.
        if (value.size() != 1)
            throw CliUsageError(QStringLiteral("The decimal separator must be one character, not '%1'.").arg(value));
        regional.decimalSeparator = value.at(0);
    } else
        throw CliUsageError(QStringLiteral("Unknown option %1.").arg(option));
}

// Runs the command line; what it raises is main's to report.
int run(CliContext &context, const QStringList &args, int argc, char *argv[], const CliCommand *&command)
{
    const CommandLine line = parseCommandLine(args);
    if (line.help) {
        CliHelp::printProgramHelp(context.out);
        return 0;
    }
    if (line.version) {
        context.out << FortavoVersionText << '\n';
        return 0;
    }
    // The options override the system's regional settings, which are installed as current before
    // any command runs.
    RegionalSettings regional = RegionalSettings::fromSystem();
    for (const auto &[option, value] : line.options)
        applyOption(option, value, context, regional);
    RegionalSettings::setCurrent(regional);
    context.force = line.force;
    if (line.command.isEmpty())
        throw CliUsageError(QStringLiteral("No command given."));
    // command is an out-parameter so that main's usage error can point to this command's help once
    // it is known.
    command = findCliCommand(line.command);
    if (!command)
        throw CliUsageError(QStringLiteral("Unknown command '%1'.").arg(line.command));
    if (asksForHelp(line.commandArgs)) {
        CliHelp::printCommandHelp(context.out, *command);
        return 0;
    }
    const CliArguments arguments = readCliArguments(*command, line.commandArgs);
    // The application object exists only once a command actually runs; graphProgram reads the
    // executable's directory through it.
    const QCoreApplication app(argc, argv);
    return command->run(context, arguments);
}
}

int main(int argc, char *argv[])
{
    // A reader that closes the pipe early makes a write fail (EPIPE) instead of killing
    // the process, so that the command ends quietly where it stands, and a file being
    // replaced is dropped whole.
    std::signal(SIGPIPE, SIG_IGN);
    StandardOutputDevice standardOutput;
    QTextStream out(&standardOutput);
    QTextStream err(stderr);
    QTextStream in(stdin);
    CliContext context(out, err, in);
    context.outputDevice = &standardOutput;

    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const CliCommand *command = nullptr;
    try {
        const int status = run(context, args, argc, argv, command);
        // Output problems are checked only after the command has returned.
        context.checkOutput();
        return context.prompts.errorShown() ? 1 : status;
    } catch (const WholeFile::ReaderGone &) {
        return 0;
    } catch (const CliUsageError &e) {
        // out is flushed before the message so the command's own output comes ahead of the error.
        out.flush();
        err << e.message() << "\nTry 'fortavo-cli " << (command ? command->name + QStringLiteral(" --help") : QStringLiteral("--help"))
            << "'.\n";
        return 2;
    } catch (const FortavoError &e) {
        out.flush();
        err << e.message() << '\n';
        return 1;
    } catch (const std::exception &e) {
        out.flush();
        err << e.what() << '\n';
        return 1;
    }
}
