// The main window: the list of past workouts and the workout form.
#include "app/Main.h"

#include "analysis/AnalysisCommands.h"
#include "app/Commands.h"
#include "app/PastWorkoutsList.h"
#include "app/Ribbon.h"
#include "app/BusyDialog.h"
#include "app/ScriptRunner.h"
#include "scriptdata/TrainingObjects.h"
#include "common/WindowPlacement.h"
#include "common/CommandGuard.h"
#include "common/CommandRegistry.h"
#include "common/DeleteKeys.h"
#include "common/Errors.h"
#include "common/ProgramFolder.h"
#include "config/IniFile.h"
#include "editing/WorkoutGrid.h"
#include "store/DamageCheck.h"
#include "store/WorkoutList.h"

#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QThread>
#include <QTimeEdit>
#include <QVBoxLayout>

TfrmMain::TfrmMain(UserPrompts &prompts, QWidget *parent)
    : QMainWindow(parent), m_prompts(prompts), m_scripts(std::make_unique<ScriptRunner>(prompts, this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Fortavo"));
    m_ribbon = new Ribbon(this);
    setMenuWidget(m_ribbon);
    createEditor();
    statusBar()->setObjectName(QStringLiteral("stbStatus"));
    m_commands = new CommandRegistry(this, [this](const std::function<void()> &command) { runCommand(command); });
    placeMainCommands(*m_commands, *m_ribbon, *lstProsliTreninzi);
    bindCommands();
    shareDeleteKeys();
    // The window's keys work from every control; Del and Ctrl+Del still edit text.
    m_commands->takeKeysFromFields({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_Delete)});
    // At start-up the list of past workouts has the focus.
    lstProsliTreninzi->setFocus(Qt::OtherFocusReason);
    resize(1180, 720);
    // Smaller than this, the list and the form would be too cramped to use; the ribbon
    // and the form scroll down to it.
    setMinimumSize(800, 480);
    registerTrainingObjects();
    rememberFormAsSaved();
}

TfrmMain::~TfrmMain() = default;

// ---------------------------------------------------------------------------
// Commands and list

void TfrmMain::runCommand(const std::function<void()> &command)
{
    runGuarded(m_prompts, command);
}

// Del acts on the area last clicked: a workout line of the list, the exercise grid or
// the cardio grid.
void TfrmMain::shareDeleteKeys()
{
    const QString workout = QStringLiteral("actObrisi"), exerciseRow = QStringLiteral("actObrisiRed"),
                  cardioRow = QStringLiteral("actObrisiKardio");
    auto *keys = new DeleteKeys(*m_commands, {workout, exerciseRow, cardioRow}, this);
    keys->watch(lstProsliTreninzi, workout);
    connect(lstProsliTreninzi, &PastWorkoutsList::workoutLinePressed, keys, [keys, workout] { keys->choose(workout); });
    for (const auto &[grid, command] : {std::pair{m_form.stgVjezbe, exerciseRow}, std::pair{m_form.stgKardio, cardioRow}}) {
        keys->watch(grid, command);
        connect(grid, &QTableWidget::cellPressed, keys, [keys, command] { keys->choose(command); });
        // A grid refilled while it has no focus (a workout shown) has not been chosen.
        connect(grid, &QTableWidget::currentCellChanged, keys, [keys, grid, command] {
            if (grid->hasFocus())
                keys->choose(command);
        });
    }
}

