/*
 * Starts the simulator and takes the first line of its stdout, trimmed, as the device path. It
 * waits at most 5 s to start and 5 s per read, and an empty line leaves an error that carries its
 * stderr. Destruction terminates the child and kills it after 3 s.
 */
#include "sim_process.h"

SimProcess::SimProcess(const QString& program, const QStringList& arguments)
{
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start(program, arguments);
    if (!process_.waitForStarted(5000)) {
        error_ = QStringLiteral("cannot start %1").arg(program);
        return;
    }
    while (!process_.canReadLine() && process_.waitForReadyRead(5000)) {
    }
    device_ = QString::fromUtf8(process_.readLine()).trimmed();
    if (device_.isEmpty())
        error_ = QStringLiteral("%1 printed no device: %2").arg(program, QString::fromUtf8(process_.readAllStandardError()));
}

SimProcess::~SimProcess()
{
    process_.terminate();
    if (!process_.waitForFinished(3000))
        process_.kill();
    process_.waitForFinished(1000);
}
