#include "app/command_line_job.h"
#include "app/console_feedback.h"
#include "app/desktop_tool.h"
#include "link/serial_permission.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

// A backup or restore from the command line needs no display: it runs before any
// window would be shown, on the offscreen platform unless the caller chose one.
bool commandLineJobAsked(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--backup" || argument == "--restore" || argument.startsWith("--backup=") ||
            argument.startsWith("--restore="))
            return true;
    }
    return false;
}

// A script that runs a backup or restore (cron, as root, with no session) reads standard
// error for what the tool has to say; Qt's own remarks about the session
// ("XDG_RUNTIME_DIR not set", fonts, the platform) are no part of it. The tool's own
// messages do not go through Qt's logging; a fatal error still shows.
void keepOnlyFatalQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "velmarconfig: %s\n", qPrintable(message));
}

// Above this many megabytes --log-file-max is a slip of the keyboard, not a size.
constexpr double kMaxLogFileMegabytes = 1024.0 * 1024.0;

} // namespace

int main(int argc, char* argv[])
{
    const bool headless = commandLineJobAsked(argc, argv);
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (headless)
        qInstallMessageHandler(keepOnlyFatalQtMessages);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmarconfig"));
    QApplication::setApplicationDisplayName(QStringLiteral("VelmarConfig"));
    QApplication::setApplicationVersion(QStringLiteral(VELMAR_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmarconfig.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmarconfig"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Configures and diagnoses a Velmar digital model-railway control system over a serial line.\n"
        "Ports are numbered 1..16; without --port the numbers go to this machine's serial devices,\n"
        "USB and ACM adapters first."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        QStringLiteral("Make port number N (1..16) the serial device DEVICE, for example 1=/dev/ttyUSB0 "
                       "or a simulator's pseudo-terminal. May be given more than once."),
        QStringLiteral("N=DEVICE"));
    const QCommandLineOption quitWhenShown(QStringLiteral("quit-when-shown"),
                                           QStringLiteral("Quit as soon as the window is shown (for timing start-up)."));
    const QCommandLineOption logFileOption(
        QStringLiteral("log-file"),
        QStringLiteral("Append every line of the message log, with date and time, to FILE as it happens."),
        QStringLiteral("FILE"));
    const QCommandLineOption logFileMaxOption(
        QStringLiteral("log-file-max"),
        QStringLiteral("Once FILE passes MB megabytes it is renamed to FILE.1 and a new one begins (default 50, "
                       "at most 1048576)."),
        QStringLiteral("MB"), QStringLiteral("50"));
    const QCommandLineOption backupOption(
        QStringLiteral("backup"),
        QStringLiteral("Without a window: open port 1, run the status query and write the configuration of the "
                       "whole system to FILE. With values missing, an existing FILE is kept and the backup goes "
                       "beside it, to FILE.incomplete.json. Exit status 0 only when every value was read."),
        QStringLiteral("FILE"));
    const QCommandLineOption restoreOption(
        QStringLiteral("restore"),
        QStringLiteral("Without a window: open port 1, run the status query and show how the system differs from "
                       "the backup FILE; with --yes, write the values that differ back to the modules at the same "
                       "addresses and read each back. Exit status 0 only when every value was written and "
                       "verified."),
        QStringLiteral("FILE"));
    const QCommandLineOption yesOption(QStringLiteral("yes"), QStringLiteral("Let --restore write."));
    const QCommandLineOption allOption(
        QStringLiteral("all"), QStringLiteral("With --restore: write every value of the file, also those the modules "
                                              "hold already."));
    parser.addOption(portOption);
    parser.addOption(logFileOption);
    parser.addOption(logFileMaxOption);
    parser.addOption(quitWhenShown);
    parser.addOption(backupOption);
    parser.addOption(restoreOption);
    parser.addOption(yesOption);
    parser.addOption(allOption);
    parser.process(app);

    bool isNumber = false;
    const double maxMegabytes = parser.value(logFileMaxOption).toDouble(&isNumber);
    if (!isNumber || !(maxMegabytes > 0 && maxMegabytes <= kMaxLogFileMegabytes)) {
        std::fprintf(stderr, "velmarconfig: --log-file-max %s: expected a size in megabytes above 0 and at most %.0f\n",
                     qPrintable(parser.value(logFileMaxOption)), kMaxLogFileMegabytes);
        return 1;
    }

    QStringList warnings;
    const auto devices = headless ? velmar::DesktopTool::Devices::MappedOnly
                                  : velmar::DesktopTool::Devices::MappedAndDiscovered;
    velmar::DesktopTool tool(parser.values(portOption), warnings, devices,
                             headless ? std::make_unique<velmar::ConsoleMessages>() : nullptr);
    for (const QString& warning : warnings)
        std::fprintf(stderr, "velmarconfig: %s\n", qPrintable(warning));

    QString logFileError;
    if (parser.isSet(logFileOption)
        && !tool.recordLog(parser.value(logFileOption), static_cast<qint64>(maxMegabytes * 1024 * 1024), logFileError))
        std::fprintf(stderr, "velmarconfig: %s; the tool goes on without it\n", qPrintable(logFileError));

    if (headless) {
        if (parser.isSet(backupOption) == parser.isSet(restoreOption)) {
            velmar::PrintToStderr(QStringLiteral("give either --backup or --restore, not both"));
            return velmar::kJobRefused;
        }
        velmar::CommandLineJob job;
        job.kind = parser.isSet(backupOption) ? velmar::CommandLineJob::Kind::Backup
                                              : velmar::CommandLineJob::Kind::Restore;
        job.file = parser.value(job.kind == velmar::CommandLineJob::Kind::Backup ? backupOption : restoreOption);
        job.yes = parser.isSet(yesOption);
        job.all = parser.isSet(allOption);
        if (job.all && job.kind != velmar::CommandLineJob::Kind::Restore) {
            velmar::PrintToStderr(QStringLiteral("--all goes with --restore"));
            return velmar::kJobRefused;
        }
        return velmar::RunCommandLineJob(tool.window(), job);
    }

    tool.window().show();
    if (const auto hint = velmar::DialoutHint(tool.catalog(), parser.isSet(portOption))) {
        auto* box = new QMessageBox(QMessageBox::Information, QApplication::applicationDisplayName(), *hint,
                                    QMessageBox::Ok, &tool.window());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open(); // not modal to the program, so --quit-when-shown still quits
    }
    if (!logFileError.isEmpty()) {
        // Once the window is up, in the event loop, where --quit-when-shown can still end it.
        QTimer::singleShot(0, &tool.window(), [&tool, logFileError] {
            tool.window().showWhenIdle(logFileError + QStringLiteral("; the tool goes on without it."));
        });
    }
    if (parser.isSet(quitWhenShown))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
