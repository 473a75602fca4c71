// Postavke ("settings"): the settings window.
#include "config/Postavke.h"

#include "common/CommandGuard.h"
#include "common/CommandRegistry.h"
#include "common/ObjectNames.h"
#include "common/ProgramFolder.h"
#include "common/UserPrompts.h"
#include "config/ColorChooser.h"
#include "config/ConfigKeys.h"
#include "config/IniFile.h"
#include "config/SettingsListPage.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The same text heads the "Lists" node of the tree and is shown above every list page, so the
// heading of a list page always matches the node that holds it.
const QString ListsHeading = QStringLiteral("Lists");
// Shared by the training and exercise choosers, which both pick a .dat file.
const QString DataFilter = QStringLiteral("Data files (*.dat)|*.dat");

// The window's commands: the registry gives each its keys and shows it in its places.
// A list page's Add and Delete buttons are the page's own; Del in a list deletes its
// selected entry as the page's Delete button does.
const QList<CommandSpec> &commandTable()
{
    // clang-format off
    static const QList<CommandSpec> table = {
    // name, menu text, keys, keys work, button caption, hint, keys need the focus of, shown in
    {"actObrisiStavku", "Delete", {QKeySequence(Qt::Key_Delete)}, Qt::WidgetShortcut, {}, "Delete item", "lstBodypart",
     {"lstCardio", "lstTraining", "lstExecution"}},
    };
    // clang-format on
    return table;
}
}

// The prompts object is kept by reference for warnings, file choices and guarded commands, so it
// must outlive the dialog; the fields get their values only when the dialog is shown.
TfrmPostavke::TfrmPostavke(UserPrompts &prompts, QWidget *parent) : QDialog(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmPostavke"));
    setWindowTitle(QStringLiteral("Settings"));
    buildControls();
    resize(600, 420);
}

TfrmPostavke::~TfrmPostavke() = default;

void TfrmPostavke::buildControls()
{
    lblImena = named(new QLabel(this), "lblImena");
    lblImena->setStyleSheet(QStringLiteral("QLabel { background-color: #1f4e9c; color: white; font-weight: bold;"
                                           " font-size: 12pt; padding: 6px; }"));

    auto *pages = new QVBoxLayout;
    pnlFiles = buildFilesPage();
    pages->addWidget(pnlFiles);
    // The four pages are made from SettingsLists[0] to [3]; each lambda captures its own index n,
    // so a click on a page's Add or Delete acts on that page only.
    for (int n = 0; n < 4; ++n) {
        auto *page = new SettingsListPage(QString::fromLatin1(SettingsLists[n].caption), SettingsLists[n].names, this);
        connect(page->addButton(), &QPushButton::clicked, this, [this, n] { addEntry(n); });
        connect(page->deleteButton(), &QPushButton::clicked, this, [this, n] { deleteEntry(n); });
        // Typing into an empty "New entry:" field makes Add the default button, and clearing it
        // gives the default back to OK.
        connect(page->entry(), &QLineEdit::textChanged, this, &TfrmPostavke::updateDefaultButton);
        page->entry()->installEventFilter(this); // its focus decides which button Enter presses
        // The pages must exist before buildTree runs, since it reads each page's title for its
        // node.
        m_lists[n] = page;
        pages->addWidget(page);
    }
    pnlEditor = buildEditorPage();
    pages->addWidget(pnlEditor);

    bitOk = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this), "bitOk");
    bitCancel = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancel"), this),
                      "bitCancel");
    // OK starts as the default button; updateDefaultButton moves the default to an Add button
    // while its filled entry field has the focus.
    bitOk->setDefault(true);
    connect(bitOk, &QPushButton::clicked, this, &QDialog::accept);
    // Cancel goes through the overridden reject, which puts back the values loaded at showing.
    connect(bitCancel, &QPushButton::clicked, this, &TfrmPostavke::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bitOk);
    buttons->addWidget(bitCancel);

    auto *right = new QVBoxLayout;
    right->addWidget(lblImena);
    right->addLayout(pages, 1);
    right->addLayout(buttons);

    auto *layout = new QHBoxLayout(this);
    // Called only after the list pages were made above, because the tree's list nodes take their
    // text from them.
    layout->addWidget(buildTree());
    layout->addLayout(right, 1);

    // Every command of the registry runs through runGuarded with the prompts, so a failure in a
    // command reaches the user through the prompts.
    auto *commands = new CommandRegistry(this, [this](const std::function<void()> &command) { runGuarded(m_prompts, command); });
    commands->addTable(commandTable());
    // Del acts on whichever list widget has the focus: with the focus in the third list, n = 2
    // deletes its selected entry; with the focus on no list, nothing is deleted.
    commands->bind(QStringLiteral("actObrisiStavku"), [this] {
        for (int n = 0; n < 4; ++n)
            if (m_lists[n]->list()->hasFocus())
                deleteEntry(n);
    });
}

