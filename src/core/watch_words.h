#pragma once

#include "status/watch_event.h"

#include <QByteArray>
#include <QString>

namespace velmar {

// What the layout watch tells, in words: the one place that turns its readings into
// text, for the window's label and log and for the command line alike.

// "OK", "Hold", "Fault", "Fault+Hold"; a hold that comes from this tool's own "Stop"
// says so: "Hold (Stop ticked)".
QString SystemReadingText(const SystemReading& reading);
// "Track 9 (Kv-E)", "Track 3.1 (KvAx)", "FzAq 4".
QString WatchedModuleName(ModuleRef module, KvType kind);
// The local time with its offset from UTC: "2024-05-17T21:40:03.120+02:00".
QString WatchTimeText(const QDateTime& time);

// What changed, from and to: "System: Hold (Stop ticked) → Fault+Hold (Stop ticked)",
// "Track 9 (Kv-E): Active → Fault", "Line: lost, no answer", "Line: lost, /dev/ttyUSB0
// went away", "Line: answers again".
QString WatchChangeText(const WatchEvent& event);
// The whole state: "System: OK; Track 0 (Kv-E): Active; FzAq 1: Hold".
QString WatchSnapshotText(const WatchSnapshot& snapshot);

// One JSON object on one line, without its line end.
QByteArray WatchChangeJson(const WatchEvent& event);
QByteArray WatchSnapshotJson(const WatchSnapshot& snapshot);

} // namespace velmar
