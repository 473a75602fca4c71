#pragma once

#include "store/TrainingFile.h"

#include <QString>

#include <optional>

// The main window's word after a save: the exercises of the saved workout whose best
// expected 1RM or heaviest weight now stands above that of every other workout of the
// file, whatever their dates, and above what the workout itself held before the save
// (before: the workout as it was stored; none for a new workout, which held nothing).
// An exercise no other workout did with a weight sets no record, and a value that only
// equals the best sets none. Empty when nothing was beaten.
//
// "New record: Bench press, expected 1RM 116.67 kg/lbs (100 × 5)"
// "New record: Bench press, heaviest weight 105.00 kg/lbs (105 × 3)"
// both at once: "New record: Bench press, expected 1RM 122.50 kg/lbs (105 × 3), heaviest
// weight 105.00 kg/lbs (105 × 3)"; several exercises are joined with "; ".
//
// One pass over the raw bytes of the file; raises IoError when the file fails.
QString NewRecordText(TrainingFile &file, int recordIndex, const std::optional<WorkoutRecord> &before);
