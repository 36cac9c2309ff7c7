#include "link/module_command.h"

#include "link/link.h"
#include "link/serial_port.h"
#include "widgets/message_boxes.h"

#include <vector>

namespace velmar {

namespace {

const QString kSelectPort = QStringLiteral("Selecteer communicatie poort");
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

} // namespace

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
    if (!link_.port().isOpen()) {
        link_.messages().show(kSelectPort, MessageIcon::Exclamation);
        return;
    }
    auto sequence = link_.beginSequence();
    if (!link_.SendEmptyFrame())
        return;

    bool sent = true;
    switch (family) {
    case kTrackModules:
        sent = sendToTrackModules(argumentCount, command, firstArgument, secondArgument);
        break;
    case kPowerModules:
        sent = sendToPowerModules(argumentCount, command, firstArgument, secondArgument);
        break;
    case kInterfaceModule:
        sent = link_.SendFrame(argumentCount, DataValues{kToInterface, command, firstArgument, secondArgument});
        break;
    default:
        break;
    }
    if (sent)
        link_.SendEmptyFrame();
}

bool ModuleCommandDispatcher::reportUnregistered()
{
    link_.messages().show(kRequestStatus, MessageIcon::Exclamation);
    return true;
}

bool ModuleCommandDispatcher::sendToTrackModules(std::uint8_t argumentCount, std::uint8_t command,
                                                 std::uint8_t first, std::uint8_t second)
{
    const TargetSelection selection = trackTargets_ ? trackTargets_() : TargetSelection{};
    if (selection.entryCount == 0)
        return reportUnregistered();
    for (int index : trackTargetIndices(selection.selectedCode, kvTypeByAddr_)) {
        const DataValues values{kToModule, TrackAddressValue(index), TrackCommandValue(index, command), first,
                                second};
        if (!link_.SendFrame(static_cast<std::uint8_t>(argumentCount + 2), values))
            return false;
    }
    return true;
}

bool ModuleCommandDispatcher::sendToPowerModules(std::uint8_t argumentCount, std::uint8_t command,
                                                 std::uint8_t first, std::uint8_t second)
{
    const TargetSelection selection = powerTargets_ ? powerTargets_() : TargetSelection{};
    if (selection.entryCount == 0)
        return reportUnregistered();
    const int code = selection.selectedCode;
    if (code < kAllFz || code >= kPowerAddresses)
        return true;
    const int firstAddress = code == kAllFz ? 0 : code;
    const int lastAddress = code == kAllFz ? kPowerAddresses - 1 : code;
    for (int address = firstAddress; address <= lastAddress; ++address) {
        const DataValues values{kToModule, PowerAddressValue(address), command, first, second};
        if (!link_.SendFrame(static_cast<std::uint8_t>(argumentCount + 2), values))
            return false;
    }
    return true;
}

} // namespace velmar
