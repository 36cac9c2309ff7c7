/*
 * Builds and runs the desktop window. DesktopTool ties the local ports to a MainWindow: the window
 * gets the port, the clock and the message boxes, describes and identifies ports through
 * LocalPorts, and hears from the port watch when devices appear and disappear. RunWindow makes the
 * tool, applies the settings and shows the window. It then queues whatever must wait for the event
 * loop (a log-file failure box, the --edit file, --quit-when-shown) and runs the loop.
 */
#include "app/desktop_tool.h"

#include "app/backup_buttons.h"
#include "app/tool_settings.h"
#include "core/program_name.h"
#include "link/link.h"
#include "ports/serial_permission.h"
#include "velmar_version.h"
#include "widgets/qt_message_boxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace velmar {

DesktopTool::DesktopTool(const QStringList& portOptions, QStringList& warnings, Devices devices,
                         std::unique_ptr<MessageBoxes> messages)
    : ports_(portOptions, warnings, devices), messages_(std::move(messages))
{
    // On-screen boxes are made only when no other recorder was given; they are put under the
    // window once it exists, because the window's constructor already needs *messages_.
    auto* onScreen = messages_ ? nullptr : new QtMessageBoxes;
    if (onScreen)
        messages_.reset(onScreen);
    window_ = std::make_unique<MainWindow>(ports_.port(), ports_.clock(), *messages_,
                                           [this](int number) { return ports_.describe(number); });
    if (onScreen)
        onScreen->setParent(window_.get());
    window_->setPortIdentifier([this](int number) { return ports_.identify(number); });
    ports_.watchBeside(window_->link());
    // Device arrival and loss reach the window through its own slots, so the window shows the port
    // list as it changes.
    QObject::connect(&ports_.watch(), &PortWatch::appeared, window_.get(), &MainWindow::deviceAppeared);
    QObject::connect(&ports_.watch(), &PortWatch::disappeared, window_.get(), &MainWindow::deviceDisappeared);
}

DesktopTool::~DesktopTool() = default;

bool DesktopTool::recordLog(const QString& path, qint64 maxBytes, QString& error)
{
    return window_->session().recordLog(path, maxBytes, error);
}

void NameTheApplication()
{
    NameTheProgram();
    QApplication::setApplicationDisplayName(QStringLiteral("VelmarConfig"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmarconfig.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmarconfig"));
}

int RunWindow(const WindowStart& start, ToolSettings& settings)
{
    QStringList warnings;
    DesktopTool tool(start.ports, warnings);
    tool.window().setSettings(settings);
    // The warnings about unusable --port values are printed only after the tool is made, because
    // its construction collects them.
    for (const QString& warning : warnings)
        std::fprintf(stderr, "velmarconfig: %s\n", qPrintable(warning));

    tool.window().show();
    // The hint box is deleted when it is closed.
    if (const auto hint = DialoutHint(tool.catalog(), start.portGiven)) {
        auto* box = new QMessageBox(QMessageBox::Information, QApplication::applicationDisplayName(), *hint,
                                    QMessageBox::Ok, &tool.window());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open(); // not modal to the program, so --quit-when-shown still quits
    }
    if (const auto& logFile = start.logFile) {
        QString error;
        // A log that cannot be recorded is told on standard error at once and in a box later; the
        // tool runs on either way.
        if (!tool.recordLog(*logFile, start.logFileMaxBytes, error)) {
            std::fprintf(
                stderr, "velmarconfig: %s\n",
                qPrintable(
                    QCoreApplication::translate("velmar::DesktopTool", "%1; the tool goes on without it").arg(error)));
            // Once the window is up, in the event loop, where --quit-when-shown can still end it.
            QTimer::singleShot(0, &tool.window(), [&tool, error] {
                // The tool is captured by reference; it lives until exec returns, and only then
                // could the queued call have run.
                tool.window().session().showWhenIdle(
                    error + QCoreApplication::translate("velmar::DesktopTool", "; the tool goes on without it."));
            });
        }
    }
    if (const QString file = start.editFile; !file.isEmpty()) {
        // In the event loop, so that a refused file's box does not hold up --quit-when-shown.
        QTimer::singleShot(0, &tool.window(), [&tool, file] { tool.window().backupButtons().editBackup(file); });
    }
    // The quit is queued, so the window is shown and the event loop starts before it ends; the
    // exit status is then the one exec returns.
    if (start.quitWhenShown)
        QTimer::singleShot(0, qApp, &QApplication::quit);
    return QApplication::exec();
}

} // namespace velmar
