// Ciljevi ("goals"): the fitness goals window.
#include "goals/Ciljevi.h"

#include "common/CommandGuard.h"
#include "common/CommandRegistry.h"
#include "common/DayCount.h"
#include "common/Errors.h"
#include "common/LimitedTextEdit.h"
#include "common/ObjectNames.h"
#include "common/RegionalSettings.h"
#include "common/UserPrompts.h"
#include "common/WindowPlacement.h"
#include "goals/GoalControls.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// The colours double as the stored status: indicatorStatus reads the status back from the shape's
// colour, so the three must stay distinct.
const QColor Maroon(0x80, 0x00, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Green(0x00, 0x80, 0x00);

struct Indicator {
    QColor color;
    const char *hint;
};
// By up-down position, which is the status.
const Indicator Indicators[3] = {{Maroon, "Unsuccessful goal"}, {Blue, "Pending goal"}, {Green, "Completed goal"}};

// The window's commands: the registry gives each its keys and shows it in its places.
const QList<CommandSpec> &commandTable()
{
    // clang-format off
    static const QList<CommandSpec> table = {
    // name, menu text, keys, keys work, button caption, hint, keys need the focus of, shown in
    // Del deletes a goal only from the lists; in the fields it edits the text.
    {"actDel", "Delete", {QKeySequence(Qt::Key_Delete)}, Qt::WidgetShortcut, {}, {}, "lstPending", {"lstUspjesni", "lstNeuspjesni"}},
    {"actZatvori", "Close", {QKeySequence(Qt::Key_Escape)}, Qt::WindowShortcut, {}, {}, {}, {}},
    };
    // clang-format on
    return table;
}


// Splits a stored day count into the date shown by the edit and a time of day kept beside it,
// since the edit shows only the date. An invalid date leaves the edit as it was, but the time is
// still replaced.
void setDayCount(QDateEdit *edit, QTime &time, double dayCount)
{
    const QDate date = DayCount::toDate(dayCount);
    if (date.isValid())
        edit->setDate(date);
    time = DayCount::toTime(dayCount);
}
}

// clearFields runs before startUp opens any file, so the current goal index starts at 0.
TfrmCiljevi::TfrmCiljevi(UserPrompts &prompts, QWidget *parent) : QWidget(parent, Qt::Window), m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmCiljevi"));
    setWindowTitle(QStringLiteral("Fitness goals"));
    buildControls();
    clearFields();
    resize(960, 540);
}

TfrmCiljevi::~TfrmCiljevi() = default;

