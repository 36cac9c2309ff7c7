/*
 * Runs the newer status question module by module. AskModule sends one kAskModuleState frame per
 * selector, ShowModule turns the answer into a ModuleStatus, and AskTrackModule adds the type and,
 * for a KvAx, its secondary part. RunNewerQuery resets the registry, then asks the track, power
 * and Gy families in that order, rebuilding each target list once its family is done. Track and
 * power modules whose answer did not count are collected in `asking`.
 */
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

std::optional<ModuleAnswer> AskModule(Link& link, ModuleRef module, int retries)
{
    const std::uint8_t selector = module.selector();
    const auto askOnce = [&link, selector]() -> std::optional<ModuleAnswer> {
        // The reference is taken before sending and read after it, so each attempt checks the
        // reply its own frame brought.
        const ReplyBytes& reply = link.replyBytes();
        if (!link.SendFrame({kToInterface, kAskModuleState, selector}) ||
            !ReplyIs(reply, 6, {kToInterface, kAskModuleState, selector}))
            return std::nullopt;
        const ModuleStateValues answer = ModuleStateOf(reply);
        return ModuleAnswer{answer.state, DecodeVersion(answer.version.a, answer.version.b)};
    };
    // Only an empty result makes AskWithRetries ask again; a well-formed answer, even from an
    // absent module, ends the retries.
    return AskWithRetries(link, retries, askOnce, [](const std::optional<ModuleAnswer>& a) { return !a; });
}

namespace {

// Records the state and version of `module`; returns its answer when the module is there.
// `unidentified` is set when no answer counted.
std::optional<ModuleAnswer> ShowModule(Link& link, ModuleRef module, int retries, ModuleStatus& status,
                                       bool& unidentified)
{
    const auto answer = AskModule(link, module, retries);
    // Only a missing answer marks the module unidentified; an answer without the present bit is a
    // definite NotFound.
    unidentified = !answer;
    if (!answer) {
        status.presence = Presence::NoAnswer;
        return std::nullopt;
    }
    if (!ModulePresent(answer->state)) {
        status.presence = Presence::NotFound;
        return std::nullopt;
    }
    status.presence = Presence::There;
    status.state = ModuleStateFrom(module.family, answer->state);
    status.version = answer->version;
    return answer;
}

void AskTrackModule(Link& link, ModuleRegistry& registry, StatusResult& result, int address, StatusAsking& asking)
{
    bool unidentified = false;
    ModuleStatus& primaryStatus = result.track[address];
    const auto primary = ShowModule(link, ModuleRef::track(address), asking.retries, primaryStatus, unidentified);
    if (unidentified)
        asking.unidentifiedTrack.push_back(ModuleRef::track(address));
    // A primary that answered without its present bit has its kind cleared; one that did not
    // answer keeps whatever kind its status held.
    if (primaryStatus.presence == Presence::NotFound)
        primaryStatus.kind = kKvNone;
    if (!primary)
        return;
    const KvType type = KvTypeFromState(primary->state).type;
    primaryStatus.kind = type;
    // The primary kind is recorded before its secondary part is asked, so hasTwoParts already
    // holds when the secondary is recorded below.
    registry.recordTrackKind(ModuleRef::track(address), type);
    if (type != kKvAx)
        return;

    const ModuleRef secondaryPart = ModuleRef::track(address, 1);
    ModuleStatus& secondaryStatus = result.track[secondaryPart.trackIndex()];
    // The secondary part bypasses ShowModule because its kind must be checked before it counts as
    // there.
    const auto secondary = AskModule(link, secondaryPart, asking.retries);
    if (!secondary) {
        secondaryStatus.presence = Presence::NoAnswer;
        asking.unidentifiedTrack.push_back(secondaryPart);
        return;
    }
    if (!ModulePresent(secondary->state)) {
        secondaryStatus.presence = Presence::NotFound;
        secondaryStatus.kind = kKvNone;
        return;
    }
    secondaryStatus.kind = KvTypeFromState(secondary->state).type;
    if (secondaryStatus.kind != kKvAx) {
        // A secondary part must be a KvAx too; anything else is a faulty answer.
        secondaryStatus.presence = Presence::WrongKind;
        asking.unidentifiedTrack.push_back(secondaryPart);
    } else {
        // Only a KvAx secondary reaches the registry; a WrongKind one stays at its reset value
        // there, so BuildKvList builds no entry for it.
        registry.recordTrackKind(secondaryPart, kKvAx);
        secondaryStatus.presence = Presence::There;
        secondaryStatus.state = ModuleStateFrom(kTrackModules, secondary->state);
        secondaryStatus.version = secondary->version;
    }
}

// Every address of every family is asked once (a KvAx's secondary part rides with its primary part).
constexpr int kAddressesAsked = kTrackAddresses + kPowerAddresses + kGyAddresses;

void tellProgress(const StatusHooks& hooks, const QString& family, int address, int done)
{
    // The hook is optional; `done` counts the addresses asked before this one, so the last call
    // reports kAddressesAsked - 1.
    if (hooks.progress)
        hooks.progress(QCoreApplication::translate("velmar::NewerQuery", "asking %1 %2").arg(family).arg(address), done,
                       kAddressesAsked);
}

} // namespace

StatusResult RunNewerQuery(Link& link, ModuleRegistry& registry, const StatusHooks& hooks,
                           const OpeningAnswers& answers, StatusAsking& asking)
{
    StatusResult result;
    result.view = StatusView::Newer;
    result.system = answers;
    // Resetting first makes any module not answered in this run read as absent instead of keeping
    // an earlier query's result.
    registry.resetForNewerQuery();

    ShowInterfaceModel(answers, hooks);

    for (int address = 0; address < kTrackAddresses; ++address) {
        tellProgress(hooks, FamilyName(kTrackModules), address, address);
        AskTrackModule(link, registry, result, address, asking);
    }
    hooks.rebuildKvList(KvListVariant::Newer);

    for (int address = 0; address < kPowerAddresses; ++address) {
        tellProgress(hooks, FamilyName(kPowerModules), address, kTrackAddresses + address);
        bool unidentified = false;
        // ShowModule returns an answer only for a present module, so only those are recorded.
        if (ShowModule(link, ModuleRef::power(address), asking.retries, result.power[address], unidentified))
            registry.recordPowerModule(ModuleRef::power(address));
        if (unidentified)
            asking.unidentifiedPower.push_back(ModuleRef::power(address));
    }
    hooks.rebuildFzList();

    // Gy modules are only shown; no command ever goes to them, and no backup holds them.
    for (int address = 0; address < kGyAddresses; ++address) {
        tellProgress(hooks, FamilyName(kGyModules), address, kTrackAddresses + kPowerAddresses + address);
        bool unidentified = false;
        ShowModule(link, ModuleRef::gy(address), asking.retries, result.gy[address], unidentified);
    }

    link.sendEmptyFrame();
    return result;
}

} // namespace velmar
