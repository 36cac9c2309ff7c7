/*
 * Holds two constant tables, one of module kinds and one of interface models, and answers every
 * lookup into them by a linear search. The track-kind lookups by registry value or model code fall
 * back to the Unknown row, so they return a reference. The lookups by file name and by group
 * return null instead. FamilyName, ArgumentPrefix and GroupName read the same tables for the words
 * that the lists and the command line show. InterfaceModel ends on the catch-all row with code -1,
 * and WbFramesFor reads the panel flags from the row it returns.
 */
#include "link/module_kinds.h"

#include <algorithm>
#include <array>

namespace velmar {

namespace {

// Row order matters because findKind returns the first row that matches. The track rows come
// first, so ArgumentPrefix for the track family stops at the Kv-E row, whose prefix is null. The
// FzAq and Gy rows are the only rows of their families.
constexpr std::array<ModuleKindRow, 6> kKinds{{
    {kTrackModules, kKvE, kModelKvE, "Kv-E", "Kv-E", "Kv-E", nullptr, kAllKvE},
    {kTrackModules, kNeboR, kModelNeboR, "Nebo-r", "Nebo-r", "KvRd", nullptr, kAllNebo},
    {kTrackModules, kKvAx, kModelKvAx, "KvAx", "KvAx", nullptr, nullptr, kAllKvAx},
    {kTrackModules, kKvUnknown, -1, "Unknown", "Unknown", nullptr, nullptr, 0},
    {kPowerModules, kKvNone, -1, "FzAq", nullptr, nullptr, "fz", kAllFz},
    {kGyModules, kKvNone, -1, "Gy", nullptr, nullptr, "gy", 0},
}};

// The track modules' family is named by what they are, not by a kind.
const char* const kTrackFamilyName = "Track";

// A group entry of a module list. kAllKvxx and kAllFz are both -1, so only the family tells them
// apart.
struct GroupRow {
    ModuleFamily family;
    int code;
    const char* name;
};

// In the order the lists offer them.
constexpr std::array<GroupRow, 5> kGroups{{
    {kTrackModules, kAllKvxx, "All_Kvxx"},
    {kTrackModules, kAllKvAx, "All_KvAx"},
    {kTrackModules, kAllKvE, "All_Kv-E"},
    {kTrackModules, kAllNebo, "All_Nebo"},
    {kPowerModules, kAllFz, "All"},
}};

// Searches kKinds from the start. The first row the predicate accepts wins, and the result is null
// when no row does.
template <typename Match>
const ModuleKindRow* findKind(Match match)
{
    const auto found = std::find_if(kKinds.begin(), kKinds.end(), match);
    return found == kKinds.end() ? nullptr : &*found;
}

// kKinds has a row with kKvUnknown, so this dereference always finds a row.
const ModuleKindRow& unknownTrackKind()
{
    return *findKind([](const ModuleKindRow& row) { return row.registryValue == kKvUnknown; });
}

} // namespace

std::span<const ModuleKindRow> ModuleKindTable()
{
    return kKinds;
}

const ModuleKindRow& TrackKind(int type)
{
    // Only track rows count, so the kKvNone of the other families never matches. For example, type
    // 3 finds KvAx and type 7 falls back to Unknown.
    const ModuleKindRow* row =
        findKind([type](const ModuleKindRow& row) { return row.family == kTrackModules && row.registryValue == type; });
    return row ? *row : unknownTrackKind();
}

const ModuleKindRow& TrackKindOfModel(int modelCode)
{
    const ModuleKindRow* row = findKind([modelCode](const ModuleKindRow& row) {
        // The modelCode >= 0 test keeps the Unknown row, whose model code is -1, from matching a
        // model code of -1.
        return row.family == kTrackModules && row.modelCode >= 0 && row.modelCode == modelCode;
    });
    return row ? *row : unknownTrackKind();
}

const ModuleKindRow* TrackKindByFileName(QStringView name)
{
    return findKind([name](const ModuleKindRow& row) {
        // The comparison is exact and case-sensitive. The null test skips any row that has no file
        // name.
        return row.family == kTrackModules && row.fileName && name == QLatin1String(row.fileName);
    });
}

const ModuleKindRow* TrackKindOfGroup(int code)
{
    // Group 0 means none, so code 0 never matches. kAllKvxx (-1) matches no track row either,
    // because no track row carries -1, so it gives null.
    return findKind([code](const ModuleKindRow& row) {
        return row.family == kTrackModules && row.group != 0 && row.group == code;
    });
}

QString TrackKindName(int type)
{
    return QString::fromLatin1(TrackKind(type).name);
}

QString FamilyName(ModuleFamily family)
{
    // The track family takes kTrackFamilyName rather than the name of a kind. Any other family
    // takes the name of its first row, and a family without rows, such as kInterfaceModule, also
    // ends up with the track name.
    const ModuleKindRow* row = family == kTrackModules
                                   ? nullptr
                                   : findKind([family](const ModuleKindRow& row) { return row.family == family; });
    return QString::fromLatin1(row ? row->name : kTrackFamilyName);
}

QString ArgumentPrefix(ModuleFamily family)
{
    // Takes the family's first row. For the track family that is the Kv-E row, whose prefix is
    // null, so the result is empty.
    const ModuleKindRow* row = findKind([family](const ModuleKindRow& row) { return row.family == family; });
    return row && row->argumentPrefix ? QString::fromLatin1(row->argumentPrefix) : QString();
}

QString GroupName(ModuleFamily family, int code)
{
    // Family and code must match together because -1 is shared. (kPowerModules, -1) gives "All"
    // and (kTrackModules, -1) gives "All_Kvxx".
    const auto found = std::find_if(kGroups.begin(), kGroups.end(), [&](const GroupRow& group) {
        return group.family == family && group.code == code;
    });
    return found == kGroups.end() ? QString() : QString::fromLatin1(found->name);
}

namespace {

// The catch-all row must stay last, because InterfaceModel falls back to back(). The Wb-E row's
// kNeverNewer makes the newer flag false for every version.
constexpr std::array<InterfaceModelRow, 5> kInterfaceModels{{
    {.typeCode = kWbE,
     .name = "Wb-E",
     .spaceBeforeVersion = false,
     .config = false,
     .extended = false,
     .newerAbove = kNeverNewer},
    {.typeCode = kWbL,
     .name = "Wb-L",
     .spaceBeforeVersion = true,
     .config = true,
     .extended = true,
     .newerAbove = 1010},
    {.typeCode = kWbG,
     .name = "Wb-G",
     .spaceBeforeVersion = true,
     .config = true,
     .extended = true,
     .newerAbove = 1010},
    {.typeCode = kNebo,
     .name = "Nebo",
     .spaceBeforeVersion = true,
     .config = true,
     .extended = false,
     .newerAbove = 1020},
    // Last, the row of any other code: a model this tool cannot tell apart is offered every panel.
    {.typeCode = -1,
     .name = "Unknown",
     .spaceBeforeVersion = false,
     .config = true,
     .extended = true,
     .newerAbove = kAlwaysNewer},
}};

} // namespace

const InterfaceModelRow& InterfaceModel(int typeCode)
{
    // known() keeps the -1 row out of the search. A typeCode of -1 reaches that row only through
    // the fallback, the same as any unlisted code.
    const auto found = std::find_if(kInterfaceModels.begin(), kInterfaceModels.end(),
                                    [typeCode](const auto& row) { return row.known() && row.typeCode == typeCode; });
    return found != kInterfaceModels.end() ? *found : kInterfaceModels.back();
}

QString InterfaceModelName(int typeCode)
{
    return QString::fromLatin1(InterfaceModel(typeCode).name);
}

WbFrameFlags WbFramesFor(int typeCode, int systemVersion)
{
    const InterfaceModelRow& model = InterfaceModel(typeCode);
    // The comparison is strict: Wb-L at version 1010 gets false and at 1011 gets true. The Unknown
    // row's kAlwaysNewer makes the flag true even for -1.
    return {model.config, model.extended, systemVersion > model.newerAbove};
}

} // namespace velmar
