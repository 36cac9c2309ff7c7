#pragma once

#include "status/status_result.h"

#include <QString>

#include <optional>

namespace velmar {

// A word of the status query's values, each view with its own spelling ("Not Found" in
// the newer view, "Not found" in the classic one): either one of the design's fixed
// words, which the status windows show in the chosen language, or a figure (a number, a
// version, a model's name) that reads the same in every language. The command line
// prints the design's spelling.
class StatusWord {
public:
    // `source` is marked with QT_TRANSLATE_NOOP("velmar::StatusWindow", …) where it is chosen.
    static StatusWord fixed(const char* source);
    static StatusWord figure(QString text);

    // As the design spells it.
    QString text() const;
    // As the status windows show it.
    QString shown() const;

private:
    const char* source_ = nullptr;
    QString figure_;
};

// What a box shows where nothing is known: "Unknown".
StatusWord UnknownWord();

// "Active", "Idle", "Fault", "Hold", "Not Found", "Error", "-" (newer view);
// "OK", "Active", "Fault", "Not found", "Unknown" (classic view).
StatusWord ModuleStateWord(const ModuleStatus& status, StatusView view);

// The kind of a track module that is there: "Kv-E", "Nebo-r", "KvAx", "Unknown" in the
// newer view; "Kv-E", "KvRd", "Unknown" (not told) or "N.A." (none there) in the classic one.
StatusWord TrackKindWord(KvType kind, StatusView view);

// The type box of a track module's row: its kind, and in the newer view "-" for a
// primary part that is not there.
StatusWord TrackTypeBoxWord(const ModuleStatus& primary, StatusView view);

// A module's version in its box (the newer view): "Unknown" for one that does not tell
// it, "-" for a module that is not there.
StatusWord ModuleVersionWord(const ModuleStatus& status);

// A module's version where it is told, empty otherwise (none, or one the module does not tell).
QString ToldVersion(const ModuleStatus& status);

// "On", "Off", empty when not told.
StatusWord DipSwitchWord(std::optional<bool> on);

// The classic view's remaining capacity: the number, or "Unknown".
StatusWord CapacityWord(std::optional<int> remainingCapacity);

// The system rows both windows open with.
struct SystemWords {
    StatusWord system;
    StatusWord protVer;
    StatusWord sysVer; // the interface model and its version: "Wb-L 1.01 A"
    StatusWord license;
};
SystemWords SystemStatusWords(const OpeningAnswers& answers);

} // namespace velmar
