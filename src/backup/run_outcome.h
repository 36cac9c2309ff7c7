#pragma once

namespace velmar {

// How a backup, a restore or one of their runs of exchanges ended: the one answer the
// window and the command line present. A run of exchanges on its own ends Complete,
// LinkFailed or Cancelled; the other cases say how a whole backup or restore ended.
enum class RunOutcome {
    Complete,    // all of it done, and verified where it verifies
    Incomplete,  // done, but values are missing or did not read back as written, or
                 // modules of the file had nowhere to go
    Refused,     // the file was refused, or values of it were (and were left alone), or
                 // a backup cannot be written where it was to go
    LinkFailed,  // an exchange got no valid reply: the line is lost
    Cancelled,   // the user stopped the run
    PortClosed,  // no port is open ("Selecteer communicatie poort" was shown)
    NoSystem,    // the interface module did not answer the status query
    WriteFailed, // the backup file could not be written after the read
};

} // namespace velmar
