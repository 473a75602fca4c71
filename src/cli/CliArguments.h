#pragma once

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>

class CliContext;

// An option of a command: "--unit" with the name of its value ("kg|lbs"), or a flag.
struct CliOption {
    QString name;
    QString value; // empty for a flag
    QString text;  // what it does, for the command's help and the manual page
};

// A command's arguments read against its options. "--" ends the options; "-" (standard
// input or output) is an operand like a file name.
struct CliArguments {
    QString command;   // the command's name
    QString usageLine; // its usage, for a usage error
    QStringList operands;
    QHash<QString, QString> values; // each option given, with its value ("" for a flag)

    bool has(const QString &option) const { return values.contains(option); }
    // The option's value; a null string when it was not given.
    QString value(const QString &option) const { return values.value(option); }
    // Raises CliUsageError with the usage unless there are from min to max operands.
    void expectOperands(qsizetype min, qsizetype max) const;
    void expectOperands(qsizetype count) const { expectOperands(count, count); }
};

struct CliCommand {
    QString name;
    QString usage;       // what follows the name, e.g. "N FILE [--template FILE]"
    QString summary;     // one line for the list of --help
    QString description; // what it does, for its help and the manual page; lines of prose
    QList<CliOption> options;
    QString example;     // one command line
    std::function<int(CliContext &, const CliArguments &)> run;

    // "Usage: fortavo-cli [OPTIONS] NAME USAGE", for its help and its usage errors.
    QString usageLine() const;
};

// Every command of fortavo-cli (CliCommands.cpp), in the order the help lists them.
const QList<CliCommand> &cliCommands();
const CliCommand *findCliCommand(const QString &name);

// Reads the arguments of command. An argument that begins with "-" but is not "-" and
// comes before "--" must be one of the command's options, and an option with a value
// takes the next argument (one that begins with "--" is no value but a forgotten one);
// anything else raises CliUsageError "NAME: unknown option '...'" and the like.
CliArguments readCliArguments(const CliCommand &command, const QStringList &args);
// True when the arguments ask for the command's help: "--help" or "-h" before "--".
bool asksForHelp(const QStringList &args);
