// Vjezbe ("exercises"): the exercise list window.
#include "exercises/Vjezbe.h"

#include "common/CommandGuard.h"
#include "common/CommandRegistry.h"
#include "common/LimitedTextEdit.h"
#include "common/ObjectNames.h"
#include "common/UserPrompts.h"
#include "common/WindowPlacement.h"
#include "exercises/ExerciseAnalysis.h"
#include "exercises/ExerciseSort.h"
#include "exercises/OneRmGraph.h"
#include "store/WorkoutSession.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The window's commands: the registry gives each its keys and shows it in its places.
const QList<CommandSpec> &commandTable()
{
    const auto within = Qt::WidgetWithChildrenShortcut;
    // clang-format off
    static const QList<CommandSpec> table = {
    // name, menu text, keys, keys work, button caption, hint, keys need the focus of, shown in
    {"actObrisiRed", "Delete row", {QKeySequence(Qt::Key_Delete)}, within, {}, {}, "stgVjezbe", {"pmVjezbe"}},
    {"mniAnalizirajVjezbu", "Analyze exercise", {QKeySequence(Qt::CTRL | Qt::Key_A)}, within, {}, {}, "stgVjezbe", {"pmVjezbe"}},
    {"actSpremi", "Save", {QKeySequence(Qt::CTRL | Qt::Key_S)}, Qt::WindowShortcut, {}, {}, {}, {}},
    // Esc hides the analysis; it does not close the window.
    {"actSakrij", "Hide analysis", {QKeySequence(Qt::Key_Escape)}, Qt::WindowShortcut, {}, {}, {}, {}},
    };
    // clang-format on
    return table;
}


// The title row of the catalogue grid: the hand pointer over a title, which a click
// sorts by. QHeaderView clears any pointer it did not set itself on each mouse move, so
// the hand is put back after it has chosen the resize pointer for a column border.
class TitleHeader : public QHeaderView {
public:
    explicit TitleHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (testAttribute(Qt::WA_SetCursor) && cursor().shape() == Qt::PointingHandCursor)
            unsetCursor();
        QHeaderView::mouseMoveEvent(event);
        if (!testAttribute(Qt::WA_SetCursor))
            setCursor(Qt::PointingHandCursor);
    }
};

}

TfrmVjezbe::TfrmVjezbe(UserPrompts &prompts, WorkoutSession &session, QWidget *parent)
    : QDialog(parent), m_prompts(prompts), m_session(session)
{
    setObjectName(QStringLiteral("frmVjezbe"));
    setWindowTitle(QStringLiteral("Exercise list"));
    buildControls();
    resize(defaultWidth(), CompactHeight);
}

TfrmVjezbe::~TfrmVjezbe() = default;

