// The message log's own parts beyond showing traffic: "Save Log…", "Times", and its
// record on disk (--log-file).
#include "message_recorder.h"
#include "scripted_file_dialogs.h"

#include "app/message_log_window.h"
#include "app/tool_settings.h"
#include "link/log_record.h"
#include "link/message_log.h"

#include "basics/quoted_text.h"
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

using namespace velmar;

namespace {

// "Reset Fault" and its reply, as the link logs them: the sent text before the wait.
const QString kSent = QStringLiteral(">> 2A 01 00 55               ");
const QString kReply = QStringLiteral("  << 08 78");
// A completed exchange is the sent text followed by the reply on one line; a timed line shows it
// after a 13-character stamp.
const QString kExchange = kSent + kReply;

// While it lives, no file of this process grows beyond `bytes`: a write beyond fails
// (EFBIG) instead of ending the process.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored before the limit is lowered, because its default action ends the process;
    // the old handler is kept so the destructor can put it back.
    explicit FileSizeLimit(rlim_t bytes) : ignored_(std::signal(SIGXFSZ, SIG_IGN))
    {
        // The current limits are saved so the destructor can restore them exactly.
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to `bytes`, and the hard limit stays, so the process may raise
        // it again without privilege.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores in reverse order: the limit goes back before SIGXFSZ is handled again, so no write
    // in between can end the process.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, ignored_);
    }
    // Copying is deleted because each copy would restore the limit and handler on its own
    // destruction.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*ignored_)(int);
    rlimit before_{};
};

// A file that cannot be opened reads as "<unreadable>", not as an empty string, so it never
// matches an expected empty text.
QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<unreadable>");
}

} // namespace

class MessageLogTest : public QObject {
    Q_OBJECT
private slots:
    void timesShowWhenTickedAndSavedAsShown()
    {
        QWidget owner;
        MessageLog log;
        ScriptedFileDialogs files;
        MessageRecorder messages;
        ToolSettings settings(ToolSettings::Store::Nowhere);
        MessageLogWindow logWindow(
            log, [&]() -> FileDialogs& { return files; }, [&]() -> ToolSettings& { return settings; }, messages,
            &owner);
        // The log holds three pieces: a whole exchange, an empty line and a sent text with no
        // reply yet.
        log.append(kExchange + QStringLiteral("\r\n"));
        log.append(QStringLiteral("\r\n")); // a failed empty frame
        log.append(kSent);                  // still waiting for its reply
        logWindow.showWindow();
        auto* view = logWindow.window()->findChild<QPlainTextEdit*>(QStringLiteral("txtMsgLog"));
        auto* times = logWindow.window()->findChild<QCheckBox*>(QStringLiteral("chkTimes"));
        QVERIFY(!times->isChecked());
        const QString plain = view->toPlainText();
        // Each "\r\n" in the log shows as "\n", and the unanswered sent text stays as an
        // unterminated last line.
        QCOMPARE(plain, kExchange + QStringLiteral("\n\n") + kSent);

        // The times were taken when the lines came, not when the box is ticked.
        QTest::qWait(20);
        // Taken after the 20 ms wait, so a stamp recorded when the first line arrived must be
        // strictly earlier.
        const QTime ticked = QTime::currentTime();
        times->setChecked(true);
        // The reply completes the pending sent line, so the third line becomes a whole exchange.
        log.append(kReply + QStringLiteral("\r\n"));
        QVERIFY(view->toPlainText().endsWith(QLatin1Char('\n')));
        // chopped(1) drops the final newline so the split gives three lines, not a fourth empty
        // one.
        const QStringList lines = view->toPlainText().chopped(1).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        // The stamp is 12 characters of time plus a space, which is why each line's text is read
        // from position 13.
        const QRegularExpression stamp(QStringLiteral("^(\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d) "));
        for (const QString& line : lines)
            QVERIFY2(stamp.match(line).hasMatch(), qPrintable(line));
        QVERIFY(QTime::fromString(stamp.match(lines[0]).captured(1), QStringLiteral("HH:mm:ss.zzz")) < ticked);
        QCOMPARE(lines[0].mid(13), kExchange);
        QCOMPARE(lines[1].mid(13), QString());
        QCOMPARE(lines[2].mid(13), kExchange);
        QCOMPARE(log.text(), plain + kReply + QStringLiteral("\n")); // the log itself has no times

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.txt"));
        files.script({path});
        logWindow.window()->findChild<QPushButton*>(QStringLiteral("cmdSaveLog"))->click();
        // "Save Log" writes the view as shown, stamps included; the view already ended in a
        // newline and the file matches exactly.
        QCOMPARE(readAll(path), view->toPlainText());
        times->setChecked(false);
        // The non-ASCII note checks that the typed text is saved and read back as UTF-8.
        view->appendPlainText(QStringLiteral("a note typed by the user äö"));
        QString error;
        QVERIFY(logWindow.save(path, error));
        // Here the view ends in the note, and the file gains one trailing newline.
        QCOMPARE(readAll(path), view->toPlainText() + QLatin1Char('\n'));
        // A folder that does not exist makes save return false and fill `error`.
        QVERIFY(!logWindow.save(dir.filePath(QStringLiteral("no/such/folder.txt")), error));
        QVERIFY(!error.isEmpty());
        // Through the button, a place that cannot be written is told, and the saved file stays.
        const QString before = readAll(path);
        files.script({dir.filePath(QStringLiteral("no/such/folder.txt"))});
        logWindow.window()->findChild<QPushButton*>(QStringLiteral("cmdSaveLog"))->click();
        // The failure through the button is shown exactly once, as the message text, path, a colon
        // and the reason.
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY2(messages.texts()[0].startsWith(QStringLiteral("The log could not be saved to ") +
                                                dir.filePath(QStringLiteral("no/such/folder.txt: "))),
                 qPrintable(messages.texts()[0]));
        QCOMPARE(readAll(path), before);
    }

