/*
 * Builds the workout editing controls and moves data between them and a WorkoutRecord. One part is
 * a group of fields for date, start time, duration, body part, training type and comment; the
 * other is two grids, one for cardio entries and one for exercise entries. createInformationGroup
 * and createGrids set the widget pointers that show(), fillGrids, read() and clear() use, so they
 * must run first. show() copies a record into the controls, read() builds one back and clear()
 * resets them for a new workout. Dates and times go through DayCount, the duration through the
 * masked text, and grid rows through RowTexts, numbered from 1.
 */
#include "editing/WorkoutInfoControls.h"

#include "common/DayCount.h"
#include "common/Errors.h"
#include "common/RegionalSettings.h"
#include "common/ValueConversions.h"
#include "editing/WorkoutGrid.h"
#include "store/RowTexts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QTimeEdit>

// The input mask uses '_' as its blank character, so empty positions show as underscores; maskText
// turns them back into spaces before conversion.
QLineEdit *createMaskEdit(const QString &objectName, const QString &mask, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setInputMask(mask + QStringLiteral(";_"));
    return edit;
}

// displayText keeps the mask's literal separators and shows unfilled positions as '_'. With mask
// 00:00 and only "1" typed, the display is "1_:__" and this returns "1 :  ".
QString maskText(const QLineEdit *edit)
{
    QString text = edit->displayText();
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    return text;
}

// Creates the fields that show(), read() and clear() work on, so it must run before them. The
// returned group owns the widgets through Qt parenting.
QGroupBox *WorkoutInfoControls::createInformationGroup(const QString &title, QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    auto *grid = new QGridLayout(group);
    const RegionalSettings &regional = RegionalSettings::current();

    dtpDatum = new QDateEdit(group);
    dtpDatum->setObjectName(QStringLiteral("dtpDatum"));
    dtpDatum->setCalendarPopup(true);
    // Date and time use the current regional formats for both display and typed input.
    dtpDatum->setDisplayFormat(regional.dateFormat);
    dtpVrijeme = new QTimeEdit(group);
    dtpVrijeme->setObjectName(QStringLiteral("dtpVrijeme"));
    dtpVrijeme->setDisplayFormat(regional.timeFormat);
    mskTrajanjeTrening = createMaskEdit(QStringLiteral("mskTrajanjeTrening"), QStringLiteral("00:00"), group);
    cmbDioTijela = new QComboBox(group);
    cmbDioTijela->setObjectName(QStringLiteral("cmbDioTijela"));
    cmbTipTreninga = new QComboBox(group);
    cmbTipTreninga->setObjectName(QStringLiteral("cmbTipTreninga"));
    // The comment holds at most WorkoutRecord::CommentCapacity characters. Tab moves focus instead
    // of inserting a tab, so the keyboard can leave the field.
    memKomentar = new LimitedTextEdit(WorkoutRecord::CommentCapacity, group);
    memKomentar->setObjectName(QStringLiteral("memKomentar"));
    memKomentar->setTabChangesFocus(true);
    memKomentar->setFixedHeight(48);

    // Three columns of fields on two rows, the comment across them: the group stays low,
    // so the window fits a laptop's screen.
    const auto addField = [&](int row, int column, const QString &label, QWidget *field) {
        auto *caption = new QLabel(label, group);
        caption->setBuddy(field);
        // Each logical column takes two grid columns, caption then field. Logical column 2 puts
        // its caption in grid column 4 and its field in grid column 5.
        grid->addWidget(caption, row, column * 2);
        grid->addWidget(field, row, column * 2 + 1);
    };
    addField(0, 0, QStringLiteral("Date:"), dtpDatum);
    addField(0, 1, QStringLiteral("Start time:"), dtpVrijeme);
    addField(0, 2, QStringLiteral("Duration:"), mskTrajanjeTrening);
    addField(1, 0, QStringLiteral("Bodypart trained"), cmbDioTijela);
    addField(1, 1, QStringLiteral("Type of training:"), cmbTipTreninga);
    auto *commentLabel = new QLabel(QStringLiteral("Comment:"), group);
    commentLabel->setBuddy(memKomentar);
    grid->addWidget(commentLabel, 2, 0, Qt::AlignTop);
    // The comment starts at grid column 1 and spans five columns, 1 to 5, under all three field
    // columns.
    grid->addWidget(memKomentar, 2, 1, 1, 5);
    // Only the field columns stretch, so extra width goes to the inputs and the captions keep
    // their natural width.
    for (int column : {1, 3, 5})
        grid->setColumnStretch(column, 1);
    return group;
}

void WorkoutInfoControls::createGrids(QWidget *parent)
{
    // The grids hold only cell texts; fillGrids and read() convert entries to and from cells
    // through RowTexts.
    stgKardio = new WorkoutGrid(RowTexts::cardioHeaders(), parent);
    stgKardio->setObjectName(QStringLiteral("stgKardio"));
    stgVjezbe = new WorkoutGrid(RowTexts::exerciseHeaders(), parent);
    stgVjezbe->setObjectName(QStringLiteral("stgVjezbe"));
    // Five exercise rows show even at the window's smallest height.
    stgVjezbe->setMinimumRows(5);
}

