#pragma once

#include "status/status_result.h"

#include <QString>

#include <optional>

namespace velmar {

// The status query's values in the design's words, each view with its own spelling
// ("Not Found" in the newer view, "Not found" in the classic one). The status windows
// show them translated (StatusFieldText); the command line prints them as they are.

// What a box shows where nothing is known.
inline const QString kUnknownWord = QStringLiteral("Unknown");

// "Active", "Idle", "Fault", "Hold", "Not Found", "Error", "-" (newer view);
// "OK", "Active", "Fault", "Not found", "Unknown" (classic view).
QString ModuleStateWord(const ModuleStatus& status, StatusView view);

// The kind of a track module that is there: "Kv-E", "Nebo-r", "KvAx", "Unknown" in the
// newer view; "Kv-E", "KvRd", "Unknown" (not told) or "N.A." (none there) in the classic one.
QString TrackKindWord(KvType kind, StatusView view);

// The type box of a track module's row: its kind, and in the newer view "-" for a
// primary part that is not there.
QString TrackTypeBoxWord(const ModuleStatus& primary, StatusView view);

// A module's version in its box (the newer view): "Unknown" for one that does not tell
// it, "-" for a module that is not there.
QString ModuleVersionWord(const ModuleStatus& status);

// A module's version where it is told, empty otherwise (none, or one the module does not tell).
QString ToldVersion(const ModuleStatus& status);

// "On", "Off", empty when not told.
QString DipSwitchWord(std::optional<bool> on);

// The system rows both windows open with.
struct SystemWords {
    QString system;
    QString protVer;
    QString sysVer; // the interface model and its version: "Wb-L 1.01 A"
    QString license;
};
SystemWords SystemStatusWords(const OpeningAnswers& answers);

} // namespace velmar