void TfrmCiljevi::buildControls()
{
    lstPending = named(new GoalList(this), "lstPending");
    lstUspjesni = named(new GoalList(this), "lstUspjesni");
    lstNeuspjesni = named(new GoalList(this), "lstNeuspjesni");
    auto *lists = new QVBoxLayout;
    // The three lists take the captions of GoalLists::Kinds 0 to 2 in this order, and each list's
    // drop goes to its own handler.
    lists->addWidget(listGroup(lstPending, QLatin1String(GoalLists::Kinds[0].caption), Blue));
    lists->addWidget(listGroup(lstUspjesni, QLatin1String(GoalLists::Kinds[1].caption), Green));
    lists->addWidget(listGroup(lstNeuspjesni, QLatin1String(GoalLists::Kinds[2].caption), Maroon));
    connect(lstPending, &GoalList::dropped, this, &TfrmCiljevi::lstPendingDragDrop);
    connect(lstUspjesni, &GoalList::dropped, this, &TfrmCiljevi::lstUspjesniDragDrop);
    connect(lstNeuspjesni, &GoalList::dropped, this, &TfrmCiljevi::lstNeuspjesniDragDrop);

    grbGoal = named(new QGroupBox(QStringLiteral("View a goal:"), this), "grbGoal");
    edtIme = named(new QLineEdit(grbGoal), "edtIme");
    // The name is capped at the record's capacity, and the description likewise by
    // LimitedTextEdit.
    edtIme->setMaxLength(GoalRecord::NameCapacity);
    const QString dateFormat = RegionalSettings::current().dateFormat;
    dtpDatum = named(new QDateEdit(grbGoal), "dtpDatum");
    dtpRok = named(new QDateEdit(grbGoal), "dtpRok");
    for (QDateEdit *d : {dtpDatum, dtpRok}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(dateFormat);
        // The date edits are filtered so Tab leaves them; the buttons are filtered so Enter
        // presses them.
        d->installEventFilter(this);
    }
    memOpis = named(new LimitedTextEdit(GoalRecord::DescriptionCapacity, grbGoal), "memOpis");
    memOpis->setTabChangesFocus(true);
    shpStatus = named(new StatusShape(grbGoal), "shpStatus");
    udStatus = named(new UpDown(grbGoal), "udStatus");
    // The wide range lets the arrows step past 0 or 2 before udStatusClick wraps the position
    // back.
    udStatus->setRange(-9999, 9999);
    connect(udStatus, &UpDown::clicked, this, &TfrmCiljevi::udStatusClick);
    bitOcisti = named(new QPushButton(QStringLiteral("Clear fields"), grbGoal), "bitOcisti");
    bitOcisti->setToolTip(QStringLiteral("Clear fields"));
    bitSpremi = named(new QPushButton(QStringLiteral("Save goal"), grbGoal), "bitSpremi");
    bitSpremi->setToolTip(QStringLiteral("Save goal"));
    connect(bitOcisti, &QPushButton::clicked, this, &TfrmCiljevi::bitOcistiClick);
    connect(bitSpremi, &QPushButton::clicked, this, &TfrmCiljevi::bitSpremiClick);
    for (QPushButton *b : {bitOcisti, bitSpremi})
        b->installEventFilter(this);

    auto *form = new QGridLayout(grbGoal);
    form->addWidget(new QLabel(QStringLiteral("Name:"), grbGoal), 0, 0);
    form->addWidget(edtIme, 0, 1, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Start date:"), grbGoal), 1, 0);
    form->addWidget(dtpDatum, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("Deadline:"), grbGoal), 1, 2);
    form->addWidget(dtpRok, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Description:"), grbGoal), 2, 0, Qt::AlignTop);
    form->addWidget(memOpis, 2, 1, 1, 3);
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(shpStatus);
    statusRow->addWidget(udStatus);
    statusRow->addStretch();
    statusRow->addWidget(bitOcisti);
    statusRow->addWidget(bitSpremi);
    form->addWidget(new QLabel(QStringLiteral("Status:"), grbGoal), 3, 0);
    form->addLayout(statusRow, 3, 1, 1, 3);
    form->setRowStretch(2, 1);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(lists, 3);
    layout->addWidget(grbGoal, 2);

    // Tab goes from the three lists through the fields to the buttons.
    QWidget *order[] = {lstPending, lstUspjesni, lstNeuspjesni, edtIme, dtpDatum, dtpRok, memOpis, udStatus, bitOcisti, bitSpremi};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto *commands = new CommandRegistry(this);
    commands->addTable(commandTable());
    commands->takeKeysFromFields();
    commands->bind(QStringLiteral("actDel"), [this] { actDelExecute(); });
    commands->bind(QStringLiteral("actZatvori"), [this] { close(); });
}

bool TfrmCiljevi::startUp(const QString &goalsFileName)
{
    // The last open error is cleared so that requireFile reports only the failure of this
    // start-up.
    m_fileName = GoalsFile::resolveName(goalsFileName);
    m_openError.clear();
    try {
        m_file.open(m_fileName);
        // The file is watched only after it opened.
        watchGoalsFile();
    } catch (const FortavoError &e) {
        // The message is kept, so every later save without a file reports the same cause.
        m_openError = e.message();
        m_prompts.error(m_openError);
        return false;
    }
    return runGuarded(m_prompts, [this] {
        if (const int tail = m_file.partialTailSize())
            m_prompts.warning(PartialGoalNote(m_fileName, tail));
        // Starting at the record count makes the first save append a new goal.
        m_currentGoalIndex = m_file.RecordCount();
        reloadLists();
    });
}

void TfrmCiljevi::showGoals()
{
    showOverOwner(this);
}

void TfrmCiljevi::closeGoalsFile()
{
    m_file.close();
}

void TfrmCiljevi::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window restored by the window system is not shown anew.
    if (!event->spontaneous())
        FormShow();
}

void TfrmCiljevi::FormShow()
{
    // Without a file the lists are left as they are, and a save can only report the error.
    if (!m_file.isOpen()) {
        m_currentGoalIndex = 0;
        return;
    }
    // Kept in two guarded steps, so a failure during the deadline questions still reloads the
    // lists.
    runGuarded(m_prompts, [this] { askDeadlineQuestions(); });
    // The lists show the file as it stands, also after a failed answer.
    runGuarded(m_prompts, [this] {
        m_currentGoalIndex = m_file.RecordCount();
        reloadLists();
    });
}

void TfrmCiljevi::askDeadlineQuestions()
{
    const QDate today = QDate::currentDate();
    // Each goal whose deadline has come is asked about in file order and rewritten in place.
    for (int n = 0; n < m_file.RecordCount(); ++n) {
        const GoalRecord goal = m_file.ReadRecord(n);
        if (!DeadlineHasCome(goal, today))
            continue;
        // Yes completes the goal, No fails it, and Cancel leaves it pending; the status is written
        // in every case.
        quint8 status = GoalStatus::Pending;
        switch (m_prompts.confirm(DeadlineQuestion(goal))) {
        case UserPrompts::Answer::Yes:
            status = GoalStatus::Completed;
            break;
        case UserPrompts::Answer::No:
            status = GoalStatus::Unsuccessful;
            break;
        case UserPrompts::Answer::Cancel:
            break;
        }
        m_file.setStatus(n, status);
    }
}

