// Text from a file reaches a terminal, a message box or a label only through QuotedText:
// whatever it holds, it comes out as one line in quotes that steers nothing.
#include "basics/quoted_text.h"

#include <QTest>

using namespace velmar;

class QuotedTextTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs raw text with its expected quoted form: printable characters, even beyond
    // ASCII or beyond the first plane, pass unchanged, while controls, quotes and backslashes
    // become escapes.
    void controlCharactersAreWrittenOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << "hfi"
                               << "\"hfi\"";
        QTest::newRow("empty") << ""
                               << "\"\"";
        QTest::newRow("letters beyond ASCII stay") << "Wb-Lö €"
                                                   << "\"Wb-Lö €\"";
        QTest::newRow("a colour, a bell and a carriage return")
            << QStringLiteral("hfi\x1b[31mRED\x1b[0m\a\r") << "\"hfi\\e[31mRED\\e[0m\\a\\r\"";
        QTest::newRow("a line break and a tab") << QStringLiteral("a\nb\tc") << "\"a\\nb\\tc\"";
        // An embedded quote becomes \" so it cannot close the surrounding quotes early.
        QTest::newRow("its own quotes cannot end early") << "a\" is fine, \"b"
                                                         << "\"a\\\" is fine, \\\"b\"";
        // A real backslash is doubled, so the text a\e stays apart from an escaped ESC.
        QTest::newRow("a backslash stays apart from an escape") << "a\\e"
                                                                << "\"a\\\\e\"";
        // Characters without a short escape use \x and two lowercase hex digits, covering NUL, DEL
        // and the C1 range.
        QTest::newRow("NUL, DEL and a C1 control sequence introducer")
            << QString(QChar(0)) + QChar(0x7f) + QChar(0x9b) << "\"\\x00\\x7f\\x9b\"";
        QTest::newRow("right-to-left override") << QStringLiteral("abc\u202Edef") << "\"abc\\u202edef\"";
        QTest::newRow("line separator") << QStringLiteral("a\u2028b") << "\"a\\u2028b\"";
        QTest::newRow("half a surrogate pair") << QString(QChar(0xd800)) + QLatin1Char('x') << "\"\\ud800x\"";
        QTest::newRow("an invisible tag beyond the first plane")
            << QString::fromUcs4(U"a\U000E0041") << "\"a\\U000e0041\"";
        QTest::newRow("a character beyond the first plane stays") << QString::fromUcs4(U"\U0001F682") << "\"🚂\"";
    }
    void controlCharactersAreWrittenOut()
    {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
        QCOMPARE(QuotedText(text), quoted);
    }
};

QTEST_GUILESS_MAIN(QuotedTextTest)
#include "quoted_text_test.moc"
