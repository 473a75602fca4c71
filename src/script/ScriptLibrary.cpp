/*
 * Provides the script's math, string and array library: each function reads its arguments through
 * ScriptArguments in the order it needs them and returns a number or a text. Three tables map a
 * name to a function for each object, findLibraryFunction picks the table by object name, and
 * ScriptCall splits a member's text into a name and its argument texts. Results computed in double
 * are narrowed by toSingle. Functions that make text longer call checkTextLength on the result's
 * length, counted in qint64, before building it.
 */
#include "script/ScriptLibrary.h"

#include "common/Errors.h"
#include "common/ValueConversions.h"
#include "script/ScriptInterpreter.h"
#include "script/ScriptText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using namespace ScriptArray;

int roundedWhole(float value)
{
    const double r = std::nearbyint(double(value));
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r);
}

namespace {
float single(double value)
{
    return ScriptInterpreter::toSingle(value);
}

// ---- math ----

float mathAbs(ScriptArguments &a)
{
    return std::fabs(a.number(0));
}

float mathMax(ScriptArguments &a)
{
    const float x = a.number(0);
    const float y = a.number(1);
    return x > y ? x : y;
}

float mathMin(ScriptArguments &a)
{
    const float x = a.number(0);
    const float y = a.number(1);
    return x < y ? x : y;
}

// The count of decimals is the second argument rounded to a whole number, then clamped to ±100.
float mathRound(ScriptArguments &a)
{
    const float x = a.number(0);
    // Beyond ±100 decimals the scale is already infinite or zero.
    const int n = std::clamp(roundedWhole(a.number(1)), -100, 100);
    return single(truncateToDecimals(n, x));
}

float mathTrunc(ScriptArguments &a)
{
    return std::trunc(a.number(0));
}

// The logarithm is to base 10; zero is reported as a division by zero and a negative number as an
// invalid operation.
float mathLog(ScriptArguments &a)
{
    const double x = a.number(0);
    if (x == 0)
        ScriptFault::divisionByZero();
    if (x < 0)
        ScriptFault::invalidOperation();
    return single(std::log10(x));
}

float mathSin(ScriptArguments &a)
{
    return single(std::sin(double(a.number(0))));
}

float mathCos(ScriptArguments &a)
{
    return single(std::cos(double(a.number(0))));
}

float mathTan(ScriptArguments &a)
{
    return single(std::tan(double(a.number(0))));
}

float mathSqrt(ScriptArguments &a)
{
    const double x = a.number(0);
    if (x < 0)
        ScriptFault::invalidOperation();
    return single(std::sqrt(x));
}

// ---- string ----

float stringLength(ScriptArguments &a)
{
    // The length counts UTF-16 code units, as QString::size does.
    return float(a.text(0).size());
}

float stringVal(ScriptArguments &a)
{
    return a.numberOfText(0);
}

QString stringNewline(ScriptArguments &)
{
    // The newline is CR LF.
    return QStringLiteral("\r\n");
}

QString stringConcat(ScriptArguments &a)
{
    const QString first = a.text(0);
    const QString second = a.text(1);
    ScriptInterpreter::checkTextLength(qint64(first.size()) + second.size());
    return first + second;
}

QString stringStr(ScriptArguments &a)
{
    return a.textOfText(0);
}

QString stringLowercase(ScriptArguments &a)
{
    return ScriptText::asciiLower(a.text(0));
}

QString stringUppercase(ScriptArguments &a)
{
    return ScriptText::asciiUpper(a.text(0));
}

// Positions start at 1, and a start below 1 is taken as 1; the count is cut at the text's end, so
// copy("abcdef", 3, 10) gives "cdef". A start past the end or a count of 0 or less gives empty
// text.
QString stringCopy(ScriptArguments &a)
{
    const QString t = a.text(0);
    const int i = std::max(a.whole(1), 1);
    const int n = a.whole(2);
    if (i > t.size() || n <= 0)
        return QString();
    return t.mid(i - 1, std::min<qsizetype>(n, t.size() - (i - 1)));
}

// The first argument goes into the second before the 1-based position, which is clamped to the
// text's end: insert("X", "abc", 2) gives "aXbc", and any position past the end appends.
QString stringInsert(ScriptArguments &a)
{
    const QString s = a.text(0);
    QString t = a.text(1);
    const int i = std::max(a.whole(2), 1);
    ScriptInterpreter::checkTextLength(qint64(s.size()) + t.size());
    return t.insert(std::min<qsizetype>(i - 1, t.size()), s);
}

// Unlike copy, a start outside the text or a count of 0 or less returns the text unchanged;
// delete("abcdef", 2, 3) gives "aef".
QString stringDelete(ScriptArguments &a)
{
    QString t = a.text(0);
    const int i = a.whole(1);
    const int n = a.whole(2);
    if (i < 1 || i > t.size() || n <= 0)
        return t;
    return t.remove(i - 1, std::min<qsizetype>(n, t.size() - (i - 1)));
}

// ---- array ----

float arraySize(ScriptArguments &a)
{
    return float(ArraySize(a.text(0)));
}

float arrayAt(ScriptArguments &a)
{
    const QString array = a.text(0);
    return ArrayElement(array, a.position(1));
}

float arrayFind(ScriptArguments &a)
{
    const QString array = a.text(0);
    return float(ArrayFind(array, a.text(1)));
}

// The value goes in front, joined by ":", so push("b:c", "a") gives "a:b:c"; the length check adds
// one for that colon.
QString arrayPush(ScriptArguments &a)
{
    const QString array = a.text(0);
    const QString value = a.text(1);
    ScriptInterpreter::checkTextLength(qint64(array.size()) + value.size() + 1);
    return value + QLatin1Char(':') + array;
}

QString arrayPop(ScriptArguments &a)
{
    return pop(a.text(0));
}

QString arrayInsert(ScriptArguments &a)
{
    const QString array = a.text(0);
    const QString value = a.text(1);
    const qint64 k = a.position(2);
    ScriptInterpreter::checkTextLength(qint64(array.size()) + value.size() + 1);
    return ArrayInsert(array, value, k);
}

QString arrayRemove(ScriptArguments &a)
{
    const QString array = a.text(0);
    return ArrayRemove(array, a.position(1));
}

QString arraySort(ScriptArguments &a)
{
    return ArraySort(a.text(0));
}

QString arrayReverse(ScriptArguments &a)
{
    return reverse(a.text(0));
}

// The element at position k is removed and the value is inserted at the same position, so the
// value takes that element's place.
QString arraySwitch(ScriptArguments &a)
{
    const QString array = a.text(0);
    const qint64 k = a.position(1);
    const QString value = a.text(2);
    ScriptInterpreter::checkTextLength(qint64(array.size()) + value.size() + 1);
    return ArrayInsert(ArrayRemove(array, k), value, k);
}

QString arrayExplode(ScriptArguments &a)
{
    const QString array = a.text(0);
    const QString separator = a.text(1);
    // The check bounds the result's length by the array's length plus, for each element, the
    // separator's length less one.
    ScriptInterpreter::checkTextLength(array.size() + qint64(ArraySize(array)) * (separator.size() - 1));
    return explode(array, separator);
}

// The name-to-function tables, built once.
constexpr LibraryFunction mathFunctions[] = {
    {"abs", mathAbs, nullptr},   {"max", mathMax, nullptr}, {"min", mathMin, nullptr},
    {"round", mathRound, nullptr}, {"trunc", mathTrunc, nullptr}, {"log", mathLog, nullptr},
    {"sin", mathSin, nullptr},   {"cos", mathCos, nullptr}, {"tan", mathTan, nullptr},
    {"sqrt", mathSqrt, nullptr},
};

// In each entry the second field is the numeric function and the third the text function; every
// entry sets exactly one of them. The same name, such as insert, can appear under two objects and
// is told apart by its object.
constexpr LibraryFunction stringFunctions[] = {
    {"length", stringLength, nullptr},       {"val", stringVal, nullptr},
    {"newline", nullptr, stringNewline},     {"concat", nullptr, stringConcat},
    {"str", nullptr, stringStr},             {"lowercase", nullptr, stringLowercase},
    {"uppercase", nullptr, stringUppercase}, {"copy", nullptr, stringCopy},
    {"insert", nullptr, stringInsert},       {"delete", nullptr, stringDelete},
};

constexpr LibraryFunction arrayFunctions[] = {
    {"size", arraySize, nullptr},      {"at", arrayAt, nullptr},         {"find", arrayFind, nullptr},
    {"push", nullptr, arrayPush},      {"pop", nullptr, arrayPop},       {"insert", nullptr, arrayInsert},
    {"remove", nullptr, arrayRemove},  {"sort", nullptr, arraySort},     {"reverse", nullptr, arrayReverse},
    {"switch", nullptr, arraySwitch},  {"explode", nullptr, arrayExplode},
};

// The search is linear and matches the name exactly, case included; an unknown name gives nullptr.
template<size_t N>
const LibraryFunction *findIn(const LibraryFunction (&table)[N], const QString &name)
{
    for (const LibraryFunction &f : table)
        if (name == QLatin1String(f.name))
            return &f;
    return nullptr;
}
}

