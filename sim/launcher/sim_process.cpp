/*
 * Runs the simulator as a child process and takes the device name from the first line it prints on
 * stdout; stop and kill end it. ReceivedFramesInLog reads back the frames the simulator logged as
 * received.
 */
#include "sim_process.h"

#include <QFile>

SimProcess::SimProcess(const QString& program, const QStringList& arguments)
{
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start(program, arguments);
    if (!process_.waitForStarted(5000)) {
        error_ = QStringLiteral("cannot start %1").arg(program);
        return;
    }
    // Waits until a full line is available, or until 5 s pass with no new output.
    while (!process_.canReadLine() && process_.waitForReadyRead(5000)) {
    }
    device_ = QString::fromUtf8(process_.readLine()).trimmed();
    // When no device line came, the error includes whatever the child wrote to stderr.
    if (device_.isEmpty())
        error_ =
            QStringLiteral("%1 printed no device: %2").arg(program, QString::fromUtf8(process_.readAllStandardError()));
}

SimProcess::~SimProcess()
{
    stop();
}

void SimProcess::stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    // If the child has not ended 3 s after the terminate request, it is killed.
    if (!process_.waitForFinished(3000))
        kill();
}

void SimProcess::kill()
{
    process_.kill();
    process_.waitForFinished(3000);
}

std::vector<std::vector<std::uint8_t>> ReceivedFramesInLog(const QString& logPath)
{
    std::vector<std::vector<std::uint8_t>> frames;
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return frames;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Only lines whose second space-separated field is "in" are used; the hex values start at
        // the third field.
        if (fields.size() < 3 || fields[1] != QLatin1String("in"))
            continue;
        std::vector<std::uint8_t> values;
        bool hex = true;
        for (qsizetype i = 2; i < fields.size() && hex; ++i)
            values.push_back(static_cast<std::uint8_t>(fields[i].trimmed().toUInt(&hex, 16) & 127));
        if (hex && values.size() >= 2)
            frames.emplace_back(values.begin() + 1, values.end() - 1); // without header and check
    }
    return frames;
}