void TfrmVjezbe::buildControls()
{
    // Entry controls of a new exercise.
    edtNaziv = named(new QLineEdit(this), "edtNaziv");
    edtNaziv->setMaxLength(CatalogExercise::NameCapacity);
    cmbDioTijela = named(new QComboBox(this), "cmbDioTijela");
    memOpis = named(new LimitedTextEdit(CatalogExercise::DescriptionCapacity, this), "memOpis");
    memOpis->setTabChangesFocus(true);
    memOpis->setFixedHeight(70);
    bitDodaj = named(new QPushButton(QStringLiteral("Add"), this), "bitDodaj");
    bitSpremi = named(new QPushButton(QStringLiteral("Save"), this), "bitSpremi");
    bitSpremi->setToolTip(QStringLiteral("Save changes and exit"));
    connect(bitDodaj, &QPushButton::clicked, this, &TfrmVjezbe::bitDodajClick);
    connect(bitSpremi, &QPushButton::clicked, this, &TfrmVjezbe::bitSpremiClick);

    auto *form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Exercise name:"), this), 0, 0);
    form->addWidget(edtNaziv, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Bodypart:"), this), 1, 0);
    form->addWidget(cmbDioTijela, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("Description:"), this), 0, 2, Qt::AlignTop);
    form->addWidget(memOpis, 0, 3, 2, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(bitDodaj);
    buttons->addWidget(bitSpremi);
    buttons->addStretch();
    form->addLayout(buttons, 0, 4, 2, 1);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 2);

    // The catalogue grid; a click on a title sorts by that column.
    stgVjezbe = named(new QTableWidget(1, ExerciseSort::Titles.size(), this), "stgVjezbe");
    stgVjezbe->setHorizontalHeader(new TitleHeader(stgVjezbe));
    stgVjezbe->setHorizontalHeaderLabels(ExerciseSort::Titles);
    stgVjezbe->verticalHeader()->hide();
    stgVjezbe->setSelectionMode(QAbstractItemView::SingleSelection);
    stgVjezbe->setTabKeyNavigation(false); // arrows move between cells, Tab leaves the grid
    stgVjezbe->setColumnWidth(0, 40);
    stgVjezbe->setColumnWidth(1, 220);
    stgVjezbe->setColumnWidth(2, 120);
    stgVjezbe->horizontalHeader()->setStretchLastSection(true);
    QHeaderView *header = stgVjezbe->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setCursor(Qt::PointingHandCursor);
    // A title click sorts and leaves the selected row alone.
    disconnect(header, SIGNAL(sectionPressed(int)), stgVjezbe, SLOT(selectColumn(int)));
    disconnect(header, SIGNAL(sectionEntered(int)), stgVjezbe, SLOT(_q_selectColumn(int)));
    connect(header, &QHeaderView::sectionClicked, this, &TfrmVjezbe::sortByColumn);
    stgVjezbe->installEventFilter(this);

    // The grid's pop-up menu shows the grid's commands.
    pmVjezbe = named(new QMenu(this), "pmVjezbe");
    stgVjezbe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(stgVjezbe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { pmVjezbe->popup(stgVjezbe->viewport()->mapToGlobal(pos)); });
    auto *commands = new CommandRegistry(this);
    commands->addTable(commandTable());
    commands->takeKeysFromFields();
    actObrisiRed = commands->action(QStringLiteral("actObrisiRed"));
    mniAnalizirajVjezbu = commands->action(QStringLiteral("mniAnalizirajVjezbu"));
    actSpremi = commands->action(QStringLiteral("actSpremi"));
    actSakrij = commands->action(QStringLiteral("actSakrij"));
    commands->bind(actObrisiRed->objectName(), [this] { actObrisiRedExecute(); });
    commands->bind(mniAnalizirajVjezbu->objectName(), [this] { mniAnalizirajVjezbuClick(); });
    commands->bind(actSpremi->objectName(), [this] { actSpremiExecute(); });
    commands->bind(actSakrij->objectName(), [this] { bitSakrijClick(); });

    buildAnalysisPanel();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(stgVjezbe, 1);
    layout->addWidget(tabAnaliza);

    const QList<QWidget *> tabOrder = {edtNaziv, cmbDioTijela, memOpis,   bitDodaj,  bitSpremi,
                                       stgVjezbe, tabAnaliza, memAnaliza, spnKoliko, stgProsli};
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
    // Add is the default button while a new exercise is being entered, and only then.
    // A focused button is the default itself.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == this && !qobject_cast<QAbstractButton *>(now))
            bitDodaj->setDefault(isEntryField(now));
    });
}

int TfrmVjezbe::defaultWidth() const
{
    // Wide enough for the analysis text beside the graph.
    const QMargins margins = layout()->contentsMargins();
    return qMax(800, tabAnaliza->minimumSizeHint().width() + margins.left() + margins.right());
}

bool TfrmVjezbe::isEntryField(const QWidget *widget) const
{
    for (const QWidget *field : {static_cast<QWidget *>(edtNaziv), static_cast<QWidget *>(cmbDioTijela),
                                 static_cast<QWidget *>(memOpis)})
        if (widget == field || field->isAncestorOf(widget))
            return true;
    return false;
}

bool TfrmVjezbe::startUp(const QStringList &bodyparts, const QString &exerciseFileName)
{
    m_fileName = ExerciseFile::resolveName(exerciseFileName);
    cmbDioTijela->clear();
    cmbDioTijela->addItems(bodyparts);
    cmbDioTijela->setCurrentIndex(0);
    return runGuarded(m_prompts, [&] {
        m_file.open(m_fileName);
        // Another copy of the program that has the file keeps it: this one refuses to save.
        m_file.claimInUse();
        loadGrid();
    });
}

bool TfrmVjezbe::showModal()
{
    return exec() == QDialog::Accepted;
}

QStringList TfrmVjezbe::exerciseNames() const
{
    QStringList names;
    for (int r = 0; r + 1 < stgVjezbe->rowCount(); ++r)
        names << cell(r, 1);
    return names;
}

void TfrmVjezbe::fillExerciseChoice(QComboBox &cmbVjezba) const
{
    QStringList names = exerciseNames();
    if (names.isEmpty())
        return;
    names.sort(Qt::CaseInsensitive);
    const QString typed = cmbVjezba.currentText();
    cmbVjezba.clear();
    cmbVjezba.addItems(names);
    if (cmbVjezba.isEditable())
        cmbVjezba.setEditText(typed);
}

void TfrmVjezbe::closeExerciseFile()
{
    m_file.close();
}

QString TfrmVjezbe::cell(int row, int column) const
{
    const QTableWidgetItem *item = stgVjezbe->item(row, column);
    return item ? item->text() : QString();
}

