#include "status/newer_query.h"

#include "link/ask_again.h"
#include "link/link.h"
#include "link/module_kinds.h"
#include "link/module_state.h"
#include "link/protocol.h"
#include "link/version_rules.h"
#include "status/display_steps.h"
#include "status/module_registry.h"
#include "status/status_asking.h"
#include "status/status_hooks.h"

#include <QCoreApplication>
#include <optional>

namespace velmar {

namespace {

const QString kNotFound = ModuleStateText(ModuleState::NotFound);

} // namespace

std::optional<ModuleAnswer> AskModule(Link& link, ModuleRef module, int retries)
{
    const std::uint8_t selector = module.selector();
    const auto askOnce = [&link, selector]() -> std::optional<ModuleAnswer> {
        const ReplyBytes& reply = link.replyBytes();
        if (!link.SendFrame({kToInterface, kAskModuleState, selector}) ||
            !ReplyIs(reply, 6, {kToInterface, kAskModuleState, selector}))
            return std::nullopt;
        const ModuleStateValues answer = ModuleStateOf(reply);
        return ModuleAnswer{answer.state, DecodeVersion(answer.version.a, answer.version.b)};
    };
    return AskWithRetries(link, retries, askOnce, [](const std::optional<ModuleAnswer>& a) { return !a; });
}

namespace {

// Shows the state and version of `module`; returns its answer when the module is there.
// `unidentified` is set when no answer counted.
std::optional<ModuleAnswer> ShowModule(Link& link, ModuleRef module, int retries, QString& status, QString& version,
                                       bool& unidentified)
{
    const auto answer = AskModule(link, module, retries);
    unidentified = !answer;
    if (!answer)
        return std::nullopt;
    if (!ModulePresent(answer->state)) {
        status = kNotFound;
        return std::nullopt;
    }
    status = ModuleStateText(module.family, answer->state);
    version = ModuleVersionText(answer->version);
    return answer;
}

void AskTrackModule(Link& link, ModuleRegistry& registry, NewerStatusFields& fields, int address, StatusAsking& asking)
{
    bool unidentified = false;
    const auto primary = ShowModule(link, ModuleRef::track(address), asking.retries, fields.kvStatus[address],
                                    fields.kvVersion[address], unidentified);
    if (unidentified)
        asking.unidentifiedTrack.push_back(ModuleRef::track(address));
    if (!primary)
        return;
    const KvTypeOfState type = KvTypeFromState(primary->state);
    fields.kvType[address] = type.text;
    fields.kvKind[address] = type.type;
    registry.recordTrackKind(ModuleRef::track(address), type.type);
    if (type.type != kKvAx)
        return;

    const ModuleRef secondaryPart = ModuleRef::track(address, 1);
    // The window's boxes of a secondary part stand at its track index.
    const int secondaryIndex = secondaryPart.trackIndex();
    const auto secondary = AskModule(link, secondaryPart, asking.retries);
    if (!secondary) {
        asking.unidentifiedTrack.push_back(secondaryPart);
        return;
    }
    if (!ModulePresent(secondary->state)) {
        fields.kvStatus[secondaryIndex] = kNotFound;
    } else if (KvTypeFromState(secondary->state).type != kKvAx) {
        // A secondary part must be a KvAx too; anything else is a faulty answer.
        fields.kvStatus[secondaryIndex] = QStringLiteral("Error");
        asking.unidentifiedTrack.push_back(secondaryPart);
    } else {
        registry.recordTrackKind(secondaryPart, kKvAx);
        fields.kvStatus[secondaryIndex] = ModuleStateText(kTrackModules, secondary->state);
        fields.kvVersion[secondaryIndex] = ModuleVersionText(secondary->version);
    }
}

// Every address of every family is asked once (a KvAx's secondary part rides with its primary part).
constexpr int kAddressesAsked = kTrackAddresses + kPowerAddresses + kGyAddresses;

void tellProgress(const StatusHooks& hooks, const QString& family, int address, int done)
{
    if (hooks.progress)
        hooks.progress(QCoreApplication::translate("velmar::NewerQuery", "asking %1 %2").arg(family).arg(address), done,
                       kAddressesAsked);
}

} // namespace

NewerStatusFields RunNewerQuery(Link& link, ModuleRegistry& registry, const StatusHooks& hooks,
                                const OpeningAnswers& answers, StatusAsking& asking)
{
    NewerStatusFields fields;
    registry.resetForNewerQuery();

    ShowSystemFields(fields.system, answers, hooks);

    for (int address = 0; address < kTrackAddresses; ++address) {
        tellProgress(hooks, FamilyName(kTrackModules), address, address);
        AskTrackModule(link, registry, fields, address, asking);
    }
    hooks.rebuildKvList(KvListVariant::Newer);

    for (int address = 0; address < kPowerAddresses; ++address) {
        tellProgress(hooks, FamilyName(kPowerModules), address, kTrackAddresses + address);
        bool unidentified = false;
        if (ShowModule(link, ModuleRef::power(address), asking.retries, fields.fzStatus[address], fields.fzVer[address],
                       unidentified))
            registry.recordPowerModule(ModuleRef::power(address));
        if (unidentified)
            asking.unidentifiedPower.push_back(ModuleRef::power(address));
    }
    hooks.rebuildFzList();

    // Gy modules are only shown; no command ever goes to them, and no backup holds them.
    for (int address = 0; address < kGyAddresses; ++address) {
        tellProgress(hooks, FamilyName(kGyModules), address, kTrackAddresses + kPowerAddresses + address);
        bool unidentified = false;
        ShowModule(link, ModuleRef::gy(address), asking.retries, fields.gyStatus[address], fields.gyVer[address],
                   unidentified);
    }

    link.sendEmptyFrame();
    return fields;
}

} // namespace velmar
