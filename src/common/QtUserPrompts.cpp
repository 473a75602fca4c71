/*
 * Carries out the UserPrompts interface with modal Qt dialogs: message boxes, a text input, open
 * and save file dialogs, the system beep and the desktop's opener. Every dialog is parented
 * through owner() and carries the program's title, and each call blocks until the user closes it.
 */
#include "common/QtUserPrompts.h"

#include <QPushButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace {
const QString kTitle = QStringLiteral("Fortavo");
}

QWidget *QtUserPrompts::owner() const
{
    // A prompt belongs to the window the user works in: parented to another, it would
    // raise that window over the one the user is looking at.
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return m_parent;
}

void QtUserPrompts::error(const QString &text)
{
    QMessageBox::critical(owner(), kTitle, text);
}

void QtUserPrompts::warning(const QString &text)
{
    QMessageBox::warning(owner(), kTitle, text);
}

void QtUserPrompts::information(const QString &text)
{
    QMessageBox::information(owner(), kTitle, text);
}

void QtUserPrompts::message(const QString &text)
{
    // A box with no icon and only an Ok button.
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok, owner());
    box.exec();
}

UserPrompts::Answer QtUserPrompts::confirm(const QString &text, bool withCancel)
{
    QMessageBox box(QMessageBox::Question, kTitle, text, QMessageBox::Yes | QMessageBox::No, owner());
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // A Yes/No question dismissed with Esc or its close box is not answered: a hidden
    // Cancel button takes those, so they never count as No.
    cancel->setVisible(withCancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Yes and No map to themselves; the Cancel button, Esc and the close box all end here as
    // Cancel.
    if (box.clickedButton() == box.button(QMessageBox::Yes))
        return Answer::Yes;
    if (box.clickedButton() == box.button(QMessageBox::No))
        return Answer::No;
    return Answer::Cancel;
}

bool QtUserPrompts::input(const QString &caption, const QString &prompt, QString &value)
{
    bool ok = false;
    // value is both the text shown at first and the result; it stays unchanged when the user
    // cancels.
    const QString answer = QInputDialog::getText(owner(), caption, prompt, QLineEdit::Normal, value, &ok);
    if (ok)
        value = answer;
    return ok;
}

QString qtFileFilter(const QString &filter)
{
    // The filter alternates description and pattern, so the descriptions sit at even indexes.
    // "Data (*.dat)|*.dat|All (*)|*" gives "Data (*.dat);;All (*)"; a trailing description without
    // a pattern is dropped.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts.at(i);
    return filters.join(QStringLiteral(";;"));
}

QString QtUserPrompts::openFileName(const FileDialog &d)
{
    QFileDialog dialog(owner(), d.title, d.initialPath, qtFileFilter(d.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // mustExist allows only an existing file; otherwise any name may be typed.
    dialog.setFileMode(d.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(d.defaultExtension);
    // Cancel or an empty selection gives an empty name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString QtUserPrompts::saveFileName(const FileDialog &d)
{
    QFileDialog dialog(owner(), d.title, d.initialPath, qtFileFilter(d.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(d.defaultExtension);
    // The save dialog asks before overwriting unless told not to.
    if (!d.askBeforeOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void QtUserPrompts::beep()
{
    QApplication::beep();
}

bool QtUserPrompts::openWithDesktop(const QString &pathOrUrl)
{
    // Text containing "://" is taken as a URL; anything else as a local path, so "/data/a.pdf"
    // becomes a file URL.
    const QUrl url = pathOrUrl.contains(QStringLiteral("://")) ? QUrl(pathOrUrl) : QUrl::fromLocalFile(pathOrUrl);
    return QDesktopServices::openUrl(url);
}
