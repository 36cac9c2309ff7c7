/*
 * Tests the numeric input helpers. LeadingNumber reads the number at the start of a text.
 * ReadNumberBox uses it to turn a line edit's text into a value clamped to a range and rounded
 * half to even, sometimes writing a bound back into the box. UpDown steps its own value within its
 * limits and writes it into its buddy box. QTEST_MAIN creates the application object that
 * QLineEdit needs.
 */
#include "widgets/number_box.h"
#include "widgets/up_down.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <clocale>
#include <cmath>
#include <string>

using namespace velmar;

class NumberBoxTest : public QObject {
    Q_OBJECT
private slots:
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // Leading blanks and one sign are allowed, then digits with an optional point; reading
        // stops at the first other character, so an exponent or an inner blank ends the number,
        // and text with no digit reads as 0.
        QTest::newRow("plain") << "12" << 12.0;
        QTest::newRow("blanks, sign, fraction") << "  -3.5x" << -3.5;
        QTest::newRow("fraction only") << ".5" << 0.5;
        QTest::newRow("exponent is not read") << "1e999" << 1.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("blank inside ends the number") << "1 2" << 1.0;
        QTest::newRow("plus") << "+7" << 7.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(LeadingNumber(text), value);
    }

    void hugeNumbersAreInfiniteNotUndefined()
    {
        // A thousand nines overflow to positive infinity, the negative form is not NaN, and a very
        // long fraction underflows to 0.
        const double huge = LeadingNumber(QString(1000, QLatin1Char('9')));
        QVERIFY(std::isinf(huge) && huge > 0);
        QVERIFY(!std::isnan(LeadingNumber(QStringLiteral("-") + QString(1000, QLatin1Char('9')))));
        QCOMPARE(LeadingNumber(QStringLiteral("0.") + QString(1000, QLatin1Char('0')) + QStringLiteral("1")), 0.0);
    }

    void readsTheSameInEveryLocale()
    {
        // The application runs in the user's locale; a decimal comma must not change a value.
        const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
        // setlocale returns null when the locale is missing, so the flag records whether a comma
        // locale was really used; the checks run either way.
        const bool haveCommaLocale = std::setlocale(LC_NUMERIC, "nl_NL.UTF-8");
        QCOMPARE(LeadingNumber(QStringLiteral("12.5")), 12.5);
        QCOMPARE(LeadingNumber(QStringLiteral("12,5")), 12.0);
        // The locale is restored before QSKIP, since QSKIP returns from the function.
        std::setlocale(LC_NUMERIC, previous.c_str());
        if (!haveCommaLocale)
            QSKIP("no decimal-comma locale installed; checked in the C locale only");
    }

    void readNumberBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("textAfter");
        QTest::newRow("above the high bound") << "20" << 0 << 15 << 15 << "15";
        QTest::newRow("below the low bound") << "-4" << 0 << 15 << 0 << "0";
        // Empty text reads as 0, below the low bound 20, so 20 is written back; in these rows the
        // box is rewritten only when the number read lies outside the range.
        QTest::newRow("empty becomes the low bound") << "" << 20 << 70 << 20 << "20";
        QTest::newRow("letters count as 0") << "abc" << 0 << 127 << 0 << "abc";
        // Halves round to even: 2.5 gives 2, 3.5 gives 4, 12.5 gives 12 and 13.5 gives 14.
        QTest::newRow("half to even, down") << "2.5" << 0 << 7 << 2 << "2.5";
        QTest::newRow("half to even, up") << "3.5" << 0 << 7 << 4 << "3.5";
        QTest::newRow("12.5") << "12.5" << 0 << 127 << 12 << "12.5";
        QTest::newRow("13.5") << "13.5" << 0 << 127 << 14 << "13.5";
        QTest::newRow("negative zero") << "-0" << 0 << 15 << 0 << "-0";
        QTest::newRow("a thousand digits") << QString(1000, QLatin1Char('9')) << 0 << 127 << 127 << "127";
        // Bounds are checked before rounding: 15.4 is above 15 and writes 15 back, while 14.6 is
        // inside, keeps its text and still rounds to 15.
        QTest::newRow("a fraction above the high bound") << "15.4" << 0 << 15 << 15 << "15";
        QTest::newRow("rounds up to the high bound") << "14.6" << 0 << 15 << 15 << "14.6";
        QTest::newRow("exponent text") << "1e999" << 0 << 63 << 1 << "1e999";
        QTest::newRow("spaces") << "   " << 0 << 63 << 0 << "   ";
    }
    void readNumberBox()
    {
        QFETCH(QString, text);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, value);
        QFETCH(QString, textAfter);
        QLineEdit box(text);
        QCOMPARE(int(ReadNumberBox(&box, low, high)), value);
        QCOMPARE(box.text(), textAfter);
    }

    void spinnerStopsAtItsLimitsAndWritesItsOwnValue()
    {
        QLineEdit buddy(QStringLiteral("50"));
        UpDown spinner(&buddy, 20, 70, 20, nullptr);
        QSignalSpy changed(&spinner, &UpDown::changed);
        spinner.stepDown();
        QCOMPARE(spinner.value(), 20);
        QCOMPARE(buddy.text(), QStringLiteral("50")); // no move, nothing written
        QCOMPARE(changed.count(), 0);
        spinner.stepUp();
        QCOMPARE(buddy.text(), QStringLiteral("21")); // its own value, not the box's
        // From 21, forty-nine more steps reach 70 and the other 51 do nothing, so together with
        // the first step the signal fires 50 times.
        for (int i = 0; i < 100; ++i)
            spinner.stepUp();
        QCOMPARE(spinner.value(), 70);
        QCOMPARE(buddy.text(), QStringLiteral("70"));
        QCOMPARE(changed.count(), 50);
    }
};

QTEST_MAIN(NumberBoxTest)
#include "number_box_test.moc"