void TfrmVjezbe::setCell(int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = stgVjezbe->item(row, column))
        item->setText(text);
    else
        stgVjezbe->setItem(row, column, new QTableWidgetItem(text));
}

void TfrmVjezbe::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each showing starts from the file: unsaved edits are dropped.
    if (!event->spontaneous() && m_file.isOpen())
        runGuarded(m_prompts, [this] {
            if (m_file.changedOutside())
                m_file.reopen();
            loadGrid();
        });
}

void TfrmVjezbe::loadGrid()
{
    const QList<CatalogExercise> exercises = m_file.readAll();
    stgVjezbe->setRowCount(1);
    for (int c = 0; c < stgVjezbe->columnCount(); ++c)
        setCell(0, c, QString());
    // Each record goes through the entry controls and Add, so a body part that is not
    // in the list takes the item the choice holds at that moment.
    for (const CatalogExercise &e : exercises) {
        edtNaziv->setText(e.Name);
        for (int i = 0; i < cmbDioTijela->count(); ++i)
            if (cmbDioTijela->itemText(i) == e.Bodypart)
                cmbDioTijela->setCurrentIndex(i);
        memOpis->setPlainText(e.Description);
        bitDodajClick();
    }
    edtNaziv->clear();
    memOpis->clear();
    cmbDioTijela->setCurrentIndex(0);
    stgVjezbe->setCurrentCell(0, 1);
    tabAnaliza->hide();
    setOuterHeight(this, CompactHeight);
}

void TfrmVjezbe::bitDodajClick()
{
    const int r = stgVjezbe->rowCount() - 1;
    setCell(r, 0, QString::number(r + 1) + QLatin1Char('.'));
    setCell(r, 1, edtNaziv->text());
    setCell(r, 2, cmbDioTijela->currentText());
    setCell(r, 3, memOpis->toPlainText());
    stgVjezbe->insertRow(r + 1);
    edtNaziv->clear();
    memOpis->clear();
    cmbDioTijela->setCurrentIndex(0);
}

void TfrmVjezbe::save()
{
    // A cell being edited holds its new text in the editor until the edit ends. Ctrl+S
    // leaves the focus in the editor, so the edit is ended here and saved with the rest.
    const QModelIndex current = stgVjezbe->currentIndex();
    if (QWidget *editor = current.isValid() ? stgVjezbe->indexWidget(current) : nullptr) {
        QAbstractItemDelegate *delegate = stgVjezbe->itemDelegateForIndex(current);
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    QList<CatalogExercise> exercises;
    for (int r = 0; r + 1 < stgVjezbe->rowCount(); ++r)
        exercises.append({cell(r, 1), cell(r, 2), cell(r, 3)});
    m_file.save(exercises);
}

void TfrmVjezbe::bitSpremiClick()
{
    // A failed save keeps the window open, so the edits are not lost.
    if (runGuarded(m_prompts, [this] { save(); }))
        accept();
}

void TfrmVjezbe::actSpremiExecute()
{
    runGuarded(m_prompts, [this] { save(); });
}

void TfrmVjezbe::actObrisiRedExecute()
{
    const int r = stgVjezbe->currentRow();
    // The blank last row is not an exercise: deleting it would drop the last exercise.
    if (r < 0 || r >= stgVjezbe->rowCount() - 1)
        return;
    stgVjezbe->removeRow(r);
}

void TfrmVjezbe::sortByColumn(int column)
{
    QStringList titles;
    for (int c = 0; c < stgVjezbe->columnCount(); ++c)
        titles << stgVjezbe->horizontalHeaderItem(c)->text();
    const bool ascending = ExerciseSort::sortsAscending(titles.at(column));

    QList<QStringList> rows;
    for (int r = 0; r + 1 < stgVjezbe->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < stgVjezbe->columnCount(); ++c)
            row << cell(r, c);
        rows << row;
    }
    ExerciseSort::sortRows(rows, column, ascending);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < stgVjezbe->columnCount(); ++c)
            setCell(r, c, rows.at(r).at(c));

    ExerciseSort::markSortedColumn(titles, column);
    for (int c = 0; c < titles.size(); ++c)
        stgVjezbe->horizontalHeaderItem(c)->setText(titles.at(c));
}

void TfrmVjezbe::keyPressEvent(QKeyEvent *event)
{
    // Enter that no control took presses the focused button, or Add from the entry
    // fields; elsewhere (the analysis, the count) it adds nothing.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        QWidget *focused = focusWidget();
        if (auto *button = qobject_cast<QAbstractButton *>(focused))
            button->click();
        else if (focused && isEntryField(focused))
            bitDodaj->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfrmVjezbe::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on the grid ends a cell edit; it must not reach the default button and add
    // an empty exercise.
    if (watched == stgVjezbe && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
