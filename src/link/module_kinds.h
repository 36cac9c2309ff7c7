#pragma once

#include "link/protocol.h"

#include <QString>
#include <QStringView>

#include <limits>
#include <span>

namespace velmar {

// One row per kind of module the status query tells apart: everything the lists, the
// windows, the status query, the backup file, the command line and the Traffic window
// know of it. A track module's kind is what the registry holds for it; an accessory
// power module and a Gy module are of their family's one kind.
struct ModuleKindRow {
    ModuleFamily family;
    KvType registryValue; // the registry's value for a track module; kKvNone for the other families
    int modelCode;        // the TrackModelCode its state byte reports; -1: none
    // As the lists, windows, messages and the command line show it: "Kv-E", "FzAq".
    const char* name;
    // Its name in a backup file's "kind": once written, never changed; nullptr where
    // the file names no kind (the other families have lists of their own).
    const char* fileName;
    // As the classic status query's window shows it ("KvRd" for a Nebo-r); nullptr
    // where the classic query cannot tell the kind.
    const char* classicName;
    // What the command line puts before the address ("fz4"); nullptr for a track
    // module, which it names by its number.
    const char* argumentPrefix;
    int group; // the GroupCode of the list entry for every module of the kind; 0: none
};

std::span<const ModuleKindRow> ModuleKindTable();

// The track-module kind of the registry's value, of the model code in a state byte, or
// of its name in a backup file; the row of an unknown kind for any other value or model
// code, and none for a name no kind has.
const ModuleKindRow& TrackKind(int type);
const ModuleKindRow& TrackKindOfModel(int modelCode);
const ModuleKindRow* TrackKindByFileName(QStringView name);
// The one track-module kind whose modules a group entry of the track list selects
// (kAllKvE: Kv-E); none for a group of several kinds (kAllKvxx) or no group.
const ModuleKindRow* TrackKindOfGroup(int code);

// "Kv-E", "Nebo-r", "KvAx", "Unknown" for the registry's types.
QString TrackKindName(int type);

// A family as the status windows, the lists and the command line name its modules:
// "FzAq", "Gy", and "Track" for the track modules (and any family that has no kind).
QString FamilyName(ModuleFamily family);

// The name of a group entry of a module list ("All_Kvxx", "All_Kv-E", "All" …) by its
// family and GroupCode; empty for a code that is no group of the family.
QString GroupName(ModuleFamily family, int code);

// What the command line puts before a module's address: "fz", "gy"; empty for the
// track modules.
QString ArgumentPrefix(ModuleFamily family);

// Which panels of the interface page fit a model: the configuration frame, the
// extended bits (38k4, Fz64, DCC FA, Ret.Report, Debug.M) and the newer option bits.
struct WbFrameFlags {
    bool config = true;
    bool extended = true;
    bool newer = true;
    friend bool operator==(const WbFrameFlags&, const WbFrameFlags&) = default;
};

// One row per interface model: its name, how the status window writes its version
// after it, and which panels of the interface page fit it. A code no row has is the
// unknown model's row (also no code received, -1).
struct InterfaceModelRow {
    int typeCode; // the InterfaceTypeCode; -1 for the unknown model
    // "Wb-L", "Unknown": the interface page's label, the status listing, the Traffic window.
    const char* name;
    // The status window's system-version box: the version follows the name after a space
    // ("Wb-L 1.01 A") or directly ("Wb-E1.01").
    bool spaceBeforeVersion;
    bool config;
    bool extended;
    // The newer option bits fit from the system version above this one.
    int newerAbove;
    bool known() const { return typeCode >= 0; }
};
inline constexpr int kAlwaysNewer = std::numeric_limits<int>::min();
inline constexpr int kNeverNewer = std::numeric_limits<int>::max();

const InterfaceModelRow& InterfaceModel(int typeCode);
// "Wb-E", "Wb-L", "Wb-G", "Nebo", or "Unknown" for any other code, also for none (-1).
QString InterfaceModelName(int typeCode);
// The panels for a model at a system version (-1: none received).
WbFrameFlags WbFramesFor(int typeCode, int systemVersion);

} // namespace velmar
