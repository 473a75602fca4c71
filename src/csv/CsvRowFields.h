#pragma once

#include "csv/CsvRows.h"

#include <QVarLengthArray>

#include <cstring>

#include <initializer_list>

// The fields of one CSV row fitted to the header, and the values read from them:
// bytes for numbers and words, text only for the columns that hold text. Used by the
// row reader (CsvRowAssembly.cpp) while it puts a row together.
namespace CsvRows {
bool isAscii(QByteArrayView b);

// A number read straight from the field's bytes when it is plain ASCII and valid;
// false leaves every other case (and every error with its message) to
// CsvValues::number().
bool quickNumber(QByteArrayView field, std::optional<double> &out);

class RowReader::Fields {
public:
    // Raises RowError when the row's fields do not fit the header.
    Fields(const RowReader &reader, const CsvTable::Row &row);

    bool has(CsvColumns::Column c) const { return r.h.has(c); }
    QByteArrayView bytes(CsvColumns::Column c) const { return has(c) ? m_views[r.h.index[c]] : QByteArrayView(); }

    // The field as text; empty when the column is absent.
    const QString &text(CsvColumns::Column c) const { return memo(c).text; }
    // The same without the spaces around it.
    const QString &trimmed(CsvColumns::Column c) const { return memo(c).trimmed; }
    // The field's bytes and texts, kept from the row above while its bytes are the same.
    const Memo &memo(CsvColumns::Column c) const;

    // The field is empty or spaces.
    bool blank(CsvColumns::Column c) const;

    // Which of the words (lower case ASCII) the field is, trimmed and in lower case:
    // its index, or -1. The field is trimmed once for all the words.
    qsizetype whichOf(CsvColumns::Column c, std::initializer_list<QByteArrayView> words) const;
    bool is(CsvColumns::Column c, QByteArrayView word) const { return whichOf(c, {word}) == 0; }

    // Raises RowError naming what when the field holds no number.
    std::optional<double> number(CsvColumns::Column c, const char *what) const;
    // Seconds; trim: its text in a report without the spaces around it.
    std::optional<double> seconds(CsvColumns::Column c, bool trim) const;
    // The execution a set type or set order names: warm-up and drop sets; failure sets
    // ("F") are working sets.
    QStringView execution(CsvColumns::Column c) const;

private:
    void fit(qsizetype count, qsizetype expected);

    const RowReader &r;
    QVarLengthArray<QByteArrayView, 32> m_views;
};

template <typename Value>
template <typename Read>
const Value &RowReader::Cache<Value>::get(const Memo &memo, Read read)
{
    if (memo.stamp == lastStamp)
        return last;
    auto it = values.constFind(memo.text);
    if (it == values.constEnd())
        it = values.insert(memo.text, read(memo.text));
    lastStamp = memo.stamp;
    last = *it;
    return last;
}

inline const RowReader::Memo &RowReader::Fields::memo(CsvColumns::Column c) const
{
    Memo &m = r.m_texts[c];
    const QByteArrayView b = bytes(c);
    if (m.stamp != 0 && (!has(c) || QByteArrayView(m.bytes) == b))
        return m;
    m.bytes.resize(b.size());
    if (!b.isEmpty())
        std::memcpy(m.bytes.data(), b.data(), size_t(b.size()));
    m.text = has(c) ? QString::fromUtf8(b) : QString();
    m.trimmed = m.text.trimmed();
    m.stamp = ++r.m_stamps;
    return m;
}
}