QTreeWidget *TfrmPostavke::buildTree()
{
    trvDrvo = named(new QTreeWidget(this), "trvDrvo");
    trvDrvo->setHeaderHidden(true);
    trvDrvo->setColumnCount(1);
    trvDrvo->setFixedWidth(160);
    QStyle *s = style();
    m_filesNode = new QTreeWidgetItem(trvDrvo, {QStringLiteral("Files")});
    m_filesNode->setIcon(0, s->standardIcon(QStyle::SP_DirIcon));
    m_listsNode = new QTreeWidgetItem(trvDrvo, {ListsHeading});
    m_listsNode->setIcon(0, s->standardIcon(QStyle::SP_FileDialogListView));
    for (int n = 0; n < 4; ++n) {
        m_listNodes[n] = new QTreeWidgetItem(m_listsNode, {m_lists[n]->title()});
        m_listNodes[n]->setIcon(0, s->standardIcon(QStyle::SP_FileDialogDetailedView));
    }
    m_editorNode = new QTreeWidgetItem(trvDrvo, {QStringLiteral("Script editor")});
    m_editorNode->setIcon(0, s->standardIcon(QStyle::SP_FileDialogContentsView));
    // Always fully expanded: nothing can fold the lists away.
    trvDrvo->expandAll();
    trvDrvo->setItemsExpandable(false);
    // Hides the expand arrows, which would do nothing since items cannot be folded.
    trvDrvo->setRootIsDecorated(false);
    // Lets eventFilter catch Up on the first list node.
    trvDrvo->installEventFilter(this);
    // The page follows the current item, so arrow keys and mouse clicks both switch pages.
    connect(trvDrvo, &QTreeWidget::currentItemChanged, this, [this] { trvDrvoClick(); });
    return trvDrvo;
}

QWidget *TfrmPostavke::buildFilesPage()
{
    auto *page = named(new QWidget(this), "pnlFiles");
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DialogOpenButton);
    // Makes one captioned row of a line edit and an open button, and hands both back so each
    // caller can keep them in its own members.
    auto row = [&](const char *fieldName, const QString &label, const char *buttonName, const QString &hint) {
        auto *field = named(new QLineEdit(page), fieldName);
        auto *button = named(new QPushButton(openIcon, QString(), page), buttonName);
        button->setToolTip(hint);
        auto *caption = new QLabel(label, page);
        caption->setBuddy(field);
        auto *line = new QHBoxLayout;
        line->addWidget(field, 1);
        line->addWidget(button);
        layout->addWidget(caption);
        layout->addLayout(line);
        return std::pair{field, button};
    };
    std::tie(ledTrainingFile, bitOpenTraining) =
        row("ledTrainingFile", QStringLiteral("Training file:"), "bitOpenTraining", QStringLiteral("Open training file"));
    std::tie(ledTemplateFile, bitOpenTemplate) = row("ledTemplateFile", QStringLiteral("HTML template file:"),
                                                     "bitOpenTemplate", QStringLiteral("Open template file"));
    std::tie(ledVjezbe, bitVjezbe) =
        row("ledVjezbe", QStringLiteral("Exercise list file:"), "bitVjezbe", QStringLiteral("Open exercise file"));
    layout->addStretch();
    connect(bitOpenTraining, &QPushButton::clicked, this, &TfrmPostavke::bitOpenTrainingClick);
    connect(bitOpenTemplate, &QPushButton::clicked, this, &TfrmPostavke::bitOpenTemplateClick);
    connect(bitVjezbe, &QPushButton::clicked, this, &TfrmPostavke::bitVjezbeClick);
    return page;
}

QWidget *TfrmPostavke::buildEditorPage()
{
    auto *page = named(new QWidget(this), "pnlEditor");
    auto *opening = new QGroupBox(QStringLiteral("Upon opening"), page);
    rdbKeepPrevious = named(new QRadioButton(QStringLiteral("Keep previous"), opening), "rdbKeepPrevious");
    rdbClearEditor = named(new QRadioButton(QStringLiteral("Clear editor"), opening), "rdbClearEditor");
    rdbRunWizard = named(new QRadioButton(QStringLiteral("Run wizard"), opening), "rdbRunWizard");
    m_opening = new QButtonGroup(this);
    auto *openingLayout = new QVBoxLayout(opening);
    for (QRadioButton *button : {rdbKeepPrevious, rdbClearEditor, rdbRunWizard}) {
        m_opening->addButton(button);
        openingLayout->addWidget(button);
    }

    auto *colors = new QGroupBox(QStringLiteral("Syntax colors"), page);
    clbKljucne = named(new ColorChooser(colors), "clbKljucne");
    clbStringovi = named(new ColorChooser(colors), "clbStringovi");
    clbFunkcije = named(new ColorChooser(colors), "clbFunkcije");
    auto *colorLayout = new QFormLayout(colors);
    colorLayout->addRow(QStringLiteral("Keywords:"), clbKljucne);
    colorLayout->addRow(QStringLiteral("Strings:"), clbStringovi);
    colorLayout->addRow(QStringLiteral("Built-in functions:"), clbFunkcije);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(opening);
    layout->addWidget(colors);
    layout->addStretch();
    return page;
}

