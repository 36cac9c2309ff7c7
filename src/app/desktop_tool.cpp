#include "app/desktop_tool.h"

#include "app/backup_commands.h"
#include "app/command_line_options.h"
#include "app/tool_settings.h"
#include "link/device_identity.h"
#include "link/link.h"
#include "link/serial_permission.h"
#include "velmar_version.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace velmar {

DesktopTool::DesktopTool(const QStringList& portOptions, QStringList& warnings, Devices devices,
                         std::unique_ptr<MessageBoxes> messages, MainWindow::LogWindow logWindow)
    : messages_(std::move(messages))
{
    for (const QString& option : portOptions) {
        QString error;
        if (const auto parsed = ParsePortOption(option, error)) {
            if (!QFileInfo::exists(parsed->device))
                warnings << QCoreApplication::translate(
                                "velmar::DesktopTool",
                                "--port %1: %2 does not exist (yet); the port is listed once it appears")
                                .arg(option, parsed->device);
            catalog_.map(parsed->number,
                         {parsed->device, QCoreApplication::translate("velmar::DesktopTool", "given with --port")});
        } else {
            warnings << error + QCoreApplication::translate("velmar::DesktopTool", " (ignored)");
        }
    }
    if (devices == Devices::MappedAndDiscovered)
        catalog_.fillFrom(PortCatalog::discover());

    auto* onScreen = messages_ ? nullptr : new QtMessageBoxes;
    if (onScreen)
        messages_.reset(onScreen);
    window_ = std::make_unique<MainWindow>(
        port_, clock_, *messages_, [this](int number) { return describe(number); }, logWindow);
    if (onScreen)
        onScreen->setParent(window_.get());
    window_->setPortIdentifier([this](int number) {
        const auto device = catalog_.device(number);
        return device ? IdentifyDevice(device->path) : DeviceIdentity{};
    });

    watch_ = std::make_unique<PortWatch>(catalog_,
                                         devices == Devices::MappedAndDiscovered ? QStringLiteral("/dev") : QString());
    watch_->setBusyCheck([this] { return window_->link().busy(); });
    QObject::connect(watch_.get(), &PortWatch::appeared, window_.get(), &MainWindow::deviceAppeared);
    QObject::connect(watch_.get(), &PortWatch::disappeared, window_.get(), &MainWindow::deviceDisappeared);
    QObject::connect(&window_->link(), &Link::portLost, watch_.get(), &PortWatch::markGone);
}

DesktopTool::~DesktopTool()
{
    window_->messageLog().setRecord(nullptr);
}

QString DesktopTool::describe(int number) const
{
    const auto device = catalog_.device(number);
    if (!device)
        return QString();
    return device->description.isEmpty() ? device->path
                                         : QStringLiteral("%1 (%2)").arg(device->path, device->description);
}

bool DesktopTool::recordLog(const QString& path, qint64 maxBytes, QString& error)
{
    const QString tool =
        QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
    record_ = std::make_unique<LogRecord>(path, maxBytes, tool + QStringLiteral(" started, no port open"));
    if (!record_->open(error)) {
        record_.reset();
        return false;
    }
    record_->setFailureHandler([this](const QString& sentence) {
        std::fprintf(stderr, "velmarconfig: %s\n", qPrintable(sentence));
        // Not inside an exchange: the box waits for the line to be idle.
        QTimer::singleShot(0, window_.get(), [this, sentence] {
            window_->messageLog().setRecord(nullptr);
            record_.reset();
            window_->showWhenIdle(sentence);
        });
    });
    QObject::connect(window_.get(), &MainWindow::portOpened, window_.get(), [this, tool](int number) {
        if (!record_)
            return;
        record_->setHeading(QStringLiteral("%1, port %2 opened: %3").arg(tool).arg(number).arg(describe(number)));
        record_->note(LowLatencyNote(number, port_.lowLatency()));
    });
    window_->messageLog().setRecord(record_.get());
    return true;
}

void NameTheApplication()
{
    QApplication::setApplicationName(QStringLiteral("velmarconfig"));
    QApplication::setApplicationDisplayName(QStringLiteral("VelmarConfig"));
    QApplication::setApplicationVersion(QLatin1String(kVersion));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmarconfig.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmarconfig"));
}

int RunWindow(const CommandLineOptions& options, ToolSettings& settings, qint64 logFileMaxBytes)
{
    QStringList warnings;
    DesktopTool tool(options.ports(), warnings);
    tool.window().setSettings(settings);
    for (const QString& warning : warnings)
        std::fprintf(stderr, "velmarconfig: %s\n", qPrintable(warning));

    tool.window().show();
    if (const auto hint = DialoutHint(tool.catalog(), options.portGiven())) {
        auto* box = new QMessageBox(QMessageBox::Information, QApplication::applicationDisplayName(), *hint,
                                    QMessageBox::Ok, &tool.window());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open(); // not modal to the program, so --quit-when-shown still quits
    }
    if (const auto logFile = options.logFile()) {
        QString error;
        if (!tool.recordLog(*logFile, logFileMaxBytes, error)) {
            std::fprintf(
                stderr, "velmarconfig: %s\n",
                qPrintable(
                    QCoreApplication::translate("velmar::DesktopTool", "%1; the tool goes on without it").arg(error)));
            // Once the window is up, in the event loop, where --quit-when-shown can still end it.
            QTimer::singleShot(0, &tool.window(), [&tool, error] {
                tool.window().showWhenIdle(
                    error + QCoreApplication::translate("velmar::DesktopTool", "; the tool goes on without it."));
            });
        }
    }
    if (const QString file = options.editFile(); !file.isEmpty()) {
        // In the event loop, so that a refused file's box does not hold up --quit-when-shown.
        QTimer::singleShot(0, &tool.window(), [&tool, file] { tool.window().backupCommands().editBackup(file); });
    }
    if (options.quitWhenShown())
        QTimer::singleShot(0, qApp, &QApplication::quit);
    return QApplication::exec();
}

} // namespace velmar
