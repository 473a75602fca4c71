/*
 * Checks ChartScale against fixed expectations in three areas: the ticks and bounds of a value
 * axis built from a low and a high value, the text of one tick under a comma decimal separator,
 * and the days and labels of the ticks on a date axis. Each check is data-driven with one row per
 * case, and the date rows are built from calendar dates through day().
 */
#include "chart/ChartScale.h"
#include "common/DayCount.h"
#include "support/TestEnvironment.h"

#include <QTest>

using Ticks = QList<double>;

namespace {
// Turns a calendar date into the integer day number that ChartScale::dateAxis takes, going through
// DayCount and converting to int, the type of the date rows' columns.
int day(int y, int m, int d)
{
    return int(DayCount::fromDate(QDate(y, m, d)));
}
}

class TestChartScale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinRegionalSettings(); }

    void valueTicks_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<Ticks>("ticks");
        QTest::newRow("0-97") << 0.0 << 97.0 << Ticks{0, 20, 40, 60, 80, 100};
        QTest::newRow("far above zero") << 80.0 << 123.0 << Ticks{80, 90, 100, 110, 120, 130};
        // A low value that is small beside the span pulls the axis down to zero, so 1200..3660
        // gives ticks 0 to 4000 in steps of 1000, while 80..123 in the row above keeps its own
        // start at 80.
        QTest::newRow("near zero starts at 0") << 1200.0 << 3660.0 << Ticks{0, 1000, 2000, 3000, 4000};
        QTest::newRow("fractions") << 0.5 << 0.9 << Ticks{0.5, 0.6, 0.7, 0.8, 0.9};
        QTest::newRow("negative") << -30.0 << 45.0 << Ticks{-40, -20, 0, 20, 40, 60};
        // Equal low and high values still need a span: 112.5 alone yields 0 to 150, and 0 to 0
        // falls back to 0 to 1 in steps of 0.2.
        QTest::newRow("one value") << 112.5 << 112.5 << Ticks{0, 50, 100, 150};
        QTest::newRow("nothing") << 0.0 << 0.0 << Ticks{0, 0.2, 0.4, 0.6, 0.8, 1};
    }
    void valueTicks()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(Ticks, ticks);
        const ChartScale::ValueAxis axis = ChartScale::valueAxis(low, high);
        // Steps such as 0.1 and 0.2 are not exact in binary, so each tick is matched within 1e-9
        // instead of with QCOMPARE, and the failure message shows the tick actually produced.
        QCOMPARE(axis.ticks.size(), ticks.size());
        for (qsizetype i = 0; i < ticks.size(); ++i)
            QVERIFY2(qAbs(axis.ticks.at(i) - ticks.at(i)) < 1e-9, qPrintable(QString::number(axis.ticks.at(i))));
        // The axis bounds must be exactly the outermost ticks.
        QCOMPARE(axis.min, ticks.first());
        QCOMPARE(axis.max, ticks.last());
    }

    void tickTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2000.0 << 1000.0 << "2000";
        // 0.6000000000000001 is what 3 × 0.2 gives in double arithmetic; the text keeps only as
        // many decimals as the step has, which is one here.
        QTest::newRow("tenths") << 0.6000000000000001 << 0.2 << "0,6";
        QTest::newRow("hundredths") << 0.05 << 0.05 << "0,05";
        // A tiny negative residue must print as zero without a minus sign, still at the step's one
        // decimal.
        QTest::newRow("no minus zero") << -1e-17 << 0.1 << "0,0";
    }
    void tickTexts()
    {
        QFETCH(double, value);
        QFETCH(double, step);
        RegionalSettings comma;
        comma.decimalSeparator = QLatin1Char(',');
        // The comma is set only around the call, and the default is restored before QTEST, because
        // a failing QTEST returns from the slot and would otherwise leave the comma in force for
        // the tests that follow.
        RegionalSettings::setCurrent(comma);
        const QString text = ChartScale::tickText(value, step);
        RegionalSettings::setCurrent(RegionalSettings());
        QTEST(text, "text");
    }

    void dateTicks_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QStringList>("labels");
        // Three months get one tick on the first of each month inside the range, labelled with
        // month and year; 10 January itself gets no tick.
        QTest::newRow("3 months: months") << day(2024, 1, 10) << day(2024, 4, 10)
                                          << QList<int>{day(2024, 2, 1), day(2024, 3, 1), day(2024, 4, 1)}
                                          << QStringList{"Feb 2024", "Mar 2024", "Apr 2024"};
        // Five weeks get weekly ticks on Mondays: 1 March 2024 is a Friday, so the first tick is 4
        // March, labelled day.month.year.
        QTest::newRow("5 weeks: Mondays")
            << day(2024, 3, 1) << day(2024, 4, 5)
            << QList<int>{day(2024, 3, 4), day(2024, 3, 11), day(2024, 3, 18), day(2024, 3, 25), day(2024, 4, 1)}
            << QStringList{"4.3.2024", "11.3.2024", "18.3.2024", "25.3.2024", "1.4.2024"};
        QTest::newRow("7 years: years") << day(2019, 3, 15) << day(2026, 6, 1)
                                        << QList<int>{day(2020, 1, 1), day(2021, 1, 1), day(2022, 1, 1), day(2023, 1, 1),
                                                      day(2024, 1, 1), day(2025, 1, 1), day(2026, 1, 1)}
                                        << QStringList{"2020", "2021", "2022", "2023", "2024", "2025", "2026"};
        // A range that starts on 1 January has its tick there.
        QTest::newRow("from 1 January: years") << day(2019, 1, 1) << day(2026, 6, 1)
                                               << QList<int>{day(2019, 1, 1), day(2020, 1, 1), day(2021, 1, 1),
                                                             day(2022, 1, 1), day(2023, 1, 1), day(2024, 1, 1),
                                                             day(2025, 1, 1), day(2026, 1, 1)}
                                               << QStringList{"2019", "2020", "2021", "2022", "2023", "2024", "2025", "2026"};
        // Over twenty years only the years divisible by five are marked, so 2001..2021 gives 2005
        // to 2020.
        QTest::newRow("20 years: every 5") << day(2001, 6, 1) << day(2021, 6, 1)
                                           << QList<int>{day(2005, 1, 1), day(2010, 1, 1), day(2015, 1, 1),
                                                         day(2020, 1, 1)}
                                           << QStringList{"2005", "2010", "2015", "2020"};
        // A single day is widened to the Sunday-to-Saturday week that holds it, here 3 to 9 March
        // 2024, with every day ticked.
        QTest::newRow("one day: a week around it")
            << day(2024, 3, 6) << day(2024, 3, 6)
            << QList<int>{day(2024, 3, 3), day(2024, 3, 4), day(2024, 3, 5), day(2024, 3, 6), day(2024, 3, 7),
                          day(2024, 3, 8), day(2024, 3, 9)}
            << QStringList{"3.3.2024", "4.3.2024", "5.3.2024", "6.3.2024", "7.3.2024", "8.3.2024", "9.3.2024"};
    }
    void dateTicks()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        const ChartScale::DateAxis axis = ChartScale::dateAxis(first, last);
        QList<int> days;
        QStringList labels;
        for (const ChartScale::DateTick &t : axis.ticks) {
            days << t.day;
            labels << t.label;
        }
        QTEST(days, "days");
        QTEST(labels, "labels");
        // The axis may reach past the data but must cover both ends of it.
        QVERIFY(axis.firstDay <= first && axis.lastDay >= last);
    }
};

QTEST_GUILESS_MAIN(TestChartScale)
#include "tst_chartscale.moc"
