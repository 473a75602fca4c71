#pragma once

#include "common/ObjectNames.h"
#include "common/RegionalSettings.h"
#include "progress/ProgressData.h"

#include <QComboBox>

// What the Progress window's pages share.
namespace NapredakParts {
// The range choice's items, in the order of ProgressRange.
inline QComboBox *rangeChoice(QWidget *parent, const char *name)
{
    auto *box = named(new QComboBox(parent), name);
    box->addItems({QStringLiteral("Last 3 months"), QStringLiteral("Last year"), QStringLiteral("All")});
    box->setCurrentIndex(int(ProgressRange::All));
    return box;
}

inline QString dateText(int day)
{
    return RegionalSettings::current().dayCountDateText(day);
}
}