    void theRecordHoldsEveryPieceAndRotatesOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("traffic.log"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("from an earlier run\n");
        old.close();

        MessageLog log;
        // Limit 400 bytes; the heading is written into the file with a "== " prefix.
        LogRecord record(path, 400, QStringLiteral("velmarconfig 1.32 started, no port open"));
        QString error;
        QVERIFY(record.open(error));
        log.setRecord(&record);
        log.append(kSent);
        // Sent and not yet answered: already on disk.
        QVERIFY(readAll(path).endsWith(QLatin1Char(' ') + kSent));
        // Opening appends to what was there; earlier content is not truncated.
        QVERIFY(readAll(path).startsWith(QStringLiteral("from an earlier run\n")));
        log.append(kReply + QStringLiteral("\r\n"));

        // Six more exchanges push the file past 400 bytes; the first file, earlier run included,
        // moves to ".1".
        for (int i = 0; i < 6; ++i)
            log.append(kExchange + QStringLiteral("\r\n"));
        const QString older = readAll(path + QStringLiteral(".1"));
        const QString newer = readAll(path);
        QVERIFY(older.startsWith(QStringLiteral("from an earlier run\n")));
        QVERIFY(newer.contains(QStringLiteral("== velmarconfig 1.32 started, no port open\n")));
        // The bound allows one exchange beyond the limit plus 25 characters: the 24-character
        // date-time stamp with its space, and the line end.
        QVERIFY(newer.size() <= 400 + kExchange.size() + 25);
        const QRegularExpression line(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} (.*)$"),
                                      QRegularExpression::MultilineOption);
        QStringList exchanges;
        for (const QString& text : {older, newer}) {
            for (auto match = line.globalMatch(text); match.hasNext();) {
                const QString rest = match.next().captured(1);
                // Heading lines are skipped so only traffic is counted.
                if (!rest.startsWith(QStringLiteral("== ")))
                    exchanges << rest;
            }
        }
        // Seven exchanges: the one sent and answered in two pieces counts as one line, plus six,
        // with nothing lost or doubled across the rotation.
        QCOMPARE(exchanges, QStringList(7, kExchange));
    }

    void aRecordThatCannotBeWrittenSaysSoOnce()
    {
        QString error;
        // A missing folder fails at open, and the error names the path.
        LogRecord unopenable(QStringLiteral("/nonexistent-folder/traffic.log"), 1000, QStringLiteral("x"));
        QVERIFY(!unopenable.open(error));
        QVERIFY(error.contains(QStringLiteral("/nonexistent-folder/traffic.log")));

        // A device is never written into, not even by root.
        LogRecord device(QStringLiteral("/dev/full"), 1000, QStringLiteral("x"));
        QVERIFY(!device.open(error));
        QCOMPARE(error,
                 QStringLiteral("The log file \"/dev/full\" cannot be opened: it is a device, not a regular file"));

        // A regular file that takes no more bytes: the file-size limit at nothing.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("limited.log"));
        // Limit 1000 bytes; the failure handler collects every sentence the record reports.
        LogRecord full(path, 1000, QStringLiteral("x"));
        QStringList told;
        full.setFailureHandler([&](const QString& sentence) { told << sentence; });
        MessageLog log;
        {
            // Scoped so the limit is lifted again before the assertions below.
            const FileSizeLimit nothing(0);
            // Its heading already fails, and open says why.
            QVERIFY(!full.open(error));
            QCOMPARE(error, QStringLiteral("The log file \"%1\" cannot be written: File too large").arg(path));
            // The record is attached even though open failed, so the appends still reach it.
            log.setRecord(&full);
            log.append(kExchange + QStringLiteral("\r\n"));
            log.append(kExchange + QStringLiteral("\r\n"));
        }
        // Two failed appends are reported only once.
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(QuotedText(path) + QStringLiteral(" failed (File too large)")), qPrintable(told[0]));
        QCOMPARE(log.lineCount(), 2); // the window's log goes on
    }
};

QTEST_MAIN(MessageLogTest)
#include "message_log_test.moc"
