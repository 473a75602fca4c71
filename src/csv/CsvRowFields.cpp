/*
 * Fits one row's fields to the header as byte views into the table and reads values from them.
 * Plain ASCII bytes take a fast path, and everything else, such as non-ASCII text, colons and
 * errors, goes to the text readers of CsvValues. fit repairs rows whose unquoted names held
 * commas.
 */
#include "csv/CsvRowFields.h"

#include <charconv>
#include <cmath>
#include <cstring>

using namespace CsvColumns;
using namespace CsvValues;

namespace CsvRows {
bool isAscii(QByteArrayView b)
{
    for (const char c : b)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// True means out is settled, with nullopt for a blank field. False (non-ASCII, negative,
// malformed, or over 64 bytes) defers to CsvValues::number, which also words the error.
bool quickNumber(QByteArrayView field, std::optional<double> &out)
{
    if (!isAscii(field))
        return false;
    const QByteArrayView t = field.trimmed();
    if (t.isEmpty()) {
        out = std::nullopt;
        return true;
    }
    // Whole numbers, the most common, read as integers: the same value, sooner.
    qint32 whole = 0;
    // "12" parses whole to 12.0, while "12.5" stops the integer parse and goes on below.
    if (const auto [stop, error] = std::from_chars(t.data(), t.data() + t.size(), whole);
        error == std::errc() && stop == t.data() + t.size()) {
        if (whole < 0)
            return false;
        out = double(whole);
        return true;
    }
    // A decimal comma reads as a point.
    char buffer[64];
    if (t.size() > qsizetype(sizeof buffer))
        return false;
    const char *digits = t.data();
    // "2,5" becomes "2.5"; "1,234.5" holds both marks, so the comma stays and the parse falls back
    // to CsvValues.
    if (t.contains(',') && !t.contains('.')) {
        for (qsizetype i = 0; i < t.size(); ++i)
            buffer[i] = t[i] == ',' ? '.' : t[i];
        digits = buffer;
    }
    double value = 0;
    const auto [stop, error] = std::from_chars(digits, digits + t.size(), value);
    if (error != std::errc() || stop != digits + t.size() || !std::isfinite(value) || value < 0)
        return false;
    out = value + 0.0; // "-0" is stored as 0
    return true;
}

RowReader::Fields::Fields(const RowReader &reader, const CsvTable::Row &row) : r(reader)
{
    const CsvTable &t = r.t;
    const qsizetype expected = r.h.fieldCount;
    m_views.reserve(row.count);
    for (int i = 0; i < row.count; ++i)
        m_views.append(t.field(row, i));
    if (row.count != expected)
        fit(row.count, expected);
}

// Non-ASCII fields are decoded first, so trimming also removes Unicode spaces.
bool RowReader::Fields::blank(Column c) const
{
    const QByteArrayView b = bytes(c);
    return isAscii(b) ? b.trimmed().isEmpty() : trimmed(c).isEmpty();
}

qsizetype RowReader::Fields::whichOf(Column c, std::initializer_list<QByteArrayView> words) const
{
    const QByteArrayView b = bytes(c);
    if (isAscii(b)) {
        const QByteArrayView t = b.trimmed();
        for (qsizetype i = 0; i < qsizetype(words.size()); ++i)
            if (const QByteArrayView w = words.begin()[i]; t.size() == w.size() && t.compare(w, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    const QString lower = trimmed(c).toLower();
    for (qsizetype i = 0; i < qsizetype(words.size()); ++i)
        if (lower == QLatin1StringView(words.begin()[i]))
            return i;
    return -1;
}

std::optional<double> RowReader::Fields::number(Column c, const char *what) const
{
    std::optional<double> value;
    if (quickNumber(bytes(c), value))
        return value;
    return CsvValues::number(text(c), what);
}

std::optional<double> RowReader::Fields::seconds(Column c, bool trim) const
{
    std::optional<double> value;
    // A field with a colon, such as "1:30", always goes to CsvValues::seconds.
    if (!bytes(c).contains(':') && quickNumber(bytes(c), value))
        return value;
    return CsvValues::seconds(trim ? trimmed(c) : text(c));
}

QStringView RowReader::Fields::execution(Column c) const
{
    switch (whichOf(c, {"warmup", "w", "dropset", "d"})) {
    case 0:
    case 1:
        return u"Warmup";
    case 2:
    case 3:
        return u"Drop set";
    default:
        return {};
    }
}

// The extra fields of a name with commas in an unquoted file joined back into the
// name; raises RowError when the fields do not fit the header.
void RowReader::Fields::fit(qsizetype count, qsizetype expected)
{
    // Take a header of 5 columns with the name second, and an unquoted row "Bench press, close
    // grip" that gives 6 fields. extra is 1, so fields 1 and 2 are joined and field 2 is removed.
    // The joined bytes live in the reader's m_joined, so the view outlives this call until a later
    // row rewrites them.
    if (count > expected && has(Exercise)) {
        const qsizetype at = r.h.index[Exercise];
        const qsizetype extra = count - expected;
        // The reader drops the spaces around unquoted fields: ", " is how names are written.
        QByteArray &joined = r.m_joined;
        joined.resize(0);
        for (qsizetype i = at; i <= at + extra; ++i) {
            if (i > at)
                joined.append(", ");
            joined.append(m_views[i]);
        }
        m_views[at] = joined;
        m_views.remove(at + 1, extra);
    }
    // Without a name column, empty fields after the last column change nothing.
    while (m_views.size() > expected && QString::fromUtf8(m_views.last()).trimmed().isEmpty())
        m_views.removeLast();
    // The message gives the row's own field count, before any joining or trimming.
    if (m_views.size() != expected)
        throw RowError{QStringLiteral("%1 fields where the header has %2").arg(count).arg(expected)};
}
}
