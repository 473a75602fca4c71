// fortavo-cli-manual FILE: writes the manual page of fortavo-cli, made from the same
// command table as the program's help, so that the two always agree. Run by the build.
#include "cli/CliHelp.h"
#include "common/Errors.h"
#include "common/WholeFile.h"

#include <QTextStream>

int main(int argc, char *argv[])
{
    QTextStream err(stderr);
    if (argc != 2) {
        err << "Usage: fortavo-cli-manual FILE\n";
        return 2;
    }
    try {
        WholeFile::write(QString::fromLocal8Bit(argv[1]), CliHelp::manualPage().toUtf8());
    } catch (const FortavoError &e) {
        err << e.message() << '\n';
        return 1;
    }
    return 0;
}
