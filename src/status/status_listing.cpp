#include "status/status_listing.h"

#include "link/module_kinds.h"

namespace velmar {

namespace {

// "-" (no answer), "Not Found"/"Not found" and the reset text "Unknown" say that no
// module is known there.
bool isThere(const QString& state)
{
    return state != kNoAnswerText && state != kUnknownText &&
           state.compare(QStringLiteral("Not Found"), Qt::CaseInsensitive) != 0;
}

QString told(const QString& text)
{
    return text == kUnknownText || text == kNoAnswerText ? QString() : text;
}

// A module the newer query asked: listed when there, named when its answer did not count.
void listNewerModule(StatusListing& listing, const ListedModule& module, const QString& name)
{
    if (module.state == kNoAnswerText)
        listing.unanswered << name;
    else if (isThere(module.state))
        listing.modules.push_back(module);
}

void listNewer(const NewerStatusFields& fields, StatusListing& listing)
{
    for (int address = 0; address < kTrackAddresses; ++address) {
        const ModuleRef primary = ModuleRef::track(address);
        const ModuleRef secondary = ModuleRef::track(address, 1);
        const bool twoParts = fields.kvKind[address] == kKvAx;
        listNewerModule(
            listing,
            {primary, twoParts, fields.kvType[address], fields.kvStatus[address], told(fields.kvVersion[address])},
            primary.name(false));
        // Only a KvAx primary part that is there has its secondary part asked.
        if (twoParts && isThere(fields.kvStatus[address]))
            listNewerModule(listing,
                            {secondary, true, fields.kvType[address], fields.kvStatus[secondary.trackIndex()],
                             told(fields.kvVersion[secondary.trackIndex()])},
                            secondary.name(false));
    }
    for (int address = 0; address < kPowerAddresses; ++address) {
        const ModuleRef module = ModuleRef::power(address);
        listNewerModule(
            listing, {module, false, FamilyName(kPowerModules), fields.fzStatus[address], told(fields.fzVer[address])},
            module.name(false));
    }
    for (int address = 0; address < kGyAddresses; ++address) {
        const ModuleRef module{kGyModules, address, 0};
        listNewerModule(listing,
                        {module, false, FamilyName(kGyModules), fields.gyStatus[address], told(fields.gyVer[address])},
                        module.name(false));
    }
}

void listClassic(const ClassicStatusFields& fields, StatusListing& listing)
{
    listing.remainingCapacity = told(fields.cap);
    listing.dipSwitches = fields.dip;
    // A question without a valid answer leaves every field it fills at "Unknown".
    bool typesUnknown = false;
    for (int address = 0; address < kTrackAddresses; ++address) {
        if (!isThere(fields.kvStatus[address]))
            continue;
        typesUnknown = typesUnknown || fields.kvType[address] == kUnknownText;
        listing.modules.push_back(
            {ModuleRef::track(address), false, fields.kvType[address], fields.kvStatus[address], {}});
    }
    for (int address = 0; address < kPowerAddresses; ++address) {
        if (isThere(fields.fzStatus[address]))
            listing.modules.push_back(
                {ModuleRef::power(address), false, FamilyName(kPowerModules), fields.fzStatus[address], {}});
    }
    if (fields.kvStatus[0] == kUnknownText)
        listing.unanswered << QStringLiteral("track modules");
    if (typesUnknown)
        listing.unanswered << QStringLiteral("track module types");
    if (fields.fzStatus[0] == kUnknownText)
        listing.unanswered << QStringLiteral("FzAq modules");
}

} // namespace

StatusListing ListStatus(const StatusFindings& findings)
{
    StatusListing listing;
    static_cast<InterfaceDescription&>(listing) = DescribeInterface(findings.answers);
    if (const auto* classic = std::get_if<ClassicStatusFields>(&findings.fields)) {
        listing.classic = true;
        listing.systemStatus = classic->system.system;
        listClassic(*classic, listing);
    } else {
        const auto& newer = std::get<NewerStatusFields>(findings.fields);
        listing.systemStatus = newer.system.system;
        listNewer(newer, listing);
    }
    return listing;
}

} // namespace velmar
