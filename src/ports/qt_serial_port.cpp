#include "ports/qt_serial_port.h"

#include "ports/serial_permission.h"

#include <QCoreApplication>

namespace velmar {

namespace {

bool isLoss(QSerialPort::SerialPortError error)
{
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError || error == QSerialPort::WriteError;
}

} // namespace

QtSerialPort::QtSerialPort(const PortCatalog& catalog, LowLatencyRequest requestLowLatency, QStringList lockFolders)
    : catalog_(catalog), requestLowLatency_(std::move(requestLowLatency)), lockFolders_(std::move(lockFolders))
{
    port_.setReadBufferSize(4096);
    // While the line is idle the port's own read notifier sees a hang-up first. It is
    // handled once the notifier has returned: closing the port inside its signal
    // would pull the notifier from under it.
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_, [this](QSerialPort::SerialPortError error) {
        if (!isLoss(error))
            return;
        QMetaObject::invokeMethod(
            &port_, [this] { lost(); }, Qt::QueuedConnection);
    });
}

bool QtSerialPort::open(int number, QString* reason)
{
    close();
    const auto device = catalog_.device(number);
    if (!device) {
        if (reason)
            *reason = QCoreApplication::translate("velmar::QtSerialPort", "No serial device is known as port %1.")
                          .arg(number);
        return false;
    }
    const auto refuse = [&](const QString& systemText) {
        if (reason)
            *reason = OpenFailureText(number, DiagnoseOpenFailure(device->path, systemText, lockFolders_));
        port_.clearError();
        return false;
    };
    RemoveStaleLocks(device->path, lockFolders_);
    // The serial port library takes a lock that names no program for one left behind
    // and removes it, even while its process runs: a lock of a live process is
    // respected here, before the library sees it.
    if (LockHolderOf(device->path, lockFolders_))
        return refuse({});
    port_.setPortName(device->path);
    if (!port_.open(QIODevice::ReadWrite))
        return refuse(port_.errorString());
    const bool configured = port_.setBaudRate(QSerialPort::Baud19200) && port_.setDataBits(QSerialPort::Data8) &&
                            port_.setParity(QSerialPort::NoParity) && port_.setStopBits(QSerialPort::OneStop) &&
                            port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        if (reason)
            *reason = QCoreApplication::translate("velmar::QtSerialPort",
                                                  "Port %1 (%2) refused the line settings 19200 baud 8N1: %3")
                          .arg(number)
                          .arg(device->path, port_.errorString());
        port_.close();
        port_.clearError();
        return false;
    }
    // Some interface adapters draw their power from the modem control lines.
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(true);
    port_.clearError();
    number_ = number;
    lowLatency_ = requestLowLatency_ && requestLowLatency_(static_cast<int>(port_.handle())) ? LowLatency::On
                                                                                             : LowLatency::NotOffered;
    return true;
}

void QtSerialPort::close()
{
    if (port_.isOpen())
        port_.close();
    port_.clearError();
    number_ = 0;
    lowLatency_ = LowLatency::NotAsked;
}

bool QtSerialPort::isOpen() const
{
    return port_.isOpen();
}

bool QtSerialPort::lost()
{
    const auto error = port_.error();
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
        return false;
    if (isLoss(error)) {
        drop();
        return true;
    }
    port_.clearError();
    return false;
}

void QtSerialPort::drop()
{
    if (!port_.isOpen())
        return;
    const int number = number_;
    const auto device = catalog_.device(number);
    close();
    reportLost(number, device ? device->path : port_.portName());
}

int QtSerialPort::bytesWaiting()
{
    if (!port_.isOpen())
        return 0;
    if (port_.bytesAvailable() == 0) {
        // Bytes still in the driver count as waiting too; a zero wait only looks.
        port_.waitForReadyRead(0);
        if (lost())
            return 0;
    }
    return static_cast<int>(port_.bytesAvailable());
}

std::uint8_t QtSerialPort::readByte()
{
    char byte = 0;
    port_.getChar(&byte);
    return static_cast<std::uint8_t>(byte);
}

bool QtSerialPort::writeBytes(std::span<const std::uint8_t> bytes)
{
    if (!port_.isOpen())
        return false;
    const auto written = port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    port_.flush();
    if (lost())
        return false;
    return written == static_cast<qint64>(bytes.size());
}

bool QtSerialPort::waitForBytes(int milliseconds)
{
    if (!port_.isOpen())
        return false;
    if (port_.bytesAvailable() > 0)
        return true;
    const bool arrived = port_.waitForReadyRead(milliseconds);
    if (!arrived)
        lost();
    return arrived;
}

} // namespace velmar