void TfrmMain::bindCommands()
{
    CommandRegistry &c = *m_commands;
    c.bind("actNoviTrening", [this] {
        if (mayReplaceForm())
            newTrainingFile();
    });
    c.bind("actOtvoriTrening", [this] {
        if (mayReplaceForm())
            openTrainingFileDialog();
    });
    c.bind("actNovi", [this] {
        if (mayReplaceForm())
            NewWorkout();
    });
    c.bind("actSpremi", [this] { SaveWorkout(); });
    c.bind("actObrisi", [this] { DeleteWorkout(); });
    c.bind("actObrisiRed", [this] { actObrisiRedExecute(); });
    c.bind("actObrisiKardio", [this] { actObrisiKardioExecute(); });
    c.bind("actUndo", [this] { UndoDeletion(); });
    c.bind("mniUndo", [this] { UndoDeletion(); });
    c.bind("bitCut", [this] { CutWorkout(); });
    c.bind("bitCopy", [this] { CopyWorkout(); });
    c.bind("bitPaste", [this] {
        // With nothing copied the form stays, so there is nothing to ask.
        if (!m_copyBuffer.isFull() || mayReplaceForm())
            PasteWorkout();
    });
    c.bind("mniOpenTraining", [this] {
        if (const int n = lstProsliTreninzi->selectedRecord(); n >= 0 && mayReplaceForm())
            selectAndShowRecord(n);
    });
    const auto openFile = [this](const QString &path) {
        if (!m_prompts.openWithDesktop(path))
            m_prompts.error(QStringLiteral("Unable to open %1").arg(path));
    };
    c.bind("actInit2", [=, this] {
        openFile(m_configFile);
        m_prompts.information(
            QStringLiteral("In order to make changes on the configuration file valid, Fortavo se must be restarted."));
    });
    c.bind("actHelp", [=, this] { openFile(m_helpFile); });
    c.bind("actSkripta", [this] { m_scripts->chooseAndRun(); });
    // The analyses and exports.
    const QList<QPair<const char *, void (*)(WorkoutSession &)>> reports = {
        {"actIzvezi", &ExportWorkoutText},         {"actHtml", &ExportHtml},
        {"actStatIzvezi", &ExportAllWeekAnalyses}, {"actVolumen", &ShowWorkoutDensity},
        {"actUkupniVolumen", &ShowDayDensity},     {"actStatistikaTjedna", &ShowWeekAnalysis},
        {"actStatistika", &ShowTrainingAnalysis},
    };
    for (const auto &[name, run] : reports)
        c.bind(name, [this, run = run] { run(*this); });
    c.bind("actIzadji", [this] { close(); });
}

void TfrmMain::createWorkoutList(QWidget *parent)
{
    lstProsliTreninzi = new PastWorkoutsList(parent);
    connect(lstProsliTreninzi, &QListWidget::itemDoubleClicked, this,
            [this] { m_commands->action(QStringLiteral("mniOpenTraining"))->trigger(); });
}

void TfrmMain::createEditor()
{
    auto *splitter = new QSplitter(this);
    auto *listPane = new QWidget(splitter);
    auto *listLayout = new QVBoxLayout(listPane);
    listLayout->setContentsMargins(4, 4, 4, 4);
    auto *listLabel = new QLabel(QStringLiteral("Previous workouts:"), listPane);
    createWorkoutList(listPane);
    listLabel->setBuddy(lstProsliTreninzi);
    listLayout->addWidget(listLabel);
    listLayout->addWidget(lstProsliTreninzi);

    // On a screen too low for the whole form, the form scrolls instead of being cut.
    auto *editorArea = new QScrollArea(splitter);
    editorArea->setObjectName(QStringLiteral("scrEditor"));
    editorArea->setFrameShape(QFrame::NoFrame);
    editorArea->setFocusPolicy(Qt::NoFocus);
    editorArea->setWidgetResizable(true);
    auto *editor = new QWidget(editorArea);
    editor->setObjectName(QStringLiteral("pnlEditor"));
    auto *editorLayout = new QVBoxLayout(editor);
    editorLayout->setContentsMargins(4, 4, 4, 4);
    m_form.createGrids(editor);
    auto *information = m_form.createInformationGroup(QStringLiteral("Information"), editor);
    information->setObjectName(QStringLiteral("grbInformacije"));
    editorLayout->addWidget(information);
    editorLayout->addWidget(m_entry.createCardioGroup(m_form.stgKardio, editor), 1);
    editorLayout->addWidget(m_entry.createExercisesGroup(m_form.stgVjezbe, editor), 1);
    connect(m_entry.bitDodajKardio, &QPushButton::clicked, this, [this] { runCommand([this] { bitDodajKardioClick(); }); });
    connect(m_entry.bitDodaj, &QPushButton::clicked, this, [this] { runCommand([this] { bitDodajClick(); }); });

    editorArea->setWidget(editor);
    splitter->addWidget(listPane);
    splitter->addWidget(editorArea);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 880});
    setCentralWidget(splitter);
    setTabOrder();
    m_entry.followMouse();
}