// ---- the objects ----

const LibraryFunction *findLibraryFunction(const QString &object, const QString &name)
{
    // The object name must match exactly; any other object gives nullptr.
    if (object == QLatin1String("math"))
        return findIn(mathFunctions, name);
    if (object == QLatin1String("string"))
        return findIn(stringFunctions, name);
    if (object == QLatin1String("array"))
        return findIn(arrayFunctions, name);
    return nullptr;
}

// ---- calls ----

ScriptCall::ScriptCall(const QString &member)
{
    // The name is the text before the first "(", so "copy(x,1,2)" gives "copy", and the argument
    // text comes from the text after it through ScriptText::withoutLast. Without "(" the whole
    // member is the name and hasArguments is false.
    const qsizetype paren = member.indexOf(QLatin1Char('('));
    hasArguments = paren >= 0;
    name = hasArguments ? member.left(paren) : member;
    if (hasArguments)
        arguments = ScriptText::withoutLast(member.mid(paren + 1));
}

void ScriptCall::splitTwoWay(QString &first, QString &second) const
{
    // The split is at the first comma: "a,b,c" gives "a" and "b,c". Without a comma the whole text
    // is the first part and the second is empty.
    const qsizetype comma = arguments.indexOf(QLatin1Char(','));
    first = comma < 0 ? arguments : arguments.left(comma);
    second = comma < 0 ? QString() : arguments.mid(comma + 1);
}

void ScriptCall::splitThreeWay(QString &first, QString &second, QString &third) const
{
    QString rest;
    splitTwoWay(first, rest);
    // The third part takes everything after the second comma, so "a,b,c,d" gives "a", "b" and
    // "c,d".
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    second = comma < 0 ? rest : rest.left(comma);
    third = comma < 0 ? QString() : rest.mid(comma + 1);
}
