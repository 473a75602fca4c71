// The converter window, for training files of the older record layout.
#include "converter/Converter.h"

#include "common/ObjectNames.h"
#include "common/ProgramFolder.h"
#include "common/UserPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Explanation = QStringLiteral(
    "Every version of Fortavo brings new enchancements to the Workout database format, so training files used with "
    "previous version often aren't compatible with the latter one. Use this tool to convert your old training file "
    "to a new version!");
}

// These two strings are the only items of the two combo boxes, and convertsOldToNew compares the
// current texts with them.
const QString TfrmConverter::OldVersion = QStringLiteral("Fortavo 1.5");
const QString TfrmConverter::NewVersion = QStringLiteral("Fortavo 2.0");

TfrmConverter::TfrmConverter(UserPrompts &prompts, QWidget *parent) : QDialog(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmConverter"));
    setWindowTitle(QStringLiteral("Version converter"));
    buildControls();
    resize(440, 270);
}

TfrmConverter::~TfrmConverter() = default;

void TfrmConverter::buildControls()
{
    // The explanation sits in a read-only box of fixed height above the fields.
    memObjasnjenje = named(new QPlainTextEdit(Explanation, this), "memObjasnjenje");
    memObjasnjenje->setReadOnly(true);
    memObjasnjenje->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // An explanation only: Tab and Enter go to the fields.
    memObjasnjenje->setFocusPolicy(Qt::NoFocus);
    memObjasnjenje->setFixedHeight(80);

    ledStara = named(new QLineEdit(this), "ledStara");
    bitStara = named(new QPushButton(QStringLiteral("..."), this), "bitStara");
    bitStara->setToolTip(QStringLiteral("Select old file"));
    bitStara->setFixedWidth(36);
    connect(bitStara, &QPushButton::clicked, this, &TfrmConverter::bitStaraClick);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(ledStara, 1);
    fileRow->addWidget(bitStara);
    auto *fileLabel = new QLabel(QStringLiteral("Old training file:"), this);
    fileLabel->setBuddy(ledStara);

    chbBackup = named(new QCheckBox(QStringLiteral("Create a backup file"), this), "chbBackup");
    // A backup is asked for unless the user clears the box.
    chbBackup->setChecked(true);

    // Each combo box holds a single item, so its current text is always that item; with the two
    // texts different, the same-versions check in bitConvertClick does not trigger.
    cmbStara = named(new QComboBox(this), "cmbStara");
    cmbStara->addItem(OldVersion);
    cmbNova = named(new QComboBox(this), "cmbNova");
    cmbNova->addItem(NewVersion);
    auto *versions = new QFormLayout;
    versions->addRow(QStringLiteral("Old version:"), cmbStara);
    versions->addRow(QStringLiteral("New version:"), cmbNova);

    bitConvert = named(new QPushButton(QStringLiteral("Convert"), this), "bitConvert");
    // As the dialog's default button, Convert also runs when Enter is pressed in the file field.
    bitConvert->setDefault(true);
    connect(bitConvert, &QPushButton::clicked, this, &TfrmConverter::bitConvertClick);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(bitConvert);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(memObjasnjenje);
    layout->addWidget(fileLabel);
    layout->addLayout(fileRow);
    layout->addWidget(chbBackup);
    layout->addLayout(versions);
    layout->addStretch();
    layout->addLayout(buttonRow);

    // The chain runs from the file field to Convert; the explanation box has no place in it since
    // it takes no focus.
    setTabOrder(ledStara, bitStara);
    setTabOrder(bitStara, chbBackup);
    setTabOrder(chbBackup, cmbStara);
    setTabOrder(cmbStara, cmbNova);
    setTabOrder(cmbNova, bitConvert);
}

bool TfrmConverter::showModal()
{
    // Focus goes to the file field before exec so that typing starts there.
    ledStara->setFocus();
    // Accepted comes only from the accept() in bitConvertClick, after both checks pass; Esc and
    // the close box reject.
    return exec() == QDialog::Accepted;
}

QString TfrmConverter::oldFileName() const
{
    return ledStara->text();
}

bool TfrmConverter::keepBackup() const
{
    return chbBackup->isChecked();
}

QString TfrmConverter::oldVersion() const
{
    return cmbStara->currentText();
}

QString TfrmConverter::newVersion() const
{
    return cmbNova->currentText();
}

bool TfrmConverter::convertsOldToNew() const
{
    // Compares the chosen texts with the constants rather than the combo indexes.
    return oldVersion() == OldVersion && newVersion() == NewVersion;
}

void TfrmConverter::bitStaraClick()
{
    UserPrompts::FileDialog dialog;
    dialog.title = QStringLiteral("Open the old training file");
    dialog.filter = QStringLiteral("Data files (*.dat)|*.dat");
    dialog.defaultExtension = QStringLiteral("dat");
    // Starts in the program folder while the field is empty, otherwise at the typed or earlier
    // chosen path.
    dialog.initialPath = ledStara->text().isEmpty() ? ProgramFolder::path() : ledStara->text();
    dialog.mustExist = true;
    // An empty result, as from a cancelled dialog, leaves the field unchanged.
    const QString chosen = m_prompts.openFileName(dialog);
    if (!chosen.isEmpty())
        ledStara->setText(QFileInfo(chosen).absoluteFilePath());
}

void TfrmConverter::bitConvertClick()
{
    const QString path = ledStara->text();
    // An empty field and a path that is not a regular file, such as a folder or a missing file,
    // both get this message and focus the field again.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        m_prompts.error(QStringLiteral("You did not select a file!"));
        ledStara->setFocus();
        return;
    }
    // The versions are checked only after the file passes, so a missing file is reported first.
    if (cmbStara->currentText() == cmbNova->currentText()) {
        m_prompts.error(QStringLiteral("The file versions you selected are the same, so no conversion can be done!"));
        cmbStara->setFocus();
        return;
    }
    // Closes the window with Accepted; the caller then reads the file name, backup choice and
    // versions through the getters.
    accept();
}
