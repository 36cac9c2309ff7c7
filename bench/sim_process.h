/*
 * started() is true exactly when the child printed a device path; otherwise error() explains why,
 * and the destructor ends the child.
 */
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// velmar-sim as a child process serving a pseudo-terminal.
class SimProcess {
public:
    SimProcess(const QString& program, const QStringList& arguments);
    ~SimProcess();
    bool started() const { return !device_.isEmpty(); }
    QString device() const { return device_; }
    QString error() const { return error_; }

private:
    QProcess process_;
    QString device_;
    QString error_;
};
