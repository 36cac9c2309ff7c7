#include "app/desktop_tool.h"

#include <QFileInfo>

namespace velmar {

DesktopTool::DesktopTool(const QStringList& portOptions, QStringList& warnings, Devices devices)
{
    for (const QString& option : portOptions) {
        QString error;
        if (const auto parsed = ParsePortOption(option, error)) {
            if (!QFileInfo::exists(parsed->device))
                warnings << QStringLiteral("--port %1: %2 does not exist (yet); the port is listed once it can be opened "
                                           "and Refresh is pressed")
                                .arg(option, parsed->device);
            catalog_.map(parsed->number, {parsed->device, QStringLiteral("given with --port")});
        } else {
            warnings << error + QStringLiteral(" (ignored)");
        }
    }
    if (devices == Devices::MappedAndDiscovered)
        catalog_.fillFrom(PortCatalog::discover());

    window_ = std::make_unique<MainWindow>(port_, clock_, messages_, [this](int number) {
        const auto device = catalog_.device(number);
        if (!device)
            return QString();
        return device->description.isEmpty() ? device->path
                                             : QStringLiteral("%1 (%2)").arg(device->path, device->description);
    });
    messages_.setParent(window_.get());
}

} // namespace velmar
