#pragma once

#include "core/fault_switches.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmar::sim {

// What velmar-sim was asked to do on its command line.
struct SimOptions {
    QString systemFile;
    QString logFile;  // empty: no log; "-": standard error
    QString linkPath; // empty: no symlink
    // Faults given on the command line, added on top of those of the system file.
    FaultSwitches extraFaults;
    bool splitPiecesGiven = false;
    bool splitPauseGiven = false;
    bool noiseGiven = false;
};

struct ParsedOptions {
    std::optional<SimOptions> options; // nothing: stop with `message` and `exitCode`
    QString message;
    int exitCode = 0;
};

ParsedOptions ParseSimOptions(const QStringList& arguments);

// Adds the command-line faults to those the system file asked for.
void ApplyExtraFaults(const SimOptions& options, FaultSwitches& faults);

} // namespace velmar::sim