void TfrmMain::setTabOrder()
{
    // Tab walks the form from top to bottom, each grid after its entry fields.
    const QList<QWidget *> tabOrder = {lstProsliTreninzi, m_form.dtpDatum, m_form.dtpVrijeme,
                                       m_form.mskTrajanjeTrening, m_form.cmbDioTijela, m_form.cmbTipTreninga,
                                       m_form.memKomentar, m_entry.cmbVrstaKardio, m_entry.dtpStartTime,
                                       m_entry.mskTrajanje, m_entry.spnUdaljenost, m_entry.spnKalorije,
                                       m_entry.bitDodajKardio, m_form.stgKardio, m_entry.cmbVjezba,
                                       m_entry.cmbTipIzvodjenja, m_entry.spnSerija, m_entry.spnPonavljanja,
                                       m_entry.mskTezina, m_entry.bitDodaj, m_form.stgVjezbe};
    for (int i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
}

// ---------------------------------------------------------------------------
// Start-up and close

void TfrmMain::startUp()
{
    m_undo.clear();
    m_helpFile = ProgramFolder::path() + QStringLiteral("help.hlp");
    m_configFile = ProgramFolder::configFile();
    m_form.stgKardio->clearEntries();
    m_form.stgVjezbe->clearEntries();
    const IniFile ini(m_configFile);
    if (!ini.exists()) {
        m_prompts.error(QStringLiteral("Configuration file not found!"));
        NewWorkout();
        return;
    }
    applyConfiguration(StartupConfiguration::read(ini));
}

void TfrmMain::applyConfiguration(const StartupConfiguration &c)
{
    const auto fill = [](QComboBox *box, const QStringList &items) {
        box->addItems(items);
        box->setCurrentIndex(0);
    };
    fill(m_form.cmbDioTijela, c.bodyparts);
    fill(m_entry.cmbVrstaKardio, c.cardioTypes);
    fill(m_form.cmbTipTreninga, c.trainingTypes);
    fill(m_entry.cmbTipIzvodjenja, c.executionTypes);
    placeWindow(this, c.top, c.left);
    runCommand([&] { OpenTrainingFile(c.trainingFile); });
    TemplateFileName = c.templateFile;
    ExerciseFileName = c.exerciseFile;
    GoalsFileName = c.goalsFile;
    if (!m_training.isOpen())
        NewWorkout();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (!mayReplaceForm()) {
        event->ignore();
        return;
    }
    for (const auto &question : m_closeQuestions) {
        if (!question()) {
            event->ignore();
            return;
        }
    }
    for (const auto &hook : m_closeHooks)
        runCommand(hook);
    m_training.close();
    writeConfigurationOnClose();
    event->accept();
    // Closing the main window ends the program, whatever other window is still open.
    // Without a running event loop (a test) there is nothing to end, and exit() would
    // make the next loop return at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void TfrmMain::writeConfigurationOnClose()
{
    // The window closes even when the configuration cannot be written: the user is
    // told, and nothing of the training data depends on it.
    runCommand([this] {
        IniFile ini(m_configFile.isEmpty() ? ProgramFolder::configFile() : m_configFile);
        ConfigKeys::writeInteger(ini, ConfigKeys::Top, y());
        ConfigKeys::writeInteger(ini, ConfigKeys::Left, x());
        if (!TrainingFileName.isEmpty())
            ConfigKeys::writeText(ini, ConfigKeys::TrainingFile, TrainingFileName);
    });
}

// ---------------------------------------------------------------------------
// Events

void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    // Enter that no control took presses the button that has the focus, otherwise the
    // default "Add" button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier
        && m_entry.defaultAddButton()) {
        if (auto *focused = qobject_cast<QAbstractButton *>(focusWidget()))
            focused->click();
        else
            m_entry.defaultAddButton()->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
