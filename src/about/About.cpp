// The about window.
#include "about/About.h"

#include "about/LicenseText.h"
#include "common/CommandGuard.h"
#include "common/ObjectNames.h"
#include "common/UserPrompts.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Only builds the controls and sets the title and icon; the licence text is loaded later by
// startUp, so a window that is built but never started up shows an empty licence box.
TfrmAbout::TfrmAbout(UserPrompts &prompts, QWidget *parent) : QDialog(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Fortavo"));
    setWindowIcon(logo());
    buildControls();
    resize(620, 460);
}

TfrmAbout::~TfrmAbout() = default;

// The same resource icon serves as the window icon and, drawn at 80 by 80, as the logo in the head
// of the window.
QIcon TfrmAbout::logo()
{
    return QIcon(QStringLiteral(":/about/logo.svg"));
}

void TfrmAbout::buildControls()
{
    imgLogo = named(new QLabel(this), "imgLogo");
    imgLogo->setPixmap(logo().pixmap(QSize(80, 80)));
    lblNaslov = named(new QLabel(QStringLiteral("Fortavo"), this), "lblNaslov");
    QFont title = lblNaslov->font();
    title.setPointSize(30);
    title.setBold(true);
    lblNaslov->setFont(title);
    lblVerzija = named(new QLabel(QStringLiteral("v.0.9 beta"), this), "lblVerzija");
    lblWeb = named(new QLabel(QStringLiteral("Visit the Fortavo website!"), this), "lblWeb");
    // The filter sends a left-button release on this label to eventFilter, which runs lblWebClick.
    // updateLink runs here while no website action is set yet, so the label starts as plain text.
    lblWeb->installEventFilter(this);
    updateLink();

    memLicenca = named(new QPlainTextEdit(this), "memLicenca");
    memLicenca->setReadOnly(true);
    memLicenca->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memLicenca->setTabChangesFocus(true);
    memLicenca->setLineWrapMode(QPlainTextEdit::NoWrap); // the licence keeps its own lines

    bitOk = named(new QPushButton(QStringLiteral("OK"), this), "bitOk");
    bitOk->setDefault(true);
    connect(bitOk, &QPushButton::clicked, this, &QDialog::accept);

    auto *texts = new QVBoxLayout;
    texts->addWidget(lblNaslov);
    texts->addWidget(lblVerzija);
    texts->addWidget(lblWeb);
    texts->addStretch();
    auto *head = new QHBoxLayout;
    head->addWidget(imgLogo, 0, Qt::AlignTop);
    head->addSpacing(12);
    head->addLayout(texts, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bitOk);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(memLicenca, 1);
    layout->addLayout(buttons);
}

void TfrmAbout::startUp()
{
    // LicenseText::read gives no value when the text cannot be read; the user then gets the
    // missing-licence message and the licence box stays empty.
    runGuarded(m_prompts, [this] {
        const std::optional<QString> text = LicenseText::read(LicenseText::path());
        if (text)
            memLicenca->setPlainText(*text);
        else
            m_prompts.error(LicenseText::missingMessage());
    });
}

void TfrmAbout::setWebsiteAction(QAction *action)
{
    // The previous action's changed signal must no longer restyle the label. Because m_website is
    // a QPointer, an action deleted elsewhere reads as null here and is skipped. Passing null
    // leaves the label as plain text.
    if (m_website)
        disconnect(m_website, nullptr, this, nullptr);
    m_website = action;
    if (action)
        connect(action, &QAction::changed, this, &TfrmAbout::updateLink);
    updateLink();
}

bool TfrmAbout::linkActive() const
{
    // Both conditions are needed: a set but disabled action turns the label back into plain text.
    return m_website && m_website->isEnabled();
}

void TfrmAbout::updateLink()
{
    // Without an address the label is plain text: no link colour, no hand pointer.
    QFont font = lblWeb->font();
    // Underline, colour and cursor all follow linkActive, and they are worked out again on every
    // changed signal of the action, so enabling or disabling the command restyles the label.
    font.setUnderline(linkActive());
    lblWeb->setFont(font);
    if (linkActive()) {
        lblWeb->setStyleSheet(QStringLiteral("QLabel { color: blue; }"));
        lblWeb->setCursor(Qt::PointingHandCursor);
    } else {
        lblWeb->setStyleSheet(QString());
        lblWeb->unsetCursor();
    }
}

void TfrmAbout::lblWebClick()
{
    // Checked again at click time, so a click on the plain-text label does nothing.
    if (linkActive())
        m_website->trigger();
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release on lblWeb is consumed (true is returned). Every other event,
    // including other buttons, goes on to QDialog.
    if (watched == lblWeb && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        lblWebClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
