// The script wizard window.
#include "editor/Wizard.h"

#include "common/CommandGuard.h"
#include "common/UserPrompts.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Builds one wizard page: a margin-free vertical layout with a word-wrapped introduction label at
// the top. The page's layout is handed back through the reference, so the caller can add fields
// below the label.
QWidget *createPage(const char *name, const QString &text, QWidget *parent, QVBoxLayout *&layout)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(text, page);
    label->setWordWrap(true);
    layout->addWidget(label);
    return page;
}

// Adds a caption and a line edit under it to the page's layout. The caption is the edit's buddy,
// which ties the label to the field.
QLineEdit *labelledEdit(const char *name, const QString &label, QWidget *page, QVBoxLayout *layout)
{
    auto *edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(name));
    auto *caption = new QLabel(label, page);
    caption->setBuddy(edit);
    layout->addWidget(caption);
    layout->addWidget(edit);
    return edit;
}
}

// All three pages live in one vertical layout, and showPage keeps only one of them visible.
// FormShow at the end puts the widgets into their first-page state before the wizard is first
// shown.
TfrmWizard::TfrmWizard(UserPrompts &prompts, QWidget *parent) : QDialog(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmWizard"));
    setWindowTitle(QStringLiteral("Fortavo script wizard"));
    setModal(true);

    // Each createPage call repoints this variable at the new page's layout, so later additions go
    // to the page created last.
    QVBoxLayout *layout = nullptr;
    pnlFileName = createPage("pnlFileName",
                             QStringLiteral("Welcome to the Fortavo Script Wizard! Using this tool, you can easily "
                                            "create rudimentary code for a new script! "),
                             this, layout);
    ledFileName = labelledEdit("ledFileName", QStringLiteral("First, write the name of your script (also used as file name):"),
                               pnlFileName, layout);
    // The stretch keeps the name field at the top of its page.
    layout->addStretch();

    pnlInclude = createPage("pnlInclude", QStringLiteral("New, select files to include in your script:"), this, layout);
    lstInclude = new QListWidget(pnlInclude);
    lstInclude->setObjectName(QStringLiteral("lstInclude"));
    bitAdd = new QPushButton(QStringLiteral("&Add"), pnlInclude);
    bitAdd->setObjectName(QStringLiteral("bitAdd"));
    bitAdd->setToolTip(QStringLiteral("Add file to include"));
    bitDelete = new QPushButton(QStringLiteral("&Delete"), pnlInclude);
    bitDelete->setObjectName(QStringLiteral("bitDelete"));
    bitDelete->setToolTip(QStringLiteral("Delete selected item"));
    // The list gets stretch factor 1, so it takes the width beside the column of Add and Delete
    // buttons.
    auto *listRow = new QHBoxLayout;
    listRow->addWidget(lstInclude, 1);
    auto *listButtons = new QVBoxLayout;
    listButtons->addWidget(bitAdd);
    listButtons->addWidget(bitDelete);
    listButtons->addStretch();
    listRow->addLayout(listButtons);
    layout->addLayout(listRow);

    pnlVarijable = createPage("pnlVarijable",
                              QStringLiteral("It's time to name some variables for your script. Write them down and "
                                             "separate with commas (,)."),
                              this, layout);
    ledVars = labelledEdit("ledVars", QStringLiteral("Number variables:"), pnlVarijable, layout);
    ledStrs = labelledEdit("ledStrs", QStringLiteral("String variables:"), pnlVarijable, layout);
    layout->addStretch();

    btnBack = new QPushButton(QStringLiteral("< Back"), this);
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnNext = new QPushButton(QStringLiteral("Next >"), this);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Only Next answers Enter, whichever button has the focus (Esc stays with Cancel).
    for (QPushButton *button : {bitAdd, bitDelete, btnBack, btnCancel})
        button->setAutoDefault(false);

    // The leading stretch pushes Back, Next and Cancel to the right.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnBack);
    buttons->addWidget(btnNext);
    buttons->addWidget(btnCancel);
    auto *main = new QVBoxLayout(this);
    main->addWidget(pnlFileName);
    main->addWidget(pnlInclude);
    main->addWidget(pnlVarijable);
    main->addLayout(buttons);

    // Next is enabled only while the name is not empty. The name field is visible only on page 1,
    // so this gate matters only there. After a Back to page 1, Next keeps whatever state the
    // current name gives it.
    connect(ledFileName, &QLineEdit::textChanged, this, [this](const QString &text) { btnNext->setEnabled(!text.isEmpty()); });
    connect(btnNext, &QPushButton::clicked, this, &TfrmWizard::btnNextClick);
    connect(btnBack, &QPushButton::clicked, this, &TfrmWizard::btnBackClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Add runs inside runGuarded with the wizard's prompts. Delete is connected directly.
    connect(bitAdd, &QPushButton::clicked, this, [this] { runGuarded(m_prompts, [this] { bitAddClick(); }); });
    connect(bitDelete, &QPushButton::clicked, this, &TfrmWizard::bitDeleteClick);
    resize(480, 300);
    // Reset in the constructor as well as in showEvent.
    FormShow();
}

// The check is stored only for the length of this exec and cleared afterwards, so a later exec
// that does not go through ask finishes with no check. The answers are read after exec returns.
// The fields still hold them at that point, because the reset happens only on the next showing.
std::optional<WizardAnswers> TfrmWizard::ask(const FinishCheck &mayFinish)
{
    m_mayFinish = mayFinish;
    const int result = exec();
    m_mayFinish = {};
    // Cancel, Esc or closing the window gives Rejected, and then no answers come back.
    if (result != QDialog::Accepted)
        return std::nullopt;
    return answers();
}

// The includes come in list order, as the absolute paths that Add stored. The variable fields are
// returned as typed, commas included, and are not split here.
WizardAnswers TfrmWizard::answers() const
{
    WizardAnswers a;
    a.name = ledFileName->text();
    for (int i = 0; i < lstInclude->count(); ++i)
        a.includes.append(lstInclude->item(i)->text());
    a.numberVariables = ledVars->text();
    a.stringVariables = ledStrs->text();
    return a;
}

void TfrmWizard::showEvent(QShowEvent *event)
{
    // Only a program-made show, such as the one exec makes, resets the wizard. A spontaneous show,
    // for example one that comes from the window system, keeps what the user entered.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmWizard::FormShow()
{
    // Next is disabled explicitly after clearing the name. When the name is already empty, clear()
    // changes nothing and emits no textChanged, so the connected lambda would not switch Next off.
    showPage(1);
    btnNext->setText(QStringLiteral("Next >"));
    btnBack->setEnabled(false);
    ledFileName->clear();
    btnNext->setEnabled(false);
    lstInclude->clear();
    // The Add dialog of a fresh showing starts with no file remembered from the previous one.
    m_includeFileName.clear();
    ledVars->clear();
    ledStrs->clear();
    ledFileName->setFocus();
}

void TfrmWizard::showPage(int page)
{
    pnlFileName->setVisible(page == 1);
    pnlInclude->setVisible(page == 2);
    pnlVarijable->setVisible(page == 3);
    // The page's own field takes the focus, so it never falls on a button by chance.
    (page == 1 ? static_cast<QWidget *>(ledFileName) : page == 2 ? static_cast<QWidget *>(lstInclude) : ledVars)->setFocus();
}

// isVisibleTo(this) works while the dialog itself is hidden, as it is when the constructor calls
// FormShow. Page 3 is tested first and page 2 next, and 1 is the fallback.
int TfrmWizard::page() const
{
    return pnlVarijable->isVisibleTo(this) ? 3 : pnlInclude->isVisibleTo(this) ? 2 : 1;
}

// Next from page 1 goes to page 2, and from page 2 it goes to page 3 and becomes Finish. On page 3
// the wizard accepts when there is no check or when the check returns true. When the check returns
// false, the wizard stays on page 3 and nothing is cleared.
void TfrmWizard::btnNextClick()
{
    btnBack->setEnabled(true);
    switch (page()) {
    case 1: showPage(2); break;
    case 2:
        showPage(3);
        btnNext->setText(QStringLiteral("Finish"));
        break;
    default:
        if (!m_mayFinish || m_mayFinish(answers()))
            accept();
        break;
    }
}

// Back from page 3 goes to page 2. Back from page 2 goes to page 1 and disables Back there. In
// every case Next shows "Next >" again.
void TfrmWizard::btnBackClick()
{
    const int current = page();
    if (current == 3)
        showPage(2);
    else if (current == 2) {
        showPage(1);
        btnBack->setEnabled(false);
    }
    btnNext->setText(QStringLiteral("Next >"));
}

// The dialog starts at the file chosen last and accepts only existing files. An empty result means
// the user cancelled, and then nothing is added. A file chosen twice appears twice, because there
// is no duplicate check.
void TfrmWizard::bitAddClick()
{
    UserPrompts::FileDialog dialog{QStringLiteral("Include file"), QStringLiteral("Fortavo scripts (*.fvs)|*.fvs"),
                                   QStringLiteral("fvs"), m_includeFileName};
    dialog.mustExist = true;
    const QString chosen = m_prompts.openFileName(dialog);
    if (chosen.isEmpty())
        return;
    m_includeFileName = chosen;
    lstInclude->addItem(QFileInfo(chosen).absoluteFilePath());
}

void TfrmWizard::bitDeleteClick()
{
    const int row = lstInclude->currentRow();
    // Only the current row is removed, and only when that row exists and its item is selected.
    // takeItem gives the item back to the caller, so delete frees it.
    if (row >= 0 && lstInclude->currentItem() && lstInclude->currentItem()->isSelected())
        delete lstInclude->takeItem(row);
}
