/*
 * Converts exercise catalogue entries to and from fixed 323-byte records, and reads and writes the
 * whole exercise list through RecordFile. readAll fetches count() records in a single read and
 * decodes each one at its offset. save encodes every entry in list order into one block and hands
 * that block to replace.
 */
#include "exercises/ExerciseFile.h"

#include "common/ProgramFolder.h"
#include "store/WorkoutRecord.h"

QByteArray CatalogExercise::encode() const
{
    // The buffer starts zero-filled, so every byte that no field writes stays zero.
    QByteArray bytes(Size, '\0');
    char *p = bytes.data();
    writeStoredString(p + ExerciseLayout::Name, Name, NameCapacity);
    writeStoredString(p + ExerciseLayout::Bodypart, Bodypart, BodypartCapacity);
    writeStoredString(p + ExerciseLayout::Description, Description, DescriptionCapacity);
    return bytes;
}

CatalogExercise CatalogExercise::decode(const char *bytes)
{
    CatalogExercise e;
    e.Name = readStoredString(bytes + ExerciseLayout::Name, NameCapacity);
    e.Bodypart = readStoredString(bytes + ExerciseLayout::Bodypart, BodypartCapacity);
    e.Description = readStoredString(bytes + ExerciseLayout::Description, DescriptionCapacity);
    return e;
}

ExerciseFile::ExerciseFile()
    : RecordFile(CatalogExercise::Size, {QStringLiteral("file"), QStringLiteral("No exercise file is open."),
                                         QStringLiteral("The exercise list was changed outside Fortavo."),
                                         QStringLiteral("the exercise list is open read-only")})
{
}

QString ExerciseFile::resolveName(const QString &configured)
{
    // A blank or whitespace-only name falls back to DefaultName. A non-blank name is passed on as
    // given, without trimming.
    const QString name = configured.trimmed().isEmpty() ? DefaultName : configured;
    return ProgramFolder::resolve(name);
}

QList<CatalogExercise> ExerciseFile::readAll()
{
    const int n = count();
    // The size is computed in qint64 to avoid int overflow. For n = 3 this reads 969 bytes, and
    // record i starts at i * 323.
    const QByteArray data = read(0, qint64(n) * CatalogExercise::Size);
    QList<CatalogExercise> exercises;
    exercises.reserve(n);
    for (int i = 0; i < n; ++i)
        exercises.append(CatalogExercise::decode(data.constData() + qint64(i) * CatalogExercise::Size));
    return exercises;
}

void ExerciseFile::save(const QList<CatalogExercise> &exercises)
{
    // An unopened file is rejected before any encoding is done.
    requireOpen();
    QByteArray content;
    content.reserve(exercises.size() * CatalogExercise::Size);
    for (const CatalogExercise &e : exercises)
        content += e.encode();
    replace(content);
}
