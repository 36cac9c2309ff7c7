#include "app/desktop_tool.h"
#include "link/serial_permission.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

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
    const QCommandLineOption quitWhenShown(QStringLiteral("quit-when-shown"),
                                           QStringLiteral("Quit as soon as the window is shown (for timing start-up)."));
    parser.addOption(portOption);
    parser.addOption(quitWhenShown);
    parser.process(app);

    QStringList warnings;
    velmar::DesktopTool tool(parser.values(portOption), warnings);
    for (const QString& warning : warnings)
        std::fprintf(stderr, "velmarconfig: %s\n", qPrintable(warning));

    tool.window().show();
    if (const auto hint = velmar::DialoutHint(tool.catalog(), parser.isSet(portOption))) {
        auto* box = new QMessageBox(QMessageBox::Information, QApplication::applicationDisplayName(), *hint,
                                    QMessageBox::Ok, &tool.window());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open(); // not modal to the program, so --quit-when-shown still quits
    }
    if (parser.isSet(quitWhenShown))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