void TfrmCiljevi::clearFields()
{
    // An index equal to the record count marks a new goal, so the next save appends one.
    m_currentGoalIndex = m_file.isOpen() ? m_file.RecordCount() : 0;
    edtIme->clear();
    memOpis->clear();
    dtpDatum->setDate(QDate::currentDate());
    dtpRok->setDate(QDate::currentDate());
    // Times go back to midnight because the date edits cannot show or change them.
    m_startTime = m_deadlineTime = QTime(0, 0);
    // The position and the shape are set together, since a save reads the status from the shape's
    // colour.
    udStatus->setPosition(GoalStatus::Pending);
    setIndicator(GoalStatus::Pending);
}

void TfrmCiljevi::bitOcistiClick()
{
    runGuarded(m_prompts, [this] { clearFields(); });
}

void TfrmCiljevi::requireFile() const
{
    if (!m_file.isOpen())
        throw IoError(m_openError.isEmpty() ? QStringLiteral("No goals file is open.") : m_openError);
}

void TfrmCiljevi::bitSpremiClick()
{
    runGuarded(m_prompts, [this] {
        requireFile();
        GoalRecord goal;
        goal.Name = edtIme->text();
        // The date comes from the edit and the time from the last viewed goal, or midnight, so
        // saving an unchanged goal keeps its times.
        goal.StartDate = DayCount::fromDateTime(dtpDatum->date(), m_startTime);
        goal.Deadline = DayCount::fromDateTime(dtpRok->date(), m_deadlineTime);
        goal.Description = memOpis->toPlainText();
        goal.Status = indicatorStatus();
        // At the record count this appends a goal, and at a viewed goal's index it overwrites that
        // goal; clearFields then returns the form to a new goal.
        m_file.WriteRecord(m_currentGoalIndex, goal);
        clearFields();
        reloadLists();
    });
}

void TfrmCiljevi::udStatusClick()
{
    // A position below 0 becomes Completed and one above 2 becomes Unsuccessful, so the arrows
    // cycle through the three statuses.
    if (udStatus->position() < 0)
        udStatus->setPosition(GoalStatus::Completed);
    else if (udStatus->position() > 2)
        udStatus->setPosition(GoalStatus::Unsuccessful);
    setIndicator(udStatus->position());
}

void TfrmCiljevi::setIndicator(int position)
{
    // A position outside 0 to 2 leaves the shape's colour and hint unchanged.
    if (position < 0 || position > 2)
        return;
    shpStatus->setColor(Indicators[position].color);
    shpStatus->setToolTip(QLatin1String(Indicators[position].hint));
}

quint8 TfrmCiljevi::indicatorStatus() const
{
    // The status is the index of the matching colour; a colour matching none of the three counts
    // as Pending.
    for (quint8 s = 0; s < 3; ++s)
        if (shpStatus->color() == Indicators[s].color)
            return s;
    return GoalStatus::Pending;
}

void TfrmCiljevi::viewGoal(QListWidget *list)
{
    const int record = selectedRecord(list);
    if (record < 0)
        return;
    // The current index changes only after the read succeeds, so a failed read leaves the form on
    // the goal it showed before.
    runGuarded(m_prompts, [&] {
        const GoalRecord goal = m_file.ReadRecord(record);
        m_currentGoalIndex = record;
        edtIme->setText(goal.Name);
        setDayCount(dtpDatum, m_startTime, goal.StartDate);
        setDayCount(dtpRok, m_deadlineTime, goal.Deadline);
        memOpis->setPlainText(goal.Description);
        udStatus->setPosition(goal.Status);
        setIndicator(goal.Status);
    });
}

bool TfrmCiljevi::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Tab leaves a date field as it leaves every other field; the arrow keys move
        // between the day, month and year.
        if (qobject_cast<QDateEdit *>(watched) && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            // Only a plain Tab moves forward; Backtab and Tab with a modifier move back. Returning
            // true keeps the date edit from using Tab to step between its sections.
            if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier)
                focusNextChild();
            else
                focusPreviousChild();
            return true;
        }
        // Return or keypad Enter counts only when no modifier other than the keypad flag is held.
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (enter) {
            // Enter views the selected goal of a list and presses a focused button.
            if (auto *list = qobject_cast<QListWidget *>(watched)) {
                viewGoal(list);
                return true;
            }
            if (auto *button = qobject_cast<QPushButton *>(watched)) {
                button->click();
                return true;
            }
        }
    }
    // Every other event takes its normal path.
    return QWidget::eventFilter(watched, event);
}
