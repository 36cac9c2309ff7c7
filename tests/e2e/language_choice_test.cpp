// The language chosen with --language, as a user meets it from one start to the next:
// the command line's messages and --help follow it, the window remembers the choice in the
// settings folder (not with --no-settings), a language the tool does not know is refused,
// the environment's LANG changes nothing, and results on standard output keep their words.
#include "sim_process.h"
#include "tool_process.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The design's usage error for "--get 3" without the "velmarconfig: " prefix, which is the form
// getError returns, so an exact compare shows which language the start used.
const QString kDesignGetError = QStringLiteral("--get takes a module and a setting: --get 3 hfi");
const QString kGermanGetError = QStringLiteral("--get nimmt ein Modul und eine Einstellung: --get 3 hfi");

} // namespace

// Each slot starts the tool as a separate process and points it at its own settings folder under
// dir_. A language one slot remembers therefore never reaches another. Within a slot, the calls
// share that folder, and their order matters.
class LanguageChoiceTest : public QObject {
    Q_OBJECT

private:
    // The root of every settings folder and of the runtime directory. It is removed together with
    // the object.
    QTemporaryDir dir_;

    // Builds the child's environment from the system one, with two changes. XDG_CONFIG_HOME points
    // at a named subfolder of dir_, which is where the remembered language lands. The offscreen
    // platform lets the window start without a display.
    QProcessEnvironment environment(const QString& settingsFolder) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(settingsFolder));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Else Qt says on standard error that it has none, at each start of the window.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        return environment;
    }

    // Runs the tool with the settings folder given, "config" by default. Calls that leave the
    // folder out share one remembered choice.
    ProgramRun run(const QStringList& arguments, const QString& settingsFolder = QStringLiteral("config"))
    {
        return run(arguments, environment(settingsFolder));
    }

    // Starts the tool, waits up to 60 s and returns the exit code with stdout and stderr decoded
    // as UTF-8. A start that does not end normally reports -1 instead of a status the slots
    // expect.
    static ProgramRun run(const QStringList& arguments, const QProcessEnvironment& environment)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VELMAR_TOOL_BINARY), arguments);
        process.waitForFinished(60000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    // The usage error of "--get 3", in the language of this start.
    QString getError(QStringList arguments, const QString& settingsFolder = QStringLiteral("config"))
    {
        // arguments is taken by value, so appending "--get 3" leaves the caller's list as it was.
        arguments << QStringLiteral("--get") << QStringLiteral("3");
        const ProgramRun done = run(arguments, settingsFolder);
        // Status 2 is the usage error. Any other outcome returns the status with stderr, so the
        // caller's QCOMPARE fails with a readable message instead of a wrong language.
        if (done.exitCode != 2)
            return QStringLiteral("exit status %1: %2").arg(done.exitCode).arg(done.err);
        // Trimming drops the trailing newline and remove drops the prefix, leaving text comparable
        // to kDesignGetError or kGermanGetError.
        return done.err.trimmed().remove(QStringLiteral("velmarconfig: "));
    }

private slots:
    // Every folder and the runtime directory live under dir_, so nothing can run if it was not
    // created.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // Each getError reads what the window starts before it stored in the shared "config" folder,
    // so the order of the steps is the point of this slot.
    void theWindowRemembersTheChoice()
    {
        // A window start that exits once shown. In this slot, only these starts change the stored
        // language.
        const auto window = [this](QStringList arguments) {
            arguments << QStringLiteral("--quit-when-shown");
            return run(arguments).exitCode;
        };
        // Nothing is stored yet, so the design's texts are used.
        QCOMPARE(getError({}), kDesignGetError);
        // An action without a window speaks the language it is given and remembers nothing.
        QCOMPARE(getError({QStringLiteral("--language"), QStringLiteral("de")}), kGermanGetError);
        // The German action before stored nothing.
        QCOMPARE(getError({}), kDesignGetError);

        // The window stores de, so from here a plain start speaks German.
        QCOMPARE(window({QStringLiteral("--language=de")}), 0);
        QCOMPARE(getError({}), kGermanGetError);
        // --no-settings does not read the stored de.
        QCOMPARE(getError({QStringLiteral("--no-settings")}), kDesignGetError);
        // "default" on the command line overrides the stored de for this start only.
        QCOMPARE(getError({QStringLiteral("--language"), QStringLiteral("default")}), kDesignGetError);
        // The stored de is still in place, because the action with "default" opened no window.
        QCOMPARE(getError({}), kGermanGetError);
        // --no-settings neither reads nor writes the choice.
        QCOMPARE(window({QStringLiteral("--no-settings"), QStringLiteral("--language"), QStringLiteral("default")}), 0);
        // This window with --no-settings did not overwrite the stored de.
        QCOMPARE(getError({}), kGermanGetError);
        QCOMPARE(window({QStringLiteral("--language"), QStringLiteral("default")}), 0);
        // A window with "default" replaces the stored de, so the design's texts return.
        QCOMPARE(getError({}), kDesignGetError);
    }

    // Each row stores a language first. The refusal of fr must then come in that stored language.
    void anUnknownLanguageIsRefusedInTheLanguageSoFar_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("design's texts") << QStringLiteral("default")
                                        << QStringLiteral("--language fr: expected en, de or default");
        QTest::newRow("German") << QStringLiteral("de")
                                << QStringLiteral("--language fr: erwartet wird en, de oder default");
    }

    void anUnknownLanguageIsRefusedInTheLanguageSoFar()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, refusal);
        // One folder per row keeps the de row's stored choice away from the default row.
        const QString folder = QStringLiteral("refusal-") + remembered;
        QCOMPARE(run({QStringLiteral("--language"), remembered, QStringLiteral("--quit-when-shown")}, folder).exitCode,
                 0);
        // The refusal comes before any action: window, status and help each stop with status 2 and
        // print nothing to stdout.
        for (const QStringList& action :
             {QStringList{QStringLiteral("--quit-when-shown")}, QStringList{QStringLiteral("--status")},
              QStringList{QStringLiteral("--help")}}) {
            const ProgramRun refused =
                run(QStringList{QStringLiteral("--language"), QStringLiteral("fr")} + action, folder);
            QCOMPARE(refused.exitCode, 2);
            // All of stderr must be this one line, prefix and newline included.
            QCOMPARE(refused.err, QStringLiteral("velmarconfig: ") + refusal + QLatin1Char('\n'));
            QVERIFY(refused.out.isEmpty());
        }
        // The refused fr left the stored choice unchanged.
        QCOMPARE(getError({}, folder), remembered == QLatin1String("de") ? kGermanGetError : kDesignGetError);
    }

    // Only the user's choice counts: a German desktop keeps the design's texts.
    void theEnvironmentsLanguageChangesNothing()
    {
        // A folder of its own with no stored choice, so only the locale variables could bring
        // German.
        QProcessEnvironment german = environment(QStringLiteral("german-desktop"));
        for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES"})
            german.insert(QLatin1String(name), QStringLiteral("de_DE.UTF-8"));
        german.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        const ProgramRun done = run({QStringLiteral("--get"), QStringLiteral("3")}, german);
        QCOMPARE(done.exitCode, 2);
        // Here the prefix is kept and only the newline trimmed, since run is called directly, not
        // through getError.
        QCOMPARE(done.err.trimmed(), QStringLiteral("velmarconfig: ") + kDesignGetError);
    }

    // The program's own description and option texts must be translated. The option names and
    // value names stay as they are.
    void theHelpFollowsTheLanguage()
    {
        const ProgramRun german =
            run({QStringLiteral("--language"), QStringLiteral("de"), QStringLiteral("--help")}, QStringLiteral("help"));
        QCOMPARE(german.exitCode, 0);
        QVERIFY2(german.out.contains(QStringLiteral("Konfiguriert und diagnostiziert ein digitales")),
                 qPrintable(german.out));
        QVERIFY2(german.out.contains(QStringLiteral("Mit --restore: jeden Wert der Datei schreiben")),
                 qPrintable(german.out));
        // Qt's own part of the help, from Debian's Qt translations.
        QVERIFY2(!german.out.contains(QStringLiteral("Displays help on commandline options.")), qPrintable(german.out));
        // The options themselves never change.
        const ProgramRun design = run({QStringLiteral("--help")}, QStringLiteral("help-design"));
        QVERIFY(design.out.contains(QStringLiteral("Configures and diagnoses a Velmar digital model-railway")));
        // Both languages show the same option and value names.
        for (const QString& option : {QStringLiteral("--language <LANGUAGE>"), QStringLiteral("--backup <FILE>")}) {
            QVERIFY(german.out.contains(option));
            QVERIFY(design.out.contains(option));
        }
    }

    // Results are for scripts: the same words in every language.
    void resultsOnStandardOutputKeepTheirWords()
    {
        // The simulator plays the demo system. The tool reaches it through the simulator's device,
        // given as "--port 1=device".
        SimProcess sim(QStringLiteral(VELMAR_SIM_BINARY),
                       QStringList{QStringLiteral("--system"), QStringLiteral(VELMAR_SOURCE_DIR "/systems/demo.json")});
        QVERIFY2(sim.started(), qPrintable(sim.error()));
        const QStringList status{QStringLiteral("--port"), QStringLiteral("1=") + sim.device(),
                                 QStringLiteral("--status")};
        // Separate folders, so neither run inherits the other's choice.
        const ProgramRun design = run(status, QStringLiteral("results-design"));
        const ProgramRun german = run(QStringList{QStringLiteral("--language"), QStringLiteral("de")} + status,
                                      QStringLiteral("results-german"));
        QCOMPARE(design.exitCode, 0);
        QCOMPARE(german.exitCode, 0);
        // Makes sure the output holds a result, so an empty stdout cannot make the equality below
        // pass.
        QVERIFY(design.out.contains(QStringLiteral("Module")));
        // The whole stdout is compared: the words of the results are the same in German.
        QCOMPARE(german.out, design.out);
    }
};

QTEST_GUILESS_MAIN(LanguageChoiceTest)
#include "language_choice_test.moc"
