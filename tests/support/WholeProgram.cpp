/*
 * Builds the whole program over a folder the test writes and drives it the way a user would.
 * WholeProgram writes the files, builds the windows with ProgramWindows, then starts them and
 * shows the main window. WholeProgramPrompts either hands confirmations to the test's answers or
 * shows them in the program's real boxes, which a QuestionBoxes answers by checking every 20 ms
 * for an active modal message box. QtWarningTrap installs a handler that adds warnings to one list
 * shared by the whole file and guarded by a mutex. TrappedProgram sets the trap before the program
 * starts and destroys the program before it reads the warnings.
 */
#include "support/WholeProgram.h"

#include "app/Main.h"
#include "common/CommandRegistry.h"
#include "common/QtUserPrompts.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QTest>
#include <QWindow>

const QByteArray WholeProgram::DefaultIni = "[Lists]\nBodypart=,Chest,Back\nType_cardio=,Running\n"
                                            "Type_training=,Light,Heavy\nType_execution=,Working set\n"
                                            "[Program]\nTraining_file=workouts.dat\n";

WholeProgram::WholeProgram(const QByteArray &ini, const QList<WorkoutRecord> &workouts,
                           const QList<QPair<QString, QByteArray>> &files)
{
    for (const auto &[name, content] : files)
        env.writeFile(name, content);
    env.writeFile(QStringLiteral("license.txt"), "MIT License\n");
    if (!ini.isNull())
        env.writeFile(QStringLiteral("init.ini"), ini);
    if (!workouts.isEmpty()) {
        QByteArray bytes;
        for (const WorkoutRecord &r : workouts)
            bytes += r.encode();
        env.writeFile(QStringLiteral("workouts.dat"), bytes);
    }
    // The windows get the prompts while they are built, but the parent for real boxes can only be
    // set once the main window exists.
    windows = std::make_unique<ProgramWindows>(prompts);
    prompts.parent = &windows->mainWindow();
    windows->startUp();
    windows->mainWindow().show();
    // Without a window manager nothing else gives the new window the keyboard.
    windows->mainWindow().activateWindow();
    // Clears what start-up reported, so the test only sees the prompts its own steps cause.
    prompts.take();
}

WholeProgram::~WholeProgram()
{
    // The windows, which use the prompts and the folder, are destroyed before those two members.
    windows.reset();
}

TfrmMain &WholeProgram::main() const
{
    return windows->mainWindow();
}

QAction *WholeProgram::command(const char *name) const
{
    return main().commands().action(QLatin1String(name));
}

bool WholeProgram::waitUntilActive() const
{
    return QTest::qWaitForWindowActive(&windows->mainWindow());
}

UserPrompts::Answer WholeProgramPrompts::confirm(const QString &text, bool withCancel)
{
    if (!realQuestions)
        return TestPrompts::confirm(text, withCancel);
    shown.append({QStringLiteral("confirm"), text});
    // Shows a real box over the main window, and its answer is returned, so a QuestionBoxes must
    // be running to press it.
    return QtUserPrompts(parent).confirm(text, withCancel);
}

// The window that was active at construction is where the keyboard goes back to after the first
// box closes.
QuestionBoxes::QuestionBoxes(QList<Press> presses) : m_presses(presses), m_asking(QApplication::activeWindow())
{
    connect(&m_poll, &QTimer::timeout, this, &QuestionBoxes::answer);
    m_poll.start(20);
}

void QuestionBoxes::answer()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) {
        // Without a window manager nothing gives the keyboard back to the window that
        // asked once its box is gone: do what one would.
        QWidget *active = QApplication::activeWindow();
        // If a second modal box is still open, it gets the keyboard back before the window that
        // asked.
        QWidget *back = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_asking.data();
        if (!active && back && back->isVisible())
            back->activateWindow();
        else if (active)
            m_asking = active;
        return;
    }
    // A box is answered once; the press takes a moment to close it.
    if (box == m_answered || !box->windowHandle() || !box->windowHandle()->isExposed())
        return;
    m_answered = box;
    if (m_presses.isEmpty()) {
        // With no press left, the box is recorded and rejected, so the test does not hang on it.
        unexpected << box->text();
        box->reject();
        return;
    }
    const Press press = m_presses.dequeue();
    asked << box->text();
    askedOver << (box->parentWidget() ? box->parentWidget()->window()->objectName() : QString());
    if (press == Press::Escape) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    if (press == Press::CloseBox) {
        box->windowHandle()->close();
        return;
    }
    QAbstractButton *button = box->button(press == Press::Yes  ? QMessageBox::Yes
                                          : press == Press::No ? QMessageBox::No
                                                               : QMessageBox::Cancel);
    // For example, Cancel is asked for but the confirmation was shown without a cancel button.
    if (!button || !button->isVisible()) {
        unexpected << QStringLiteral("no such button on: ") + box->text();
        box->reject();
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

namespace {
QMutex trapMutex;
QStringList trapped;
QtMessageHandler previousHandler = nullptr;

void trapMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Debug and info messages are let through without being recorded.
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        const QMutexLocker lock(&trapMutex);
        trapped << message;
    }
    // Passing the message on keeps it in the test's printed output.
    if (previousHandler)
        previousHandler(type, context, message);
}
}

QtWarningTrap::QtWarningTrap()
{
    previousHandler = qInstallMessageHandler(trapMessage);
}

QtWarningTrap::~QtWarningTrap()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

QStringList QtWarningTrap::takeWarnings()
{
    const QMutexLocker lock(&trapMutex);
    // Swapping in an empty list means each call returns only the warnings since the last one.
    return std::exchange(trapped, {});
}

bool TrappedProgram::start(const QList<WorkoutRecord> &workouts)
{
    trap = std::make_unique<QtWarningTrap>();
    program = std::make_unique<WholeProgram>(WholeProgram::DefaultIni, workouts);
    return program->waitUntilActive();
}

QStringList TrappedProgram::end()
{
    // The program is destroyed first, so warnings printed while its windows close are included.
    program.reset();
    QStringList warnings = trap ? trap->takeWarnings() : QStringList();
    trap.reset();
    return warnings;
}
