/*
 * Runs the classic status query over the link: remaining capacity, DIP switches, then track-module
 * presence, type and state, and power-module presence, where each module family's reply carries
 * one bit per address. ClassicQuestions wraps the link and its reply buffer and passes each check
 * to AskWithRetries with the retry count from `asking`. Presence must be asked first, because the
 * `active` array it fills limits which track modules the type and state answers apply to. Findings
 * go into the returned StatusResult and the ModuleRegistry, and families left without an answer
 * are queued in `asking`.
 */
#include "status/classic_query.h"

#include "link/ask_again.h"
#include "link/link.h"
#include "link/module_state.h"
#include "link/protocol.h"
#include "status/display_steps.h"
#include "status/module_registry.h"
#include "status/status_asking.h"
#include "status/status_hooks.h"

#include <array>
#include <initializer_list>

namespace velmar {

namespace {

// The reply buffer is held by reference, so reply() and moduleBit() read the link's most recent
// frame; read them straight after the question they belong to.
class ClassicQuestions {
public:
    // The reference to link.replyBytes() is taken once here, so the link must outlive these
    // questions.
    ClassicQuestions(Link& link, int retries) : link_(link), reply_(link.replyBytes()), retries_(retries) {}

    // Asks sub-code `sub`; true when the answer has `length` values and repeats the question.
    bool askBits(ClassicSubCode sub, int length)
    {
        return persist([&] {
            // Because of &&, a frame the link refused is never checked against the reply; the
            // sub-code check rejects an answer that belongs to a different question.
            return send(sub) && ReplyIs(reply_, length, {kToInterface, kAskClassicStatus}) &&
                   ClassicAnswerSubCode(reply_) == sub;
        });
    }
    // Checks only the length and the leading bytes, not the sub-code; the capacity question passes
    // kCapacityAnswer as a third leading byte instead.
    bool ask(ClassicSubCode sub, int length, std::initializer_list<int> leading)
    {
        return persist([&] { return send(sub) && ReplyIs(reply_, length, leading); });
    }
    // A single frame with no retry and no reply check, which is what the probe uses.
    bool send(ClassicSubCode sub) { return link_.SendFrame({kToInterface, kAskClassicStatus, sub}); }
    bool moduleBit(int index) const { return ClassicModuleBit(reply_, index); }
    const ReplyBytes& reply() const { return reply_; }

private:
    template <typename Question>
    bool persist(Question question)
    {
        // The lambda asks AskWithRetries for another try whenever the check returned false.
        return AskWithRetries(link_, retries_, question, [](bool answered) { return !answered; });
    }

    Link& link_;
    const ReplyBytes& reply_;
    int retries_;
};

} // namespace

StatusResult RunClassicQuery(Link& link, ModuleRegistry& registry, const StatusHooks& hooks,
                             const OpeningAnswers& answers, StatusAsking& asking)
{
    StatusResult result;
    result.view = StatusView::Classic;
    result.system = answers;
    // Cleared before anything is recorded, so modules from an earlier query do not linger in the
    // registry.
    registry.resetForClassicQuery();

    ShowInterfaceModel(answers, hooks);

    ClassicQuestions questions(link, asking.retries);
    // Left unset when the four-value answer never comes.
    if (questions.ask(kAskCapacity, 4, {kToInterface, kAskClassicStatus, kCapacityAnswer}))
        result.remainingCapacity = ClassicNumberOf(questions.reply());

    // The probe's own result and reply are not looked at.
    questions.send(kProbe);

    // The switches are read only when DipSwitchAnswered accepts the bits; otherwise dipSwitchOn
    // keeps its defaults.
    if (questions.ask(kAskDipSwitches, 3, {kToInterface, kAskClassicStatus}) &&
        DipSwitchAnswered(DipSwitchBitsOf(questions.reply()))) {
        const int bits = DipSwitchBitsOf(questions.reply());
        for (int i = 0; i < kDipSwitches; ++i)
            result.dipSwitchOn[i] = !DipSwitchOff(bits, i);
    }

    // Each of these questions answers for a whole family: one that fails leaves every
    // module it would have found unidentified.
    // Which track modules the presence answer reported active.
    std::array<bool, kTrackAddresses> active{};
    // On failure, every track address is marked NoAnswer and queued, and `active` stays all false,
    // so the type and state loops below touch no module.
    if (questions.askBits(kAskTrackPresence, 6)) {
        for (int i = 0; i < kTrackAddresses; ++i) {
            active[i] = questions.moduleBit(i);
            result.track[i].presence = active[i] ? Presence::There : Presence::NotFound;
        }
    } else {
        for (int i = 0; i < kTrackAddresses; ++i) {
            result.track[i].presence = Presence::NoAnswer;
            asking.unidentifiedTrack.push_back(ModuleRef::track(i));
        }
    }

    const bool typed = questions.askBits(kAskTrackType, 6);
    // Only active modules are queued here; after a failed presence answer none are active, so no
    // module is queued twice.
    if (!typed) {
        for (int i = 0; i < kTrackAddresses; ++i) {
            if (active[i])
                asking.unidentifiedTrack.push_back(ModuleRef::track(i));
        }
    }
    if (typed) {
        for (int i = 0; i < kTrackAddresses; ++i) {
            // An inactive address gets kKvNone, a set bit gets kNeboR and a clear bit gets kKvE;
            // all addresses are recorded, including the inactive ones.
            const KvType kind = !active[i] ? kKvNone : questions.moduleBit(i) ? kNeboR : kKvE;
            result.track[i].kind = kind;
            registry.recordTrackKind(ModuleRef::track(i), kind);
        }
    }

    // A set bit means Fault; inactive modules, and every module when this answer fails, keep their
    // default state.
    if (questions.askBits(kAskTrackState, 6)) {
        for (int i = 0; i < kTrackAddresses; ++i) {
            if (active[i])
                result.track[i].state = questions.moduleBit(i) ? ModuleState::Fault : ModuleState::Active;
        }
    }

    // Rebuilt only after the registry has the kinds recorded above.
    hooks.rebuildKvList(KvListVariant::Classic);

    // Present power modules are taken as Active, because no state question is asked for them.
    if (questions.askBits(kAskPowerPresence, 4)) {
        for (int j = 0; j < kPowerAddresses; ++j) {
            if (questions.moduleBit(j)) {
                result.power[j].presence = Presence::There;
                result.power[j].state = ModuleState::Active;
                registry.recordPowerModule(ModuleRef::power(j));
            } else {
                result.power[j].presence = Presence::NotFound;
            }
        }
    } else {
        for (int j = 0; j < kPowerAddresses; ++j) {
            result.power[j].presence = Presence::NoAnswer;
            asking.unidentifiedPower.push_back(ModuleRef::power(j));
        }
    }

    // Rebuilt after the power modules are recorded.
    hooks.rebuildFzList();

    // Ends the exchange; its result is ignored.
    link.sendEmptyFrame();
    return result;
}

} // namespace velmar
