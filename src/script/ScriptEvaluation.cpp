// Evaluation: numbers, texts, conditions and members from their analysed form.

#include "script/ScriptInterpreter.h"

#include "common/Errors.h"
#include "script/ScriptCode.h"
#include "script/ScriptLibrary.h"
#include "script/ScriptText.h"

#include <cmath>

using namespace ScriptText;
using namespace ScriptCode;

// Constant and Variable operands give their stored value and a Member asks numericMember;
// operandValue reads the first two inline and comes here for the rest. A Failure raises the fault
// kept from analysis only now that its value is needed: a ConversionError when the operand's
// number did not read, otherwise a ScriptError, both with the kept message.
float ScriptInterpreter::evaluate(const Operand &o)
{
    switch (o.kind) {
    case Operand::Constant:
        return o.value;
    case Operand::Variable:
        return m_numbers[o.slot].value;
    case Operand::Member:
        return numericMember(*o.member);
    case Operand::Failure:
        break;
    }
    if (o.conversionFailure)
        throw ConversionError(o.text);
    throw ScriptError(o.text);
}

namespace {
// x to the power y: an integral exponent by repeated squaring, any other through
// the logarithm.
float power(double x, double y)
{
    // An integral exponent within the int range goes by repeated squaring over the exponent's
    // bits; for y = 5 (binary 101) the result picks up x and then x⁴, giving x⁵. The base is not
    // squared again after the last bit, since no later bit uses it.
    if (y == std::trunc(y) && std::fabs(y) <= 2147483647.0) {
        auto n = static_cast<unsigned long long>(std::fabs(y));
        double result = 1;
        double base = x;
        while (n) {
            if (n & 1)
                result *= base;
            n >>= 1;
            if (n)
                base *= base;
        }
        // A negative exponent inverts the product, so 2^-2 gives 1/4; a product of zero (0^-2, or
        // an underflow) is reported as a division by zero.
        if (y < 0) {
            if (result == 0)
                ScriptFault::divisionByZero();
            result = 1 / result;
        }
        return ScriptInterpreter::toSingle(result);
    }
    // Any other exponent goes through exp(y·ln x), so 4^0.5 gives 2; a zero base gives 0, and a
    // negative base has no real result and is reported as an invalid operation.
    if (x == 0)
        return 0;
    if (x < 0)
        ScriptFault::invalidOperation();
    return ScriptInterpreter::toSingle(std::exp(y * std::log(x)));
}
}

// Both operands are evaluated left before right and combined in double, and toSingle narrows the
// result. A comparison operator left in a numeric expression is an error. Any operator other than
// +, -, * and / is taken as a power.
float ScriptInterpreter::evaluate(const NumberExpression &e)
{
    if (e.op == 0)
        return evaluate(e.left);
    if (isComparison(QLatin1Char(e.op)))
        throw ScriptError(QStringLiteral("The comparison operator %1 cannot stand in a numeric expression")
                              .arg(QLatin1Char(e.op)));
    const double l = evaluate(e.left);
    const double r = evaluate(e.right);
    switch (e.op) {
    case '+':
        return toSingle(l + r);
    case '-':
        return toSingle(l - r);
    case '*':
        return toSingle(l * r);
    case '/':
        // 0/0 is reported as an invalid operation; any other number over zero is reported as a
        // division by zero.
        if (r == 0) {
            if (l == 0)
                ScriptFault::invalidOperation();
            ScriptFault::divisionByZero();
        }
        return toSingle(l / r);
    default:
        return power(l, r);
    }
}

QString ScriptInterpreter::evaluate(const TextExpression &e)
{
    switch (e.kind) {
    case TextExpression::Literal:
        return e.text;
    case TextExpression::TextVariable:
        // A text variable without a slot reads as empty text.
        return e.slot < 0 ? QString() : m_texts[e.slot].value;
    case TextExpression::Number:
        return FormatNumber(evaluate(e.number));
    case TextExpression::Member:
        return textMember(*e.member);
    case TextExpression::Missing:
        break;
    }
    // A Missing expression raises its fault only when its value is needed.
    throw ScriptError(missingOperandText());
}

QString ScriptInterpreter::evaluate(const TextSide &side)
{
    switch (side.kind) {
    case TextSide::Literal:
        return side.text;
    case TextSide::TextVariable:
        return side.slot < 0 ? QString() : m_texts[side.slot].value;
    case TextSide::Member:
        break;
    }
    return textMember(*side.member);
}

// Text sides are compared by code units and numbers by their float order, and holdsFor turns the
// sign into the result. A NaN on either side is neither less nor greater, so its order is 0 and
// Equal holds.
bool ScriptInterpreter::evaluate(const Condition &c)
{
    if (c.missingComparison)
        throw ScriptError(QStringLiteral("The condition has no comparison operator"));
    int order = 0;
    if (c.isText) {
        const QString left = evaluate(c.leftText);
        order = compareCodeUnits(left, evaluate(c.rightText));
    } else {
        const float left = evaluate(c.left);
        const float right = evaluate(c.right);
        order = left < right ? -1 : (left > right ? 1 : 0);
    }
    return c.holdsFor(order);
}

// Each text entry point analyses its text anew on every call and then evaluates that analysis.
float ScriptInterpreter::EvaluateNumber(const QString &expression)
{
    return evaluate(analyzeNumber(expression));
}

float ScriptInterpreter::EvaluateOperand(const QString &operand)
{
    return evaluate(analyzeOperand(operand));
}

QString ScriptInterpreter::EvaluateText(const QString &operand)
{
    return evaluate(analyzeText(operand));
}

bool ScriptInterpreter::EvaluateCondition(const QString &condition)
{
    return evaluate(analyzeCondition(condition));
}

// The depth is checked before the caller's DepthGuard raises it, so at most MaxNesting member
// evaluations are open at once.
void ScriptInterpreter::enterMember()
{
    // A text can name a function whose argument is that text again (string_str($a)
    // with $a holding "string_str($a)"): such nesting ends the run, not the stack.
    if (m_depth >= MaxNesting)
        throw ScriptError(QStringLiteral("Functions are nested more than %1 levels deep").arg(MaxNesting));
}

float ScriptInterpreter::NumericMember(const QString &member)
{
    return numericMember(*analyzeMember(member, true));
}

QString ScriptInterpreter::TextMember(const QString &member)
{
    return textMember(*analyzeMember(member, false));
}

// A library member gets a ScriptArguments over the bound member, which reads its arguments when
// the function asks for them. A host member passes the text after "_" to its object. An unbound
// member gives 0.
float ScriptInterpreter::numericMember(Member &m)
{
    enterMember();
    DepthGuard guard(m_depth);
    switch (m.kind) {
    case Member::Library: {
        ScriptArguments arguments(*this, m);
        return m.function->numeric(arguments);
    }
    case Member::Host:
        return m.object->numericMember(*this, m.rest);
    case Member::NeedsArguments:
        throw ScriptError(QStringLiteral("The function math_%1 needs an argument list").arg(quoted(m.rest)));
    case Member::Nothing:
        break;
    }
    return 0;
}

// Unlike numericMember, a member that needs arguments raises no error here: it gives empty text,
// as an unbound member does.
QString ScriptInterpreter::textMember(Member &m)
{
    enterMember();
    DepthGuard guard(m_depth);
    switch (m.kind) {
    case Member::Library: {
        ScriptArguments arguments(*this, m);
        return m.function->text(arguments);
    }
    case Member::Host:
        return m.object->textMember(*this, m.rest);
    case Member::NeedsArguments:
    case Member::Nothing:
        break;
    }
    return QString();
}