bool TfrmPostavke::showModal()
{
    // True only when the dialog ends through OK; Cancel, Esc and closing the window give false.
    return exec() == QDialog::Accepted;
}

void TfrmPostavke::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimized dialog is restored;
    // only a show by the program reloads the values, so edits made before minimizing survive.
    if (!event->spontaneous()) {
        load();
        // A snapshot of the values as loaded, which reject uses to undo every edit.
        m_shown = shownState();
    }
}

void TfrmPostavke::reject()
{
    // Before the first showing there is no snapshot, and nothing is restored.
    if (m_shown)
        restore(*m_shown);
    QDialog::reject();
}

void TfrmPostavke::trvDrvoClick()
{
    QTreeWidgetItem *node = trvDrvo->currentItem();
    if (!node)
        return;
    // "Lists" has no page of its own: choosing it moves the selection to the first list, whose
    // change signal runs this method again and shows that page.
    if (node == m_listsNode) {
        trvDrvo->setCurrentItem(m_listNodes[0]); // shows the page through the change signal
        // A mouse click selects the clicked node after this change: select "Bodypart"
        // again once the click is done, so the highlight follows the page.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (QTreeWidgetItem *current = trvDrvo->currentItem())
                    trvDrvo->setCurrentItem(current);
            },
            Qt::QueuedConnection);
        return;
    }
    // All list pages share the "Lists" heading, while the Files and Script editor pages show the
    // text of their own node.
    lblImena->setText(node->parent() == m_listsNode ? ListsHeading : node->text(0));
    // Every page is hidden first, so exactly one page is visible after a node is chosen.
    pnlFiles->hide();
    pnlEditor->hide();
    for (SettingsListPage *page : m_lists)
        page->hide();
    if (node == m_filesNode)
        pnlFiles->show();
    else if (node == m_editorNode)
        pnlEditor->show();
    for (int n = 0; n < 4; ++n)
        if (node == m_listNodes[n])
            m_lists[n]->show();
}

bool TfrmPostavke::eventFilter(QObject *watched, QEvent *event)
{
    // Only the entry fields of the list pages carry this filter among line edits, so a focus
    // change in one of them re-decides which button Enter presses.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && qobject_cast<QLineEdit *>(watched))
        updateDefaultButton();
    // Up from "Bodypart" passes over "Lists", which would only send the user back down.
    if (watched == trvDrvo && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Up && static_cast<QKeyEvent *>(event)->modifiers() == 0
        && trvDrvo->currentItem() == m_listNodes[0]) {
        trvDrvo->setCurrentItem(m_filesNode);
        // Consuming the key keeps the tree from moving to "Lists" itself, which would send the
        // selection back down to the first list.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmPostavke::updateDefaultButton()
{
    // Enter in a "New entry:" field that holds text adds the entry; elsewhere it is OK.
    for (const SettingsListPage *page : m_lists) {
        // An empty slot is skipped, and bitOk is checked below, since textChanged can call this
        // before the dialog is fully built.
        if (page && page->entry()->hasFocus() && !page->entry()->text().isEmpty()) {
            // In a dialog only one push button is the default at a time, so setting Add clears
            // OK's default.
            page->addButton()->setDefault(true);
            return;
        }
    }
    if (bitOk)
        bitOk->setDefault(true);
}

void TfrmPostavke::addEntry(int list)
{
    // The page refuses an entry holding a comma, and this warning is shown instead.
    if (!m_lists[list]->addEntry())
        m_prompts.warning(QStringLiteral("An entry cannot contain a comma."));
}

void TfrmPostavke::deleteEntry(int list)
{
    m_lists[list]->deleteEntry();
}

void TfrmPostavke::chooseFile(QLineEdit *field, const QString &title, const QString &filter, const QString &extension,
                              bool mustExist)
{
    // The chooser opens at the field's current file, resolved by ProgramFolder::resolve.
    UserPrompts::FileDialog dialog{title, filter, extension, ProgramFolder::resolve(field->text()), mustExist, false};
    const QString chosen = m_prompts.openFileName(dialog);
    // An empty result, as from a cancelled chooser, leaves the field as it was.
    if (!chosen.isEmpty())
        field->setText(chosen);
}

void TfrmPostavke::bitOpenTrainingClick()
{
    // The training file need not exist yet, so the user can name a new one.
    chooseFile(ledTrainingFile, QStringLiteral("Open training file"), DataFilter, QStringLiteral("dat"), false);
}

void TfrmPostavke::bitOpenTemplateClick()
{
    // The template must already exist, unlike the two data files.
    chooseFile(ledTemplateFile, QStringLiteral("Open HTML template file"), QStringLiteral("HTML files (*.html)|*.html"),
               QStringLiteral("html"), true);
}

void TfrmPostavke::bitVjezbeClick()
{
    // The exercise list uses the same .dat filter as the training file and may likewise be given
    // as a new name.
    chooseFile(ledVjezbe, QStringLiteral("Open exercise file"), DataFilter, QStringLiteral("dat"), false);
}

