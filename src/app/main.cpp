#include "app/command_line_job.h"
#include "app/command_line_options.h"
#include "app/console_feedback.h"
#include "app/desktop_tool.h"
#include "link/serial_permission.h"
#include "velmar_version.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

// A script that runs an action (cron, as root, with no session) reads standard error for
// what the tool has to say; Qt's own remarks about the session ("XDG_RUNTIME_DIR not
// set", fonts, the platform) are no part of it. The tool's own messages do not go
// through Qt's logging; a fatal error still shows.
void keepOnlyFatalQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "velmarconfig: %s\n", qPrintable(message));
}

// Above this many megabytes --log-file-max is a slip of the keyboard, not a size.
constexpr double kMaxLogFileMegabytes = 1024.0 * 1024.0;

int runWindow(QApplication& app, const velmar::CommandLineOptions& options, qint64 logFileMaxBytes)
{
    QStringList warnings;
    velmar::DesktopTool tool(options.ports(), warnings);
    for (const QString& warning : warnings)
        std::fprintf(stderr, "velmarconfig: %s\n", qPrintable(warning));

    tool.window().show();
    if (const auto hint = velmar::DialoutHint(tool.catalog(), options.portGiven())) {
        auto* box = new QMessageBox(QMessageBox::Information, QApplication::applicationDisplayName(), *hint,
                                    QMessageBox::Ok, &tool.window());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open(); // not modal to the program, so --quit-when-shown still quits
    }
    if (const auto logFile = options.logFile()) {
        QString error;
        if (!tool.recordLog(*logFile, logFileMaxBytes, error)) {
            std::fprintf(stderr, "velmarconfig: %s; the tool goes on without it\n", qPrintable(error));
            // Once the window is up, in the event loop, where --quit-when-shown can still end it.
            QTimer::singleShot(0, &tool.window(), [&tool, error] {
                tool.window().showWhenIdle(error + QStringLiteral("; the tool goes on without it."));
            });
        }
    }
    if (options.quitWhenShown())
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    velmar::CommandLineOptions options;
    const bool parsed = options.parse(arguments);
    // Anything but the window (an action, --help, a mistyped command) needs no display: it
    // runs on the offscreen platform unless the caller chose one, and hears nothing of Qt's.
    const bool headless = !parsed || !options.wantsWindow();
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (headless)
        qInstallMessageHandler(keepOnlyFatalQtMessages);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmarconfig"));
    QApplication::setApplicationDisplayName(QStringLiteral("VelmarConfig"));
    QApplication::setApplicationVersion(QLatin1String(velmar::kVersion));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmarconfig.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmarconfig"));

    if (!parsed) {
        velmar::PrintToStderr(options.error());
        return velmar::kExitRefused;
    }
    options.answerHelpAndVersion();
    bool isNumber = false;
    const double maxMegabytes = options.logFileMax().toDouble(&isNumber);
    if (!isNumber || !(maxMegabytes > 0 && maxMegabytes <= kMaxLogFileMegabytes)) {
        velmar::PrintToStderr(QStringLiteral("--log-file-max %1: expected a size in megabytes above 0 and at most %2")
                                  .arg(options.logFileMax())
                                  .arg(kMaxLogFileMegabytes, 0, 'f', 0));
        return headless ? velmar::kExitRefused : 1;
    }
    const auto logFileMaxBytes = static_cast<qint64>(maxMegabytes * 1024 * 1024);
    if (!headless)
        return runWindow(app, options, logFileMaxBytes);

    QString error;
    const auto job = options.job(error);
    if (!job) {
        velmar::PrintToStderr(error);
        return velmar::kExitRefused;
    }
    return velmar::RunCommandLine(*job, {options.ports(), options.logFile(), logFileMaxBytes});
}
