#include "app/desktop_tool.h"

#include "link/device_identity.h"
#include "link/link.h"

#include <QCoreApplication>
#include <QFileInfo>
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
                warnings << QStringLiteral("--port %1: %2 does not exist (yet); the port is listed once it appears")
                                .arg(option, parsed->device);
            catalog_.map(parsed->number, {parsed->device, QStringLiteral("given with --port")});
        } else {
            warnings << error + QStringLiteral(" (ignored)");
        }
    }
    if (devices == Devices::MappedAndDiscovered)
        catalog_.fillFrom(PortCatalog::discover());

    auto* onScreen = messages_ ? nullptr : new QtMessageBoxes;
    if (onScreen)
        messages_.reset(onScreen);
    window_ = std::make_unique<MainWindow>(port_, clock_, *messages_, [this](int number) { return describe(number); },
                                           logWindow);
    if (onScreen)
        onScreen->setParent(window_.get());
    window_->setPortIdentifier([this](int number) {
        const auto device = catalog_.device(number);
        return device ? IdentifyDevice(device->path) : DeviceIdentity{};
    });

    watch_ = std::make_unique<PortWatch>(catalog_, devices == Devices::MappedAndDiscovered ? QStringLiteral("/dev")
                                                                                            : QString());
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
    const QString tool = QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                                     QCoreApplication::applicationVersion());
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

} // namespace velmar
