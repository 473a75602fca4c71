/*
 * Builds the single table of commands that drives the rest of the command-line tool. Each row
 * gives a command's name, its usage text, a one-line summary, a description, its options, an
 * example line and the function that runs it. The help listing, each command's own help and the
 * manual page are all generated from these rows. Argument reading checks the options against the
 * row's options list, not against its usage text. Adding a command takes a function declared in
 * CliCommands.h and one row here.
 */
#include "cli/CliCommands.h"

// The one table of fortavo-cli's commands: what --help lists, what each command's own
// help and the manual page say of it, and the function that runs it. A new command is
// a function in its own file, declared in CliCommands.h, and one row here.
namespace {
using S = QString;

// Shared by convert and import-csv so that both show identical --force help text. It has an empty
// value, so it is a flag: readCliArguments takes no argument after it, and has("--force") reports
// whether it was given.
const CliOption Force{S("--force"), S(), S("write the file even though Fortavo has it open; Fortavo reads it again "
                                           "before its next save")};
}

// The list is a function-local static, built once on the first call and kept for the rest of the
// run. The help and the manual page read it many times, so it is not rebuilt on each call. The
// manual page keeps the table's order, while printProgramHelp sorts by name, so rows may be added
// in any order without breaking the help listing.
const QList<CliCommand> &cliCommands()
{
    // Fields follow CliCommand's order: name, usage, summary, description, options, example, run.
    // A '\n' in a description starts a new paragraph: wrapped() puts an empty line between
    // paragraphs, and the manual page opens each later paragraph with .IP. import-csv is the only
    // description with two paragraphs. An option's value text, such as "kg|lbs" or "FILE", is only
    // the name shown in help. An empty value makes the option a flag. An empty options list {}
    // means the command accepts only --, --help and operands.
    static const QList<CliCommand> commands = {
        {S("convert"), S("FILE [--no-backup] [--force]"),
         S("convert a training file of the older layout in place, keeping a backup"),
         S("Converts a training file of the older record layout to the current one, in place. The old file is kept "
           "as a backup beside it. FILE must be a file: standard input cannot be converted in place."),
         {{S("--no-backup"), S(), S("keep no backup of the old file")}, Force},
         S("fortavo-cli convert old-workouts.dat"), convertCommand},
        {S("density"), S("N"), S("the density of all workouts on workout N's date"),
         S("The density of all workouts on the date of workout N."), {}, S("fortavo-cli density 12"), densityCommand},
        {S("exercise-analysis"), S("NAME"), S("the usage analysis of exercise NAME over the training file"),
         S("The usage analysis of an exercise over the training file: its heaviest weights and the expected "
           "one-repetition maximum."),
         {}, S("fortavo-cli exercise-analysis \"Bench press\""), exerciseAnalysisCommand},
        {S("exercise-graph"), S("NAME FILE.png"), S("the 1RM graph of exercise NAME as a PNG image"),
         S("Draws the one-repetition-maximum graph of an exercise into a PNG image. FILE - writes the image to "
           "standard output."),
         {}, S("fortavo-cli exercise-graph Squat - > squat.png"), exerciseGraphCommand},
        {S("exercise-usage"), S("NAME [COUNT]"), S("rows of exercise NAME in the last COUNT workouts (5), newest first"),
         S("The rows of an exercise in the last COUNT workouts that hold it (5 when not given), newest first, "
           "tab-separated."),
         {}, S("fortavo-cli exercise-usage Deadlift 10"), exerciseUsageCommand},
        {S("export-csv"), S("FILE [--sets]"),
         S("write the training file as CSV: one line per exercise and cardio row, or per set"),
         S("Writes the training file as CSV: one line for each exercise and cardio row. Dates are ISO 8601 and "
           "numbers use a point. import-csv reads the file back into the same workouts. FILE - writes to standard "
           "output; a pipe, a terminal or a device is written straight through, a regular file is replaced only "
           "once the whole new content is on the disk."),
         {{S("--sets"), S(),
           S("one line for each set, in the layout other workout apps import, followed by the columns that let "
             "import-csv read it back into the same workouts")}},
         S("fortavo-cli export-csv - --sets | head"), exportCsvCommand},
        {S("export-html"), S("N FILE [--template FILE]"), S("write workout N as an HTML page through the template"),
         S("Writes workout N as an HTML page through the HTML template. FILE - writes to standard output."),
         {{S("--template"), S("FILE"), S("the HTML template to use instead of the configured one; - reads it from "
                                         "standard input")}},
         S("fortavo-cli export-html 3 workout.html"), exportHtmlCommand},
        {S("export-stats"), S("FILE"), S("write the analyses of all weeks to a text file"),
         S("Writes the analyses of all weeks to a text file. FILE - writes to standard output."), {},
         S("fortavo-cli export-stats - | less"), exportStatsCommand},
        {S("export-text"), S("N FILE"), S("write workout N as a text file"),
         S("Writes workout N as a text file. FILE - writes to standard output."), {},
         S("fortavo-cli export-text 3 -"), exportTextCommand},
        {S("goals"), S(), S("the pending, completed and unsuccessful goals"),
         S("The pending, completed and unsuccessful goals: each list's caption, its goal lines and an empty line. "
           "The goals file is only read: no deadline question is asked."),
         {}, S("fortavo-cli goals"), goalsCommand},
        {S("help"), S("[COMMAND]"), S("this list, or a command's usage, options and an example"),
         S("Without COMMAND the list of options and commands that --help prints; with it the command's own help, "
           "as COMMAND --help prints it."),
         {}, S("fortavo-cli help import-csv"), helpCommand},
        {S("import-csv"), S("FILE [--dry-run] [--unit kg|lbs] [--force]"),
         S("add the workouts of another app's CSV export; --dry-run only reports"),
         S("Adds the workouts of a CSV export (of another workout app, or of export-csv) to the training file, and "
           "their new exercise names to the exercise list. FILE - reads standard input. Workouts already in the "
           "file are skipped, so an import may be repeated. A file that is not UTF-8 is read as Windows-1252 text.\n"
           "Rows that cannot be read (a date that is not a date, a negative value, fields that do not fit the "
           "header) are reported with their line and left out, the rest is imported, and the exit status is 1. A "
           "workout duration above 99:59 is stored as 99:59 and reported. Rest timer rows are left out, note rows "
           "are added to the workout's comment, and planned sets without completed reps are left out and counted. "
           "When the file ends in the middle of a line, the workout of that line is left out whole. A header in "
           "another language of a known layout is read by the position of its columns, which the report names."),
         {{S("--dry-run"), S(), S("only report what would be added; nothing is written, and unreadable rows do not "
                                  "make the exit status 1")},
          {S("--unit"), S("kg|lbs"), S("the unit the training file keeps weights in (kg); weights stated in the "
                                       "other unit are converted")},
          Force},
         S("fortavo-cli import-csv export.csv --dry-run"), importCsvCommand},
        {S("list"), S(), S("the lines of the list of past workouts, separators included"),
         S("The lines of the list of past workouts, week separators included."), {}, S("fortavo-cli list | tail -5"),
         listCommand},
        {S("progress"),
         S("--exercise NAME [--measure 1rm|weight|volume|reps] [--from DATE] [--to DATE] (--csv | --png FILE)"),
         S("exercise NAME's best expected 1RM, heaviest weight or volume of each workout, as CSV or a chart"),
         S("The best expected 1RM, heaviest weight or volume of each workout of an exercise, by date: as CSV on "
           "standard output, or drawn as a chart into a PNG file. DATE is a short date or yyyy-MM-dd."),
         {{S("--exercise"), S("NAME"), S("the exercise")},
          {S("--measure"), S("1rm|weight|volume|reps"), S("what is shown (1rm; reps for an exercise done only at body weight)")},
          {S("--from"), S("DATE"), S("leave out the workouts before DATE")},
          {S("--to"), S("DATE"), S("leave out the workouts after DATE")},
          {S("--csv"), S(), S("write the values as CSV to standard output")},
          {S("--png"), S("FILE"), S("draw the chart into a PNG image; - writes it to standard output")}},
         S("fortavo-cli progress --exercise Squat --measure weight --csv"), progressCommand},
        {S("records"), S("[--exercise NAME]"),
         S("the personal records of every exercise (or of NAME), tab-separated with a header line"),
         S("The personal records of every exercise, or of one: best expected 1RM, heaviest weight, most "
           "repetitions at body weight and best single-workout volume, each with its date; tab-separated, with a "
           "header line."),
         {{S("--exercise"), S("NAME"), S("only this exercise's records")}}, S("fortavo-cli records --exercise Squat"),
         recordsCommand},
        {S("run"), S("[--timeout SECONDS] [--workout N] SCRIPT [SCRIPT...]"),
         S("runs scripts in one interpreter: outputs to standard output, input answers from standard input"),
         S("Runs scripts in one interpreter; their output goes to standard output and their input boxes read "
           "standard input, a line an answer (at its end the default answer). SCRIPT - reads the script from "
           "standard input; its input boxes then get their default answers."),
         {{S("--timeout"), S("SECONDS"), S("stop the scripts after this many seconds")},
          {S("--workout"), S("N"), S("the scripts see workout N as the workout shown")}},
         S("fortavo-cli run --workout 3 week-volume.fvs"), runCommand},
        {S("stats"), S(), S("the training period analysis"), S("The analysis of the whole training period."), {},
         S("fortavo-cli stats"), statsCommand},
        {S("week"), S("N"), S("the week analysis of the week holding workout N"),
         S("The analysis of the week that holds workout N."), {}, S("fortavo-cli week 12"), weekCommand},
    };
    // A reference to the static list is returned, so pointers into it stay valid to the end of the
    // program. This covers the pointers printProgramHelp sorts and any pointer findCliCommand
    // returns.
    return commands;
}
