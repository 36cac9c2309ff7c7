#pragma once

#include "core/emission_schedule.h"
#include "core/velmar_system.h"
#include "frame_log.h"

#include <QString>

namespace velmar::sim {

// Serves a VelmarSystem on a pseudo-terminal. It keeps a descriptor of the terminal
// side open itself, so a client can come and go: the line never hangs up, and with
// nobody connected the server sleeps in poll() like at any other quiet moment.
class PtyServer {
public:
    PtyServer(VelmarSystem& system, FrameLog& log);
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    bool open(QString& error);
    QString devicePath() const { return devicePath_; }
    // Makes `path` a symlink to the device; replaces a symlink left by an earlier run.
    bool makeLink(const QString& path, QString& error);

    // Serves until `stopFd` becomes readable. Returns the exit status.
    int serve(int stopFd);

private:
    void readRequests(double now);
    void sendArrived(double now);

    VelmarSystem& system_;
    FrameLog& log_;
    EmissionSchedule schedule_;
    int master_ = -1;
    int slave_ = -1;
    QString devicePath_;
    QString linkPath_;
};

} // namespace velmar::sim
