/*
 * Produces the tool's help texts and its man page from three tables: the shared options, the
 * command table and the exit statuses. Plain-text help is word-wrapped by wrapped() and laid out
 * in columns by optionLines(). The manual page passes every text through roff() so that hyphens,
 * backslashes and quotes survive as literal characters. helpCommand is the "help" command: with no
 * operand it prints the program help, and with one it prints that command's help.
 */
#include "cli/CliHelp.h"

#include "cli/CliCommands.h"
#include "common/Version.h"

#include <algorithm>

namespace {
using S = QString;

// The options read before the command (main.cpp).
const QList<CliOption> &sharedOptions()
{
    // These are only described here; main.cpp reads them before the command.
    static const QList<CliOption> options = {
        {S("--folder"), S("DIR"), S("the program folder to use: its init.ini and the files named there")},
        {S("--training"), S("FILE"), S("the training file to use instead of the configured one")},
        {S("--date-format"), S("F"), S("the short date format (a Qt date format string) instead of the system's")},
        {S("--time-format"), S("F"), S("the long time format (a Qt time format string) instead of the system's")},
        {S("--decimal-separator"), S("C"), S("the decimal separator instead of the system's")},
        {S("--force"), S(), S("lets a writing command (convert, import-csv) write a file that Fortavo has open; "
                              "without it such a command stops with a message that names the file, and writes "
                              "nothing")},
        {S("--version"), S(), S("print the version")},
        {S("--help"), S(), S("list the options and commands; COMMAND --help prints a command's own help")},
    };
    return options;
}

// One row of the exit status table, given once for the program help, each command's help and the
// manual page.
struct ExitStatus {
    int status;
    QString meaning;
};
const QList<ExitStatus> &exitStatuses()
{
    static const QList<ExitStatus> statuses = {
        {0, S("done")},
        {1, S("the work failed: a refused or unreadable file, a failed write, an error the command reports, or rows "
              "that import-csv could not read (not with --dry-run)")},
        {2, S("a usage error: an unknown command or option, a missing or wrong argument")},
    };
    return statuses;
}

// Printed after the command list and in the manual page's description; wrapped at indent 0.
const QString Conventions =
    S("N is a workout's number: its 1-based record number. A FILE given as - is standard input or output. An "
      "argument that begins with - where a file is expected is taken for an option; after -- every argument is "
      "an operand, so -- -odd.csv names the file \"-odd.csv\". When the reader of standard output closes it early, "
      "as head does, the command ends quietly with status 0.");

// Appended to every command's option list in its own help, because readCliArguments accepts -- and
// --help for every command.
const CliOption EndOfOptions{S("--"), S(), S("ends the options: every argument after it is an operand")};
const CliOption CommandHelp{S("--help"), S(), S("this help")};

// The text broken into lines of at most width characters after the indent, its
// paragraphs apart by an empty line.
QString wrapped(const QString &text, int indent, int width = 79)
{
    QString out;
    // Splitting on '\n' and adding '\n' before each later paragraph leaves one empty line between
    // paragraphs. An empty paragraph still yields one line of indent spaces.
    for (const QString &paragraph : text.split(u'\n')) {
        if (!out.isEmpty())
            out += u'\n';
        QString line;
        for (const QString &word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            // A word joins the line only while the indent, the line, one space and the word fit
            // within width. At indent 27 and width 79, that allows 52 characters of text. A single
            // word longer than that is still placed alone on its own line, never split.
            if (!line.isEmpty() && indent + line.size() + 1 + word.size() > width) {
                out += QString(indent, u' ') + line + u'\n';
                line.clear();
            }
            line += (line.isEmpty() ? QString() : S(" ")) + word;
        }
        out += QString(indent, u' ') + line + u'\n';
    }
    return out;
}

// An option with its value's name, and its text beside it, wrapped under itself.
QString optionLines(const CliOption &option)
{
    const QString head = option.value.isEmpty() ? option.name : option.name + u' ' + option.value;
    const QString text = wrapped(option.text, 27);
    // 2 leading spaces plus a head padded to 25 puts the text at column 27, which is the indent
    // wrapped() used. A head over 23 characters would leave fewer than two spaces before the text,
    // so the text goes to the next line instead. text.mid(27) drops the first line's indent so
    // that line continues right after the padding.
    if (head.size() > 23)
        return S("  ") + head + u'\n' + text;
    return S("  ") + head.leftJustified(25) + text.mid(27);
}

// Plain text made safe for roff: backslashes and hyphens escaped, and a line that
// would start with a control character guarded.
QString roff(const QString &text)
{
    QString out = text;
    // Backslashes must be escaped first. Otherwise the backslashes added for hyphens and quotes
    // would themselves be doubled. For example, "--dry-run" becomes "\-\-dry\-run".
    out.replace(u'\\', S("\\e"));
    out.replace(u'-', S("\\-"));
    // Texts are placed inside quoted macro arguments such as .IP "..." and .BI "...", where a
    // plain quote would end the argument.
    out.replace(u'"', S("\\(dq"));
    // Only the start of the string is checked. Descriptions are split into paragraphs before this
    // is called, so each paragraph gets checked.
    if (out.startsWith(u'.') || out.startsWith(u'\''))
        out.prepend(S("\\&"));
    return out;
}

QString roffOption(const CliOption &option)
{
    // The option name is bold and its value italic, together as the tag of an indented paragraph,
    // with the option's text below it.
    return S(".IP \"\\fB") + roff(option.name) + S("\\fR") + (option.value.isEmpty() ? QString() : S(" \\fI") + roff(option.value) + S("\\fR"))
           + S("\"\n") + roff(option.text) + u'\n';
}
}

