/*
 * Parses one command's arguments against the options it declares. readCliArguments walks the list
 * once, sorting arguments into operands and option values, and stores the command's usage line in
 * the result so expectOperands can report a wrong operand count with it. asksForHelp looks for -h
 * or --help before any "--", and findCliCommand looks a command up by name in cliCommands().
 */
#include "cli/CliArguments.h"

#include "cli/CliContext.h"

#include <algorithm>

namespace {
bool isHelp(const QString &arg)
{
    return arg == u"--help" || arg == u"-h";
}
}

QString CliCommand::usageLine() const
{
    // Command "run" with usage "FILE" gives "Usage: fortavo-cli [OPTIONS] run FILE"; an empty
    // usage adds no trailing space.
    return QStringLiteral("Usage: fortavo-cli [OPTIONS] ") + name + (usage.isEmpty() ? QString() : u' ' + usage);
}

void CliArguments::expectOperands(qsizetype min, qsizetype max) const
{
    // Both bounds are inclusive.
    if (operands.size() < min || operands.size() > max)
        throw CliUsageError(usageLine);
}

const CliCommand *findCliCommand(const QString &name)
{
    const QList<CliCommand> &commands = cliCommands();
    const auto it = std::find_if(commands.begin(), commands.end(), [&](const CliCommand &c) { return c.name == name; });
    return it == commands.end() ? nullptr : &*it;
}

bool asksForHelp(const QStringList &args)
{
    for (const QString &arg : args) {
        // After "--" everything is an operand, so a later --help is not a request for help.
        if (arg == u"--")
            return false;
        if (isHelp(arg))
            return true;
    }
    return false;
}

CliArguments readCliArguments(const CliCommand &command, const QStringList &args)
{
    CliArguments result;
    result.command = command.name;
    result.usageLine = command.usageLine();
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // After "--", a lone "-" and anything without a leading '-' are operands; "-5" is read as
        // an option and rejected as unknown.
        if (optionsEnded || arg == u"-" || !arg.startsWith(u'-')) {
            result.operands << arg;
            continue;
        }
        if (arg == u"--") {
            optionsEnded = true;
            continue;
        }
        const auto option = std::find_if(command.options.begin(), command.options.end(),
                                         [&](const CliOption &o) { return o.name == arg; });
        if (option == command.options.end())
            throw CliUsageError(QStringLiteral("%1: unknown option '%2'").arg(command.name, arg));
        if (result.has(arg))
            throw CliUsageError(QStringLiteral("%1: %2 is given twice").arg(command.name, arg));
        // An option without a value is stored with an empty value; its key alone records that it
        // was given.
        QString value = QStringLiteral("");
        if (!option->value.isEmpty()) {
            // A value may not begin with "--" but may begin with one '-', so "-x" or "-" are taken
            // as values.
            if (i + 1 >= args.size() || args.at(i + 1).startsWith(u"--"))
                throw CliUsageError(QStringLiteral("%1: %2 needs a value (%3)").arg(command.name, arg, option->value));
            value = args.at(++i);
        }
        result.values.insert(arg, value);
    }
    return result;
}
