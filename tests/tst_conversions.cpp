/*
 * Checks the conversions between text and numbers against tables of literal values. For each
 * function with a table, Qt Test calls the slot ending in _data first, then runs the slot of the
 * same name once per row, which fetches the cells by column name and compares one result. The
 * locale check has no table, because it changes the process-wide default locale around a single
 * call.
 */
#include "exam/platform/conversions.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

class TestConversions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addRow("empty") << QString() << 0.0;
        QTest::addRow("zero") << u"0"_s << 0.0;
        QTest::addRow("one") << u"1"_s << 1.0;
        QTest::addRow("leading blank") << u" 7"_s << 7.0;
        // Reading stops at the first character that can't continue the number, so 12 is kept and
        // "abc" dropped.
        QTest::addRow("trailing letters") << u"12abc"_s << 12.0;
        QTest::addRow("thirty") << u"30"_s << 30.0;
        QTest::addRow("no digits") << u"abc"_s << 0.0;
        QTest::addRow("negative") << u"-4"_s << -4.0;
        QTest::addRow("decimal point") << u"2.5x"_s << 2.5;
        QTest::addRow("bare point") << u"."_s << 0.0;
        QTest::addRow("exponent") << u"1e2"_s << 100.0;
        // An "e" with no digits after it isn't an exponent: the result falls back to the 3 before
        // it.
        QTest::addRow("exponent without digits") << u"3e"_s << 3.0;
        QTest::addRow("arabic letters") << u"صفر"_s << 0.0;
    }
    void textToNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(platform::textToNumber(text), value);
    }

    void textToNumberIgnoresLocale()
    {
        // A default-constructed QLocale holds the current default, so this copy can put it back.
        const QLocale before;
        // German writes the decimal separator as a comma, so a parser following the default locale
        // would not read "2.5" as 2.5.
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(platform::textToNumber(u"2.5"_s), 2.5);
        QLocale::setDefault(before);
    }

    void integerToText_data()
    {
        QTest::addColumn<long long>("value");
        QTest::addColumn<QString>("text");
        // Cells need the column's exact type, hence the LL suffixes: QTest asserts on a plain int
        // here.
        QTest::addRow("zero") << 0LL << u"0"_s;
        QTest::addRow("one") << 1LL << u"1"_s;
        QTest::addRow("negative") << -12LL << u"-12"_s;
    }
    void integerToText()
    {
        QFETCH(long long, value);
        QFETCH(QString, text);
        QCOMPARE(platform::integerToText(value), text);
    }

    void doubleToText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addRow("zero") << 0.0 << u"0"_s;
        // Negative zero equals zero but carries a sign bit, which must not surface as "-0".
        QTest::addRow("negative zero") << -0.0 << u"0"_s;
        QTest::addRow("seven") << 7.0 << u"7"_s;
        QTest::addRow("thirty") << 30.0 << u"30"_s;
        QTest::addRow("fraction") << 2.5 << u"2.5"_s;
        QTest::addRow("negative") << -3.0 << u"-3"_s;
        QTest::addRow("fifteen digits") << 999999999999999.0 << u"999999999999999"_s;
        QTest::addRow("ten to the fifteenth") << 1e15 << u"1000000000000000"_s;
        // Still exact in a double, being below 2^53; fifteen significant digits would lose the
        // final 1.
        QTest::addRow("sixteen digits") << 1e15 + 1 << u"1000000000000001"_s;
        QTest::addRow("two to the fifty-third") << 9007199254740992.0 << u"9007199254740992"_s;
        QTest::addRow("negative large") << -1e20 << u"-100000000000000000000"_s;
        // Beyond the range of any integer type: the shortest digits that read back as the value.
        QTest::addRow("ten to the three hundredth") << 1e300 << (u"1"_s + QString(300, u'0'));
        QTest::addRow("largest double") << std::numeric_limits<double>::max()
                                        << (u"17976931348623157"_s + QString(292, u'0'));
        // Fifteen significant digits, as for every fraction, would round it to a whole number.
        QTest::addRow("large fraction") << 1e15 + 0.5 << u"1000000000000000.5"_s;
        // The sum is stored as 0.30000000000000004; rounding to fifteen significant digits gives
        // 0.3.
        QTest::addRow("fraction of fifteen digits") << 0.1 + 0.2 << u"0.3"_s;
    }
    void doubleToText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(platform::doubleToText(value), text);
    }
};

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