void WorkoutInfoControls::show(const WorkoutRecord &record)
{
    // A date that DayCount cannot turn into a valid QDate leaves the date editor at its previous
    // value.
    const QDate day = DayCount::toDate(record.Date);
    if (day.isValid())
        dtpDatum->setDate(day);
    dtpVrijeme->setTime(DayCount::toTime(record.StartTime));
    mskTrajanjeTrening->setText(DurationToMaskText(record.Duration));
    int bodypart = -1;
    // Searches from the last item down to item 1 and takes the highest matching index. Item 0 is
    // checked only below, and only when nothing else matched.
    for (int i = cmbDioTijela->count() - 1; i >= 1 && bodypart < 0; --i)
        if (cmbDioTijela->itemText(i) == record.Bodypart)
            bodypart = i;
    // A workout with no body part chosen shows the empty first item; keeping the body
    // part of the workout shown before would store it with this one at the next save.
    if (bodypart < 0 && cmbDioTijela->count() > 0 && cmbDioTijela->itemText(0) == record.Bodypart)
        bodypart = 0;
    if (bodypart >= 0)
        cmbDioTijela->setCurrentIndex(bodypart);
    // A type index at or past the end of the list clears the selection to -1. read() then stores
    // its typeBeyondList argument instead of an index.
    cmbTipTreninga->setCurrentIndex(record.TrainingType < cmbTipTreninga->count() ? record.TrainingType : -1);
    memKomentar->setPlainText(record.Comment);
    fillGrids(record);
}

// Rebuilds both grids from scratch. Each row is numbered entryCount()+1 when it is appended, so
// the first entry gets 1 and the second gets 2.
void WorkoutInfoControls::fillGrids(const WorkoutRecord &record)
{
    stgKardio->clearEntries();
    for (const CardioEntry &entry : record.Cardio)
        stgKardio->appendEntry(RowTexts::cardioCells(entry, stgKardio->entryCount() + 1));
    stgVjezbe->clearEntries();
    for (const ExerciseEntry &entry : record.Exercises)
        stgVjezbe->appendEntry(RowTexts::exerciseCells(entry, stgVjezbe->entryCount() + 1));
}

// typeBeyondList is stored when no training type is selected. show() leaves the list in that state
// for a type past its end, so a caller that passes that type back keeps it through a show and read
// round trip.
WorkoutRecord WorkoutInfoControls::read(quint8 typeBeyondList) const
{
    WorkoutRecord r;
    r.Date = DayCount::fromDateTime(dtpDatum->date(), dtpDatum->time());
    r.StartTime = DayCount::fromTime(dtpVrijeme->time());
    r.Duration = DurationFromMaskText(maskText(mskTrajanjeTrening));
    r.Bodypart = cmbDioTijela->currentText();
    const int type = cmbTipTreninga->currentIndex();
    // A selected index is clamped to fit quint8: index 300 would be stored as 255.
    r.TrainingType = type >= 0 ? quint8(qMin(type, 255)) : typeBeyondList;
    r.Comment = memKomentar->toPlainText();
    // Rows are read from 1 to entryCount(), the same numbering that fillGrids appends with.
    for (int row = 1; row <= stgKardio->entryCount(); ++row)
        r.Cardio.append(RowTexts::readCardio(stgKardio->cells(row)));
    for (int row = 1; row <= stgVjezbe->entryCount(); ++row)
        r.Exercises.append(RowTexts::readExercise(stgVjezbe->cells(row)));
    // The row limit is checked only after all rows are read. Going past it throws ConversionError,
    // and no record is returned.
    if (r.Cardio.size() > WorkoutRecord::MaxRows || r.Exercises.size() > WorkoutRecord::MaxRows)
        throw ConversionError(QStringLiteral("A workout holds at most %1 cardio rows and %1 exercise rows.")
                                  .arg(WorkoutRecord::MaxRows));
    return r;
}

void WorkoutInfoControls::clear()
{
    // Resets the controls for a new workout: today's date, midnight, zero duration, the first item
    // of each list (or none when a list is empty), an empty comment and empty grids.
    dtpDatum->setDate(QDate::currentDate());
    dtpVrijeme->setTime(QTime(0, 0));
    mskTrajanjeTrening->setText(QStringLiteral("00:00"));
    cmbDioTijela->setCurrentIndex(cmbDioTijela->count() > 0 ? 0 : -1);
    cmbTipTreninga->setCurrentIndex(cmbTipTreninga->count() > 0 ? 0 : -1);
    memKomentar->clear();
    stgKardio->clearEntries();
    stgVjezbe->clearEntries();
}

// Returns every item of the combo box in order, item 0 included.
QStringList comboItems(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}
