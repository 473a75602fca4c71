/*
 * Declares each command's run function. Every one matches CliCommand::run: it takes the shared
 * context and its parsed arguments, and returns the exit status.
 */
#pragma once

#include "cli/CliArguments.h"
#include "cli/CliContext.h"

// The commands of fortavo-cli; cliCommands() in CliCommands.cpp lists each by name.

// ListCommand.cpp
int listCommand(CliContext &context, const CliArguments &args);
// ReportCommands.cpp: the main window's analyses and exports.
int weekCommand(CliContext &context, const CliArguments &args);
// Like weekCommand, these work on the headless session's analyses and exports.
int statsCommand(CliContext &context, const CliArguments &args);
int densityCommand(CliContext &context, const CliArguments &args);
int exportTextCommand(CliContext &context, const CliArguments &args);
int exportStatsCommand(CliContext &context, const CliArguments &args);
int exportHtmlCommand(CliContext &context, const CliArguments &args);
// ExerciseCommands.cpp
int exerciseAnalysisCommand(CliContext &context, const CliArguments &args);
int exerciseUsageCommand(CliContext &context, const CliArguments &args);
int exerciseGraphCommand(CliContext &context, const CliArguments &args);
// ProgressCommands.cpp
int recordsCommand(CliContext &context, const CliArguments &args);
int progressCommand(CliContext &context, const CliArguments &args);
// GoalsCommand.cpp
int goalsCommand(CliContext &context, const CliArguments &args);
// RunCommand.cpp
int runCommand(CliContext &context, const CliArguments &args);
// ConvertCommand.cpp
int convertCommand(CliContext &context, const CliArguments &args);

// CsvCommands.cpp
int importCsvCommand(CliContext &context, const CliArguments &args);
// The two directions of CSV: export-csv output is meant to be read back by import-csv into the
// same workouts.
int exportCsvCommand(CliContext &context, const CliArguments &args);
// CliHelp.cpp
int helpCommand(CliContext &context, const CliArguments &args);
