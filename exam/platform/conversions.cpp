#include "exam/platform/conversions.h"

#include <cmath>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    // ASCII digits only: an Arabic-Indic digit ends the number.
    return c >= u'0' && c <= u'9';
}

} // namespace

double textToNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;

    // Collect the longest prefix of the form [sign] digits [. digits] [e|E [sign] digits].
    QString number;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        number += text[i++];
    const auto digitsFrom = [&](qsizetype &at) {
        qsizetype count = 0;
        while (at < text.size() && isDigit(text[at])) {
            number += text[at++];
            ++count;
        }
        return count;
    };
    qsizetype mantissaDigits = digitsFrom(i);
    if (i < text.size() && text[i] == u'.') {
        number += u'.';
        ++i;
        mantissaDigits += digitsFrom(i);
    }
    // "5." and ".5" both have a digit and pass; a lone sign or point reads as 0.
    if (mantissaDigits == 0)
        return 0.0;
    // The exponent is taken on trial with its own index: "12e+x" makes number "12e+", finds no
    // digit after it and falls back to "12".
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype at = i + 1;
        QString exponent = u"e"_s;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            exponent += text[at++];
        const QString mantissa = number;
        number += exponent;
        if (digitsFrom(at) == 0)
            number = mantissa;
    }
    // The C locale: the program's own locale must not change what a mark reads as.
    return QLocale::c().toDouble(number);
}

QString integerToText(long long value)
{
    return QString::number(value);
}

QString doubleToText(double value)
{
    // A fraction shows fifteen significant digits. From 10^15 on those hold no fractional digit
    // and take exponent form, so a number that large is written out in full, as a whole number
    // always is: the shortest digits that read back as the value, never through an integer type
    // that it could overflow.
    if (std::isfinite(value) && (value == std::trunc(value) || std::fabs(value) >= 1e15))
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    return QString::number(value, 'g', 15);
}

} // namespace platform
