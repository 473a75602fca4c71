#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Standard input and output as fortavo-cli uses them: "-" names them where a command
// takes a file, and standard output tells a reader that closed the pipe from a failed
// write.

// Standard output (descriptor 1) without buffering of its own (the QTextStream over it
// buffers). It keeps the system's error number of the first failed write, and takes no
// more bytes after it, so that a text stream over it goes on without effect.
class StandardOutputDevice : public QIODevice {
public:
    StandardOutputDevice();
    // 0 while every write succeeded.
    int failure() const { return m_errno; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override;

private:
    int m_errno = 0;
};

// The path a file argument names, against the working folder; "-" stays as it is, the
// name under which WholeFile::write() writes standard output.
QString cliOutputPath(const QString &argument);
// The path of a file to read, against the working folder; "-" is standard input.
QString cliInputPath(const QString &argument);
// The whole content of a file argument: "-" reads standard input to its end. Raises
// IoError naming the file.
QByteArray cliReadInput(const QString &argument, const QString &what = QStringLiteral("file"));
