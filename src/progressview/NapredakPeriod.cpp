// The Progress window's period page: the volume of each week, month or year by body
// part, with the number of workouts or the training time as a line.
#include "progressview/Napredak.h"

#include "common/DayCount.h"
#include "common/ObjectNames.h"
#include "common/ValueConversions.h"
#include "progressview/ChartView.h"
#include "progressview/NapredakParts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

using namespace NapredakParts;

namespace {
// The colours of the body parts' bars, in turn.
const QList<QColor> BarColors = {QColor(0x4e, 0x79, 0xa7), QColor(0xf2, 0x8e, 0x2b), QColor(0x59, 0xa1, 0x4f),
                                 QColor(0xe1, 0x57, 0x59), QColor(0x76, 0xb7, 0xb2), QColor(0xed, 0xc9, 0x48),
                                 QColor(0xb0, 0x7a, 0xa1), QColor(0xff, 0x9d, 0xa7), QColor(0x9c, 0x75, 0x5f),
                                 QColor(0xba, 0xb0, 0xac)};

// "1:30" from minutes.
QString hoursText(qint64 minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
}

QWidget *TfrmNapredak::buildPeriodPage()
{
    auto *page = new QWidget(this);
    cmbRasponPerioda = rangeChoice(page, "cmbRasponPerioda");
    rbtBrojTreninga = named(new QRadioButton(QStringLiteral("Number of workouts"), page), "rbtBrojTreninga");
    rbtTrajanje = named(new QRadioButton(QStringLiteral("Training time"), page), "rbtTrajanje");
    rbtBrojTreninga->setChecked(true);
    grfPeriod = named(new ChartView(page), "grfPeriod");

    auto *choices = new QHBoxLayout;
    choices->addWidget(new QLabel(QStringLiteral("Volume by body part, with the line of:"), page));
    for (QRadioButton *button : {rbtBrojTreninga, rbtTrajanje}) {
        choices->addWidget(button);
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                showPeriodChart();
        });
    }
    choices->addStretch();
    choices->addWidget(new QLabel(QStringLiteral("Range:"), page));
    choices->addWidget(cmbRasponPerioda);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(choices);
    layout->addWidget(grfPeriod, 1);
    connect(cmbRasponPerioda, &QComboBox::currentIndexChanged, this, [this] { showPeriodChart(); });
    return page;
}

void TfrmNapredak::showPeriodChart()
{
    // Weeks up to a year, months or years over longer spans, so the bars stay readable.
    // A period without workouts between two with workouts is a period of nothing: the
    // line drops to zero there instead of bridging a break.
    const int from = firstDay(cmbRasponPerioda);
    const int first = m_data.days.isEmpty() ? 0 : std::max(from, m_data.days.first().firstDay);
    const int last = m_data.days.isEmpty() ? 0 : std::max(first, m_data.days.last().firstDay);
    // A chosen range ends today; all of the training ends with its last workout.
    m_periodLength = from == INT_MIN ? periodLengthFor(first, last)
                                     : periodLengthFor(from, std::max(last, int(DayCount::fromDate(m_today))));
    m_shownWeeks = periodsBetween(m_data.days, from, INT_MAX, m_periodLength);
    const bool time = rbtTrajanje->isChecked();
    Chart::Spec spec;
    spec.yTitle = QStringLiteral("Volume (kg/lbs)");
    spec.y2Title = time ? QStringLiteral("Hours") : QStringLiteral("Workouts");
    spec.bars.width = m_periodLength == PeriodLength::Week ? 7 : m_periodLength == PeriodLength::Month ? 30 : 365;
    for (const PeriodTotals &period : std::as_const(m_shownWeeks))
        spec.bars.x << period.firstDay;
    // One stack per body part that has volume in the range.
    for (qsizetype b = 0; b < m_data.bodyparts.size(); ++b) {
        Chart::BarStack stack;
        bool any = false;
        for (const PeriodTotals &period : std::as_const(m_shownWeeks)) {
            const double value = b < period.volumeByBodypart.size() ? period.volumeByBodypart.at(b) : 0.0;
            any = any || value > 0;
            stack.values << value;
        }
        if (!any)
            continue;
        stack.name = bodypartName(b);
        stack.color = BarColors.at(spec.bars.stacks.size() % BarColors.size());
        spec.bars.stacks << stack;
    }
    Chart::LineSeries line;
    line.name = time ? rbtTrajanje->text() : rbtBrojTreninga->text();
    line.color = Qt::black;
    line.secondAxis = true;
    for (const PeriodTotals &period : std::as_const(m_shownWeeks))
        line.points << QPointF(period.firstDay + spec.bars.width / 2,
                               time ? period.minutes / 60.0 : period.workouts);
    spec.lines << line;
    grfPeriod->setEmptyText(QStringLiteral("No workout in this range."));
    // A bar tells its period and its totals by body part; the line's point its value.
    grfPeriod->setChart(spec, [this, time](int series, int i) {
        const PeriodTotals &period = m_shownWeeks.at(i);
        QStringList lines{periodName(period.firstDay)};
        if (series < 0) {
            for (qsizetype b = 0; b < period.volumeByBodypart.size(); ++b)
                if (period.volumeByBodypart.at(b) > 0)
                    lines << QStringLiteral("%1: %2").arg(bodypartName(b), FixedTwoDecimals(period.volumeByBodypart.at(b)));
            lines << QStringLiteral("Volume: %1").arg(FixedTwoDecimals(period.volume()));
        } else if (time) {
            lines << QStringLiteral("Training time: %1").arg(hoursText(period.minutes));
        } else {
            lines << QStringLiteral("Workouts: %1").arg(period.workouts);
        }
        return lines.join(QLatin1Char('\n'));
    });
}

QString TfrmNapredak::bodypartName(qsizetype index) const
{
    const QString &name = m_data.bodyparts.at(index);
    return name.isEmpty() ? QStringLiteral("No body part") : name;
}

QString TfrmNapredak::periodName(int firstDay) const
{
    const QDate date = DayCount::toDate(firstDay);
    switch (m_periodLength) {
    case PeriodLength::Week:
        return QStringLiteral("Week of %1").arg(dateText(firstDay));
    case PeriodLength::Month:
        return QLocale::c().standaloneMonthName(date.month()) + QLatin1Char(' ') + QString::number(date.year());
    case PeriodLength::Year:
        break;
    }
    return QString::number(date.year());
}
