#pragma once

#include "app/main_window.h"
#include "link/clock.h"
#include "link/port_catalog.h"
#include "link/qt_serial_port.h"
#include "widgets/qt_message_boxes.h"

#include <QStringList>

#include <memory>

namespace velmar {

// The tool as it runs on a desktop: ports numbered from the --port options and the
// machine's serial devices, the steady clock, message boxes on screen.
class DesktopTool {
public:
    enum class Devices { MappedOnly, MappedAndDiscovered };

    // `portOptions` are the values of --port; each one that cannot be used adds a
    // sentence to `warnings`.
    DesktopTool(const QStringList& portOptions, QStringList& warnings,
                Devices devices = Devices::MappedAndDiscovered);

    MainWindow& window() { return *window_; }
    const PortCatalog& catalog() const { return catalog_; }

private:
    PortCatalog catalog_;
    QtSerialPort port_{catalog_};
    SteadyClock clock_;
    QtMessageBoxes messages_;
    std::unique_ptr<MainWindow> window_;
};

} // namespace velmar
