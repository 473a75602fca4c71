/*
 * Wraps a shared window-modal QProgressDialog, which has no cancel button and appears only after
 * 400 ms, in a callback; each call resets the range, sets the value and handles pending non-input
 * events.
 */
#include "app/BusyDialog.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <memory>

ProgressCallback busyDialog(QWidget *parent, const QString &label)
{
    auto dialog = std::make_shared<QProgressDialog>(label, QString(), 0, 100, parent);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(400);
    dialog->setAutoClose(true);
    return [dialog](qint64 done, qint64 total) {
        // A total of 0 becomes a maximum of 1, and done is capped at total: for example, done 7 of
        // total 5 shows 5 of 5, which autoClose treats as finished.
        dialog->setMaximum(int(qMax<qint64>(total, 1)));
        dialog->setValue(int(qMin(done, total)));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}
