#pragma once

#include "store/TrainingFile.h"

class QWidget;

// The busy dialog of long operations (deleting, undoing, importing): a progress
// callback that shows a window-modal dialog under the label once an
// operation takes a while; the dialog closes when done reaches total.
ProgressCallback busyDialog(QWidget *parent, const QString &label);
