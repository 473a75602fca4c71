/*
 * Provides lazy access to what commands share: the configuration is read, and the training file
 * opened, only when a command first asks for them. Each is cached only after it is fully built, so
 * a failure leaves nothing half-made. Workout numbers typed by the user are turned into 0-based
 * record numbers here, and failed writes to standard output are turned into exceptions.
 */
#include "cli/CliContext.h"

#include "common/ProgramFolder.h"
#include "common/WholeFile.h"
#include "store/DamageCheck.h"
#include "store/WorkoutList.h"

#include <QFileInfo>

#include <cerrno>

// out, err and in are declared before prompts, so they are already bound when prompts(out, err) is
// built. Reordering the members would hand prompts unbound references.
CliContext::CliContext(QTextStream &out, QTextStream &err, QTextStream &in)
    : out(out), err(err), in(in), prompts(out, err)
{
}

void CliContext::checkOutput()
{
    // The flush must come first: text still buffered in the stream has not yet reached the device,
    // so its failure would not be recorded yet.
    out.flush();
    // With no outputDevice, out is not standard output and nothing is checked here.
    const int failure = outputDevice ? outputDevice->failure() : 0;
    // A reader that closed the pipe gets its own exception type, so the caller can tell it apart
    // from a real write failure.
    if (failure == EPIPE)
        throw WholeFile::ReaderGone(QStringLiteral("Cannot write standard output: its reader closed it"));
    if (failure != 0)
        throw IoError(QStringLiteral("Cannot write standard output: %1").arg(WholeFile::systemReason(failure)));
}

const StartupConfiguration &CliContext::configuration()
{
    // If unavailableReason is not empty, IoError is thrown before anything is cached, so a later
    // call tries again.
    if (!m_configuration) {
        const QString configFile = ProgramFolder::configFile();
        if (!ProgramFolder::unavailableReason().isEmpty())
            throw IoError(ProgramFolder::unavailableReason());
        m_configuration = std::make_unique<StartupConfiguration>(StartupConfiguration::read(IniFile(configFile)));
    }
    return *m_configuration;
}

QString CliContext::trainingFileName()
{
    // An override from --training is used exactly as given and does not read the configuration at
    // all. Only the configured name is resolved through ProgramFolder::resolve.
    const QString name = trainingOverride.isEmpty() ? configuration().trainingFile : trainingOverride;
    return trainingOverride.isEmpty() ? ProgramFolder::resolve(name) : name;
}

HeadlessSession &CliContext::session()
{
    // The session is stored only after opening and refresh have succeeded. An exception on the way
    // leaves m_session empty.
    if (!m_session) {
        const QString name = trainingFileName();
        if (!QFileInfo::exists(name))
            throw IoError(QStringLiteral("Training file \"%1\" does not exist.").arg(name));
        auto session = std::make_unique<HeadlessSession>(prompts);
        session->types = configuration().trainingTypes;
        session->cardio = configuration().cardioTypes;
        session->templateFile = configuration().templateFile;
        // Every command only reads the training file; damage is told, not fatal.
        session->file.open(name, TrainingFile::Access::ReadOnly);
        // Each damage finding becomes one warning line on standard error, and the command goes on
        // running.
        for (const QString &finding : damageFindings(session->file, int(session->types.size())))
            err << QStringLiteral("Warning: ") << finding << Qt::endl;
        session->refresh();
        m_session = std::move(session);
    }
    return *m_session;
}

int CliContext::recordOfWorkout(const QString &numberText)
{
    // cliNumberArgument already guarantees n ≥ 1, so only the upper bound is checked here. With 5
    // records, "5" gives record 4 and "6" is a usage error. This opens the session if it is not
    // open yet.
    const int n = cliNumberArgument(numberText, QStringLiteral("workout number"));
    if (n > trainingFile().RecordCount())
        throw CliUsageError(QStringLiteral("There is no workout %1; the training file holds %2.")
                                .arg(n)
                                .arg(trainingFile().RecordCount()));
    return n - 1;
}

void CliContext::selectWorkout(const QString &numberText)
{
    session().selectRecord(recordOfWorkout(numberText));
}

int cliNumberArgument(const QString &text, const QString &what)
{
    bool ok = false;
    // toInt fails on text like "12a", on an empty string and on overflow. "0" and "-3" parse but
    // are then refused by the n < 1 test.
    const int n = text.toInt(&ok);
    if (!ok || n < 1)
        throw CliUsageError(QStringLiteral("The %1 must be a whole number from 1 on, not '%2'.").arg(what, text));
    return n;
}
