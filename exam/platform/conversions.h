#pragma once

#include <QString>

namespace platform {

// The value of the text's leading decimal number (blanks before it are skipped); 0 when the
// text has none, so an empty mark counts 0.
double textToNumber(QStringView text);

// Decimal digits with a minus sign where negative and no leading blank: 0 gives "0".
QString integerToText(long long value);

// No leading blank for values of 0 or more. A whole number gives its digits alone, however
// large; a fraction gives fifteen significant digits, and from 10^15 on, where those would keep
// no fractional digit, the shortest digits that read back as it.
QString doubleToText(double value);

} // namespace platform