namespace CliHelp {
void printProgramHelp(QTextStream &out)
{
    out << "Usage: fortavo-cli [OPTIONS] COMMAND [ARGS...]\n\nOptions:\n";
    for (const CliOption &option : sharedOptions())
        out << optionLines(option);
    out << "\nCommands:\n";
    QList<const CliCommand *> commands;
    for (const CliCommand &c : cliCommands())
        commands << &c;
    // The list is sorted by name so the listing is alphabetical whatever the table's order.
    // Pointers are sorted because they stay valid: they point into the static list.
    std::sort(commands.begin(), commands.end(), [](const CliCommand *a, const CliCommand *b) { return a->name < b->name; });
    for (const CliCommand *c : commands) {
        const QString head = c->usage.isEmpty() ? c->name : c->name + u' ' + c->usage;
        // Padding to 34 puts summaries in one column. A longer head, like progress's, pushes its
        // summary to the right rather than being cut.
        out << "  " << head.leftJustified(34) << ' ' << c->summary << '\n';
    }
    out << '\n' << wrapped(Conventions, 0) << "\nExit status:\n";
    for (const ExitStatus &e : exitStatuses())
        out << "  " << e.status << "  " << wrapped(e.meaning, 5).mid(5);
}

void printCommandHelp(QTextStream &out, const CliCommand &command)
{
    out << command.usageLine() << "\n\n" << wrapped(command.description, 0) << "\nOptions:\n";
    for (const CliOption &option : command.options)
        out << optionLines(option);
    out << optionLines(EndOfOptions) << optionLines(CommandHelp) << "\nExample:\n  " << command.example << "\n\nExit status:";
    for (const ExitStatus &e : exitStatuses())
        out << ' ' << e.status << ' ' << e.meaning.section(u':', 0, 0) << (e.status == 2 ? '.' : ',');
    out << '\n';
}

QString manualPage()
{
    QString page = S(".TH FORTAVO-CLI 1 \"December 2026\" \"") + FortavoVersionText + S("\" \"User Commands\"\n");
    page += S(".SH NAME\nfortavo-cli \\- the Fortavo workout log without a window\n"
              ".SH SYNOPSIS\n.B fortavo-cli\n[\\fIOPTIONS\\fR] \\fICOMMAND\\fR [\\fIARGS\\fR...]\n.br\n"
              ".B fortavo-cli\n\\fICOMMAND\\fR \\fB\\-\\-help\\fR\n.br\n.B fortavo-cli \\-\\-version\n.br\n"
              ".B fortavo-cli \\-\\-help\n.SH DESCRIPTION\n");
    page += roff(S("fortavo-cli reads and analyses the training files, exercise lists and goals of the Fortavo workout "
                   "log, and runs Fortavo scripts, with the same logic as the program fortavo. Texts go to standard "
                   "output and errors to standard error, each line ending with a line feed. Damage found in a "
                   "training file is reported on standard error, one line for each kind, and the command still "
                   "runs. Commands that only read open their files read-only."))
            + S("\n.PP\n") + roff(Conventions) + S("\n.SH OPTIONS\n");
    for (const CliOption &option : sharedOptions())
        page += S(".TP\n") + (option.value.isEmpty() ? S(".B ") + roff(option.name) : S(".BI ") + roff(option.name) + S(" \" ") + roff(option.value) + u'"')
                + u'\n' + roff(option.text) + u'\n';
    page += S(".SH COMMANDS\n");
    for (const CliCommand &c : cliCommands()) {
        // .BI alternates bold and italic: the name is bold, and the usage in quotes is one italic
        // argument.
        page += S(".TP\n") + (c.usage.isEmpty() ? S(".B ") + roff(c.name) : S(".BI ") + roff(c.name) + S(" \" ") + roff(c.usage) + u'"') + u'\n';
        const QStringList paragraphs = c.description.split(u'\n');
        // Later paragraphs open with .IP so they stay indented under the command's .TP tag.
        for (qsizetype i = 0; i < paragraphs.size(); ++i)
            page += (i > 0 ? S(".IP\n") : QString()) + roff(paragraphs.at(i)) + u'\n';
        if (!c.options.isEmpty()) {
            // .RS and .RE indent the command's options one level deeper than its description.
            page += S(".RS\n");
            for (const CliOption &option : c.options)
                page += roffOption(option);
            page += S(".RE\n");
        }
        page += S(".IP\nExample: \\fB") + roff(c.example) + S("\\fR\n");
    }
    page += S(".SH EXIT STATUS\n");
    for (const ExitStatus &e : exitStatuses())
        page += S(".TP\n.B ") + QString::number(e.status) + u'\n' + roff(e.meaning) + u'\n';
    page += S(".SH FILES\n")
            + roff(S("When the folder of the executable holds an init.ini that can be written (a build or portable "
                     "folder), that folder is the program folder. Otherwise the program folder is "
                     "~/.local/share/fortavo, created on first start and seeded with the shipped defaults from "
                     "/usr/share/fortavo; a file the user already has is never overwritten. Seeding happens on the "
                     "first start only (the folder then holds the marker file .seeded), so a default file the user "
                     "deletes or moves away stays away."))
            + S("\n.SH SEE ALSO\n.BR fortavo (1)\n");
    return page;
}
}

int helpCommand(CliContext &context, const CliArguments &args)
{
    // Zero or one operand: with none it prints the program help; otherwise the operand must name a
    // command, or a usage error is raised.
    args.expectOperands(0, 1);
    if (args.operands.isEmpty()) {
        CliHelp::printProgramHelp(context.out);
        return 0;
    }
    const CliCommand *command = findCliCommand(args.operands.first());
    if (!command)
        throw CliUsageError(QStringLiteral("help: unknown command '%1'").arg(args.operands.first()));
    CliHelp::printCommandHelp(context.out, *command);
    return 0;
}
