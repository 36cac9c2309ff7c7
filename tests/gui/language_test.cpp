// The language chosen with --language: the main window's message boxes and captions,
// and Qt's own buttons, speak it; without a choice, or with "default", the design's texts
// stay exactly as they were.
#include "tool_fixture.h"

#include "app/tool_language.h"
#include "app/tool_settings.h"
#include "cli/command_line_options.h"
#include "status/windows/newer_status_window.h"
#include "status/windows/status_windows.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace velmar;

class LanguageTest : public QObject {
    Q_OBJECT

private:
    // Speaks as the program does after reading these arguments.
    static void start(const QStringList& languageArguments)
    {
        CommandLineOptions options;
        QVERIFY(options.parse(QStringList{QStringLiteral("velmarconfig")} + languageArguments));
        ToolSettings settings(ToolSettings::Store::Nowhere);
        QString error;
        QVERIFY2(SpeakChosenLanguage(options.language(), settings, error), qPrintable(error));
    }

private slots:
    void cleanup()
    {
        // A removed translator takes its language with it: the next row starts as the program does.
        qDeleteAll(qApp->findChildren<QTranslator*>());
    }

    void theWindowSpeaksTheChosenLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("noAnswer");
        QTest::addColumn<QString>("noPort");
        QTest::addColumn<QString>("resetCaption");
        QTest::addColumn<QString>("cancelButton");
        const QString designNoAnswer = QStringLiteral("Geen antwoord van Velmar");
        const QString designNoPort = QStringLiteral("Selecteer communicatie poort");
        QTest::newRow("no option") << QStringList{} << designNoAnswer << designNoPort << QStringLiteral("Reset Fault")
                                   << QStringLiteral("Cancel");
        QTest::newRow("--language default")
            << QStringList{QStringLiteral("--language"), QStringLiteral("default")} << designNoAnswer << designNoPort
            << QStringLiteral("Reset Fault") << QStringLiteral("Cancel");
        QTest::newRow("--language en") << QStringList{QStringLiteral("--language"), QStringLiteral("en")}
                                       << QStringLiteral("No answer from Velmar")
                                       << QStringLiteral("Select communication port") << QStringLiteral("Reset Fault")
                                       << QStringLiteral("Cancel");
        QTest::newRow("--language=de") << QStringList{QStringLiteral("--language=de")}
                                       << QStringLiteral("Keine Antwort von Velmar")
                                       << QStringLiteral("Kommunikationsport wählen") << QStringLiteral("Quittieren")
                                       << QStringLiteral("Abbrechen");
    }

    void theWindowSpeaksTheChosenLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, noAnswer);
        QFETCH(QString, noPort);
        QFETCH(QString, resetCaption);
        QFETCH(QString, cancelButton);
        start(arguments);

        ToolFixture tool;
        tool.window().show();
        QCOMPARE(tool.find<QPushButton>(QStringLiteral("cmdReset"))->text(), resetCaption);
        tool.click(QStringLiteral("cmdReset"));
        tool.selectPort();
        tool.system().faults().silentFrames = 1;
        tool.click(QStringLiteral("cmdReset"));
        QCOMPARE(tool.messages().texts(), (QStringList{noPort, noAnswer}));

        // Qt's own words, from Debian's Qt translations.
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancelButton);
    }

    // The track page's Set and Get buttons follow one rule in each language, the
    // master/slave Get's captions of its own included; without a choice they are the design's.
    void theTrackPageButtonsFollowOneRule_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("shown"); // HFI's Set and Get, and the master/slave Get
        QTest::addColumn<QString>("set");       // how every Set, and every Get, begins or ends
        QTest::addColumn<QString>("get");
        QTest::newRow("no option") << QStringList{} << QStringList{"Set HFI-level", "Get HFI-level", "Get MS mode"}
                                   << "Set "
                                   << "Get ";
        QTest::newRow("--language de") << QStringList{QStringLiteral("--language"), QStringLiteral("de")}
                                       << QStringList{"HFI-Stufe setzen", "HFI-Stufe lesen", "MS-Modus lesen"}
                                       << " setzen"
                                       << " lesen";
    }
    void theTrackPageButtonsFollowOneRule()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, shown);
        QFETCH(QString, set);
        QFETCH(QString, get);
        start(arguments);

        ToolFixture tool;
        tool.window().show();
        tool.registerModules();
        tool.pickKv(0);
        QCOMPARE((QStringList{tool.find<QPushButton>(QStringLiteral("cmdHFI(0)"))->text(),
                              tool.find<QPushButton>(QStringLiteral("cmdHFI(1)"))->text(),
                              tool.find<QPushButton>(QStringLiteral("cmdMS(1)"))->text()}),
                 shown);
        static const QRegularExpression setOrGet(QStringLiteral("^cmd\\w+\\(([01])\\)$"));
        int buttons = 0;
        for (const QPushButton* button : tool.window().findChildren<QPushButton*>(setOrGet)) {
            const QString text = button->text();
            const bool isSet = button->objectName().endsWith(QLatin1String("(0)"));
            const QString& rule = isSet ? set : get;
            QVERIFY2(rule.endsWith(QLatin1Char(' ')) ? text.startsWith(rule) : text.endsWith(rule),
                     qPrintable(button->objectName() + QStringLiteral(": ") + text));
            ++buttons;
        }
        QCOMPARE(buttons, 20);
    }

    // The status window's words follow the language; versions and names stay as the
    // modules told them (systems/demo.json: Kv#0 an active Kv-E at 3.10 A, Kv#1 not found).
    void theStatusWindowSpeaksTheChosenLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("firstModules");
        QTest::newRow("no option") << QStringList{} << QStringList{"Active", "3.10 A", "Kv-E", "Not Found", "-"};
        QTest::newRow("--language de") << QStringList{QStringLiteral("--language"), QStringLiteral("de")}
                                       << QStringList{"Aktiv", "3.10 A", "Kv-E", "Fehlt", "-"};
    }

    void theStatusWindowSpeaksTheChosenLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, firstModules);
        start(arguments);

        ToolFixture tool;
        tool.window().show();
        tool.registerModules();
        QWidget* window = tool.window().statusWindows().newerWindow();
        QVERIFY(window);
        QStringList shown;
        for (const char* box :
             {"txtKvstatus(0)", "txtKvversion(0)", "txtKvtype(0)", "txtKvstatus(1)", "txtKvversion(1)"})
            shown << window->findChild<QLineEdit*>(QLatin1String(box))->text();
        QCOMPARE(shown, firstModules);
    }

    // A language the tool does not know is refused, neither used nor remembered, and the
    // language chosen before goes on.
    void anUnknownLanguageIsRefused()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        {
            ToolSettings settings(ToolSettings::Store::UserFile);
            settings.setLanguage(QStringLiteral("en"));
        }
        ToolSettings settings(ToolSettings::Store::UserFile);
        QString error;
        QVERIFY(!SpeakChosenLanguage(QStringLiteral("fr"), settings, error));
        QCOMPARE(error, QStringLiteral("--language fr: expected en, de or default"));
        QCOMPARE(settings.language(), QStringLiteral("en"));
        ToolFixture tool;
        tool.click(QStringLiteral("cmdReset"));
        QCOMPARE(tool.messages().texts(), QStringList{QStringLiteral("Select communication port")});
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
