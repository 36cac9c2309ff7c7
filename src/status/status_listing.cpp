/*
 * Turns a StatusResult into a StatusListing: the interface description and system answers, the
 * modules that are there, and the names of what got no valid answer. The newer view judges each
 * asked module on its own, while the classic view lists only modules marked There and reports
 * unanswered questions per family.
 */
#include "status/status_listing.h"

namespace velmar {

namespace {

bool isListed(const ModuleStatus& status)
{
    // A secondary part that answered as something else is there, if faulty.
    return status.presence == Presence::There || status.presence == Presence::WrongKind;
}

// A module the newer query asked: listed when there, named when its answer did not count.
void listNewerModule(StatusListing& listing, const ListedModule& module)
{
    // A NotFound module is dropped without a word; only a NoAnswer one is named.
    if (module.status.presence == Presence::NoAnswer)
        listing.unanswered << module.module.name(false);
    else if (isListed(module.status))
        listing.modules.push_back(module);
}

void listNewer(const StatusResult& result, StatusListing& listing)
{
    for (int address = 0; address < kTrackAddresses; ++address) {
        const ModuleStatus& primary = result.track[address];
        const ModuleRef secondary = ModuleRef::track(address, 1);
        // The secondary entry carries the primary's kind and follows its primary directly, so each
        // KvAx appears as two adjacent parts.
        const bool twoParts = primary.presence == Presence::There && primary.kind == kKvAx;
        listNewerModule(listing, {ModuleRef::track(address), twoParts, primary.kind, primary});
        // Only a KvAx primary part that is there has its secondary part asked.
        if (twoParts)
            listNewerModule(listing, {secondary, true, primary.kind, result.track[secondary.trackIndex()]});
    }
    for (int address = 0; address < kPowerAddresses; ++address)
        listNewerModule(listing, {ModuleRef::power(address), false, kKvNone, result.power[address]});
    for (int address = 0; address < kGyAddresses; ++address)
        listNewerModule(listing, {ModuleRef::gy(address), false, kKvNone, result.gy[address]});
}

void listClassic(const StatusResult& result, StatusListing& listing)
{
    // Capacity and DIP switches come only from the classic result, so a newer listing leaves them
    // empty.
    listing.remainingCapacity = result.remainingCapacity;
    listing.dipSwitchOn = result.dipSwitchOn;
    bool typesUnknown = false;
    for (int address = 0; address < kTrackAddresses; ++address) {
        const ModuleStatus& module = result.track[address];
        if (module.presence != Presence::There)
            continue;
        // Any present track module whose type came back unrecognised adds a single "track module
        // types" entry below, however many there are.
        typesUnknown = typesUnknown || module.kind == kKvUnknown;
        listing.modules.push_back({ModuleRef::track(address), false, module.kind, module});
    }
    for (int address = 0; address < kPowerAddresses; ++address) {
        if (result.power[address].presence == Presence::There)
            listing.modules.push_back({ModuleRef::power(address), false, kKvNone, result.power[address]});
    }
    // Each classic question answers for a whole family.
    if (result.track[0].presence == Presence::NoAnswer)
        listing.unanswered << QStringLiteral("track modules");
    if (typesUnknown)
        listing.unanswered << QStringLiteral("track module types");
    if (result.power[0].presence == Presence::NoAnswer)
        listing.unanswered << QStringLiteral("FzAq modules");
}

} // namespace

StatusListing ListStatus(const StatusResult& result)
{
    StatusListing listing;
    // Assigns only the InterfaceDescription base part; the remaining fields are filled below.
    static_cast<InterfaceDescription&>(listing) = DescribeInterface(result.system);
    listing.view = result.view;
    listing.system = result.system;
    if (result.view == StatusView::Classic)
        listClassic(result, listing);
    else
        listNewer(result, listing);
    return listing;
}

} // namespace velmar
