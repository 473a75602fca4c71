#pragma once

#include "cli/CliArguments.h"

#include <QTextStream>

// The help of fortavo-cli and its manual page, both made from the command table and
// the option and exit status tables in CliHelp.cpp, so that they never disagree.
namespace CliHelp {
// fortavo-cli --help: the options shared by all commands, the list of commands and the
// exit statuses.
void printProgramHelp(QTextStream &out);
// fortavo-cli COMMAND --help: its usage, what it does, its options, an example and the
// exit statuses.
void printCommandHelp(QTextStream &out, const CliCommand &command);
// The manual page fortavo-cli(1) in roff (man macros).
QString manualPage();
}
