#pragma once

#include "common/DayCount.h"
#include "store/WorkoutRecord.h"

#include <QStringList>

// Workouts as lines that a test compares whole: start, comment and rows, joined by " | ".
namespace WorkoutLines {
struct Shape {
    QString timeFormat = QStringLiteral("HH:mm");
    bool duration = false; // the workout's duration after its start
};

inline QString line(const WorkoutRecord &w, const Shape &shape)
{
    QStringList parts{DayCount::toDate(w.Date).toString(Qt::ISODate) + u' '
                      + DayCount::toTime(w.StartTime).toString(shape.timeFormat)};
    if (shape.duration)
        parts << QString::number(double(w.Duration));
    parts << w.Comment;
    for (const ExerciseEntry &e : w.Exercises)
        parts << QStringLiteral("%1 %2x%3 at %4 %5").arg(e.Name).arg(e.Sets).arg(e.Reps).arg(double(e.Weight)).arg(e.ExecutionType).trimmed();
    for (const CardioEntry &c : w.Cardio)
        parts << QStringLiteral("cardio %1 %2 h %3 m").arg(c.CardioType).arg(double(c.Duration)).arg(c.Distance);
    return parts.join(QStringLiteral(" | "));
}

inline QStringList lines(const QList<WorkoutRecord> &records, const Shape &shape)
{
    QStringList out;
    for (const WorkoutRecord &w : records)
        out << line(w, shape);
    return out;
}
}
