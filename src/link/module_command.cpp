/*
 * Turns a module command into frames. ModuleCommandDispatcher asks a target source which entry is
 * selected and expands that code into indices or addresses: a single module, or a group. For each
 * one SendModuleFrame prefixes the routing values. The whole dispatch runs inside one sequence,
 * opens with an empty frame, and sends a trailing empty frame when every frame was answered. The
 * target group is set on the link while a group is sent, so the traffic can name it.
 */
#include "link/module_command.h"

#include "basics/message_boxes.h"
#include "link/link.h"
#include "link/open_port_check.h"

#include <QCoreApplication>

#include <initializer_list>
#include <vector>

namespace velmar {

namespace {

const char* const kRequestStatus =
    QT_TRANSLATE_NOOP("velmar::ModuleCommand", "Please request Status first to register modules");

std::vector<int> trackTargetIndices(int code, const ModuleCommandDispatcher::KvTypeSource& kvType)
{
    std::vector<int> targets;
    // Walks every slot from 0 to last and keeps those whose module type matches.
    auto collect = [&](int last, auto matches) {
        for (int index = 0; index <= last; ++index) {
            if (matches(kvType(index)))
                targets.push_back(index);
        }
    };
    switch (code) {
    case kAllKvAx: collect(kTrackIndices - 1, [](int type) { return type == kKvAx; }); break;
    case kAllNebo: collect(kTrackAddresses - 1, [](int type) { return type == kNeboR; }); break;
    case kAllKvE: collect(kTrackAddresses - 1, [](int type) { return type == kKvE; }); break;
    case kAllKvxx: collect(kTrackIndices - 1, [](int type) { return type == kKvAx || type == kKvE; }); break;
    default:
        // A code that is not a group code stands for one index; a code out of range yields no
        // target.
        if (code >= 0 && code < kTrackIndices)
            targets.push_back(code);
        break;
    }
    return targets;
}

// Every address for "All", whether or not a module was found there; nothing for a
// code that names no address.
std::vector<int> powerTargetAddresses(int code)
{
    std::vector<int> targets;
    // For kAllFz every address from 0 to kPowerAddresses - 1 is targeted.
    if (code == kAllFz) {
        for (int address = 0; address < kPowerAddresses; ++address)
            targets.push_back(address);
    } else if (code >= 0 && code < kPowerAddresses) {
        targets.push_back(code);
    }
    return targets;
}

// The values that say whom the frame is for, then the command's code and its arguments;
// the frame's length is the number of values so gathered.
bool SendCommandFrame(Link& link, std::initializer_list<std::uint8_t> routing, std::uint8_t code,
                      const ModuleCommand& command)
{
    DataValues values{};
    std::size_t count = 0;
    for (const std::uint8_t value : routing)
        values[count++] = value;
    // The count ends up as the routing length plus one plus the number of arguments, for example 2
    // + 1 + 3 = 6.
    values[count++] = code;
    for (const std::uint8_t argument : command.arguments())
        values[count++] = argument;
    return link.SendFrame(static_cast<std::uint8_t>(count), values);
}

} // namespace

bool SendModuleFrame(Link& link, ModuleRef module, const ModuleCommand& command)
{
    if (module.isTrack()) {
        const int index = module.trackIndex();
        // A track module takes its command value from both its index and the command's code.
        return SendCommandFrame(link, {kToModule, TrackAddressValue(index)}, TrackCommandValue(index, command.code()),
                                command);
    }
    return SendCommandFrame(link, {kToModule, PowerAddressValue(module.address)}, command.code(), command);
}

void ModuleCommandDispatcher::setTrackTargets(TargetSource targets, KvTypeSource kvTypeByAddr)
{
    trackTargets_ = std::move(targets);
    kvTypeByAddr_ = std::move(kvTypeByAddr);
}

void ModuleCommandDispatcher::setPowerTargets(TargetSource targets)
{
    powerTargets_ = std::move(targets);
}

void ModuleCommandDispatcher::SendModuleCommand(ModuleFamily family, const ModuleCommand& command)
{
    // Without an open port nothing is sent and no sequence begins.
    if (!RequireOpenPort(link_))
        return;
    auto sequence = link_.beginSequence();
    // A failed opening exchange ends the dispatch; its failure was already reported by SendFrame.
    if (!link_.sendEmptyFrame())
        return;

    bool sent = true;
    switch (family) {
    case kTrackModules:
        sent = sendToEach(
            trackTargets_, [this](int code) { return trackTargetIndices(code, kvTypeByAddr_); },
            [](int index) { return ModuleRef::fromTrackIndex(index).value(); }, command);
        break;
    case kPowerModules: sent = sendToEach(powerTargets_, powerTargetAddresses, ModuleRef::power, command); break;
    case kInterfaceModule: sent = SendCommandFrame(link_, {kToInterface}, command.code(), command); break;
    default: break;
    }
    if (sent)
        link_.sendEmptyFrame();
}

bool ModuleCommandDispatcher::sendToEach(const TargetSource& source,
                                         const std::function<std::vector<int>(int code)>& targetsOf,
                                         const std::function<ModuleRef(int target)>& moduleOf,
                                         const ModuleCommand& command)
{
    // A missing source counts as no entries.
    const TargetSelection selection = source ? source() : TargetSelection{};
    if (selection.entryCount == 0) {
        link_.messages().show(QCoreApplication::translate("velmar::ModuleCommand", kRequestStatus),
                              MessageIcon::Exclamation);
        // True here lets the caller still send the closing empty frame after the message.
        return true;
    }
    // Only a negative code names a group; a single module is recorded as group 0.
    link_.setTargetGroup(selection.selectedCode < 0 ? selection.selectedCode : 0);
    bool sent = true;
    for (const int target : targetsOf(selection.selectedCode)) {
        sent = SendModuleFrame(link_, moduleOf(target), command);
        // The first unanswered frame stops the rest, and the closing empty frame is then skipped.
        if (!sent)
            break;
    }
    // Reset after the loop, also after a failure, so later frames are not put under this group.
    link_.setTargetGroup(0);
    return sent;
}

} // namespace velmar
