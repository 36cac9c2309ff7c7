#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// velmar-sim as a child process serving a pseudo-terminal, for the benchmarks and
// the end-to-end tests.
class SimProcess {
public:
    SimProcess(const QString& program, const QStringList& arguments);
    ~SimProcess();
    bool started() const { return !device_.isEmpty(); }
    QString device() const { return device_; }
    QString error() const { return error_; }
    // Ends the simulator as an interrupt would (SIGTERM), or at once (SIGKILL).
    void stop();
    void kill();

private:
    QProcess process_;
    QString device_;
    QString error_;
};

// The data values of every frame the simulator logged as received ("in" lines of
// its --log file), empty frames included.
std::vector<std::vector<std::uint8_t>> ReceivedFramesInLog(const QString& logPath);
