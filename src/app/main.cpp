#include "link/clock.h"
#include "link/port_catalog.h"
#include "link/qt_serial_port.h"
#include "ui/main_window.h"
#include "ui/qt_message_boxes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include <cstdio>

using namespace velmar;

namespace {

PortCatalog buildCatalog(const QStringList& portOptions)
{
    PortCatalog catalog;
    for (const QString& option : portOptions) {
        QString error;
        if (const auto parsed = ParsePortOption(option, error)) {
            catalog.map(parsed->number, {parsed->device, QStringLiteral("given with --port")});
        } else {
            std::fprintf(stderr, "velmarconfig: %s (ignored)\n", qPrintable(error));
        }
    }
    catalog.fillFrom(PortCatalog::discover());
    return catalog;
}

} // namespace

int main(int argc, char* argv[])
{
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
    parser.addOption(portOption);
    const QCommandLineOption quitWhenShown(QStringLiteral("quit-when-shown"),
                                           QStringLiteral("Quit as soon as the window is shown (for timing start-up)."));
    parser.addOption(quitWhenShown);
    parser.process(app);

    const PortCatalog catalog = buildCatalog(parser.values(portOption));
    for (const auto& [number, device] : catalog.entries()) {
        if (!QFileInfo::exists(device.path))
            std::fprintf(stderr, "velmarconfig: port %d: %s does not exist (yet)\n", number, qPrintable(device.path));
    }

    QtSerialPort port(catalog);
    SteadyClock clock;
    QtMessageBoxes messages;
    MainWindow window(port, clock, messages, [&catalog](int number) {
        const auto device = catalog.device(number);
        if (!device)
            return QString();
        return device->description.isEmpty() ? device->path
                                             : QStringLiteral("%1 (%2)").arg(device->path, device->description);
    });
    messages.setParent(&window);
    window.show();
    if (parser.isSet(quitWhenShown))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
