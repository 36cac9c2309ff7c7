#include "link/module_command.h"

#include "link/link.h"
#include "link/open_port_check.h"
#include "widgets/message_boxes.h"

#include <vector>

namespace velmar {

namespace {

const QString kRequestStatus = QStringLiteral("Please request Status first to register modules");

std::vector<int> trackTargetIndices(int code, const ModuleCommandDispatcher::KvTypeSource& kvType)
{
    std::vector<int> targets;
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
    if (code == kAllFz) {
        for (int address = 0; address < kPowerAddresses; ++address)
            targets.push_back(address);
    } else if (code >= 0 && code < kPowerAddresses) {
        targets.push_back(code);
    }
    return targets;
}

} // namespace

DataValues TrackModuleFrame(int index, std::uint8_t command, std::uint8_t firstArgument,
                            std::uint8_t secondArgument)
{
    return DataValues{kToModule, TrackAddressValue(index), TrackCommandValue(index, command), firstArgument,
                      secondArgument};
}

DataValues PowerModuleFrame(int address, std::uint8_t command, std::uint8_t firstArgument,
                            std::uint8_t secondArgument)
{
    return DataValues{kToModule, PowerAddressValue(address), command, firstArgument, secondArgument};
}

bool SendTrackModuleFrame(Link& link, int index, std::uint8_t argumentCount, std::uint8_t command,
                          std::uint8_t firstArgument, std::uint8_t secondArgument)
{
    return link.SendFrame(static_cast<std::uint8_t>(argumentCount + 2),
                          TrackModuleFrame(index, command, firstArgument, secondArgument));
}

bool SendPowerModuleFrame(Link& link, int address, std::uint8_t argumentCount, std::uint8_t command,
                          std::uint8_t firstArgument, std::uint8_t secondArgument)
{
    return link.SendFrame(static_cast<std::uint8_t>(argumentCount + 2),
                          PowerModuleFrame(address, command, firstArgument, secondArgument));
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

void ModuleCommandDispatcher::SendModuleCommand(std::uint8_t family, std::uint8_t argumentCount,
                                                std::uint8_t command, std::uint8_t firstArgument,
                                                std::uint8_t secondArgument)
{
    if (!RequireOpenPort(link_))
        return;
    auto sequence = link_.beginSequence();
    if (!link_.sendEmptyFrame())
        return;

    bool sent = true;
    switch (family) {
    case kTrackModules:
        sent = sendToEach(trackTargets_, [this](int code) { return trackTargetIndices(code, kvTypeByAddr_); },
                          [&](int index) { return TrackModuleFrame(index, command, firstArgument, secondArgument); },
                          argumentCount);
        break;
    case kPowerModules:
        sent = sendToEach(powerTargets_, powerTargetAddresses,
                          [&](int address) {
                              return PowerModuleFrame(address, command, firstArgument, secondArgument);
                          },
                          argumentCount);
        break;
    case kInterfaceModule:
        sent = link_.SendFrame(argumentCount, DataValues{kToInterface, command, firstArgument, secondArgument});
        break;
    default:
        break;
    }
    if (sent)
        link_.sendEmptyFrame();
}

bool ModuleCommandDispatcher::sendToEach(const TargetSource& source,
                                         const std::function<std::vector<int>(int code)>& targetsOf,
                                         const std::function<DataValues(int target)>& frameFor,
                                         std::uint8_t argumentCount)
{
    const TargetSelection selection = source ? source() : TargetSelection{};
    if (selection.entryCount == 0) {
        link_.messages().show(kRequestStatus, MessageIcon::Exclamation);
        return true;
    }
    // A module frame carries the routing value and the module's address before the command.
    const auto count = static_cast<std::uint8_t>(argumentCount + 2);
    link_.setTargetGroup(selection.selectedCode < 0 ? selection.selectedCode : 0);
    bool sent = true;
    for (const int target : targetsOf(selection.selectedCode)) {
        sent = link_.SendFrame(count, frameFor(target));
        if (!sent)
            break;
    }
    link_.setTargetGroup(0);
    return sent;
}

} // namespace velmar
