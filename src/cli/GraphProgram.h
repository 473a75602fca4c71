#pragma once

#include <QByteArray>
#include <QStringList>

// fortavo-graph, the small program that draws graphs for fortavo-cli so that fortavo-cli
// itself loads no graphics library: beside fortavo-cli in a build, under
// libexec/fortavo once installed.
QString graphProgram();
// Runs it with the arguments and the input, whose PNG file it names as GraphOutput, on
// its standard input; its failure message becomes a FortavoError. The image it writes
// to its standard output is written to path, as every file of fortavo-cli is: "-" and
// open descriptors straight through, a regular file replaced whole.
void drawWithGraphProgram(const QStringList &args, const QByteArray &input, const QString &path);
// The name of the PNG file given to fortavo-graph: its standard output.
inline constexpr char GraphOutput[] = "-";
