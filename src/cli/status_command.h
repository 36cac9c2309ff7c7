#pragma once

#include "status/status_listing.h"

#include <QByteArray>
#include <QString>

namespace velmar {

class SystemSession;
class Progress;
struct StatusHooks;

// The format version of --status --json; docs/status-json.md describes it.
constexpr int kStatusJsonVersion = 1;

// The listing as aligned text: the system line, then a header and one line per module.
QString StatusText(const StatusListing& listing);
// The listing as one JSON object.
QByteArray StatusJson(const StatusListing& listing);

// The main window's status hooks, telling `progress` as each module is asked.
StatusHooks HooksWithProgress(const SystemSession& session, Progress& progress);

// The status query that every action on modules starts with, its progress on the
// console. Empty, with the reason on standard error, when the interface module did
// not answer.
std::optional<StatusListing> QueryStatusOnConsole(SystemSession& session);

// `--status [--json]`: kExitDone when every module answered the query, kExitNotDone
// when the interface module or some module did not (those are named on standard error).
int RunStatusCommand(SystemSession& session, bool json);

} // namespace velmar
