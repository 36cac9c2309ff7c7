#include "status/classic_query.h"

#include "link/link.h"
#include "link/protocol.h"
#include "status/display_steps.h"
#include "status/module_registry.h"
#include "status/status_hooks.h"

#include <initializer_list>

namespace velmar {

namespace {

const QString kActive = QStringLiteral("Active");
const QString kNotFound = QStringLiteral("Not found");

class ClassicQuestions {
public:
    explicit ClassicQuestions(Link& link) : link_(link), reply_(link.replyBytes()) {}

    // Asks sub-code `sub`; true when the answer has `length` values and repeats the question.
    bool askBits(ClassicSubCode sub, int length)
    {
        return send(sub) && ReplyIs(reply_, length, {kToInterface, kAskClassicStatus}) &&
               ClassicAnswerSubCode(reply_) == sub;
    }
    bool ask(ClassicSubCode sub, int length, std::initializer_list<int> leading)
    {
        return send(sub) && ReplyIs(reply_, length, leading);
    }
    bool send(ClassicSubCode sub) { return link_.SendFrame({kToInterface, kAskClassicStatus, sub}); }
    bool moduleBit(int index) const { return ClassicModuleBit(reply_, index); }
    const ReplyBytes& reply() const { return reply_; }

private:
    Link& link_;
    const ReplyBytes& reply_;
};

} // namespace

ClassicStatusFields RunClassicQuery(Link& link, ModuleRegistry& registry, const StatusHooks& hooks,
                                    const OpeningAnswers& answers)
{
    ClassicStatusFields fields;
    std::fill_n(registry.kvTypeByAddr.begin(), kTrackAddresses, kKvNone);
    std::fill_n(registry.fzPresentByAddr.begin(), kPowerAddresses, std::int16_t{-1});

    ShowSystemFields(fields.system, answers, hooks);

    ClassicQuestions questions(link);
    if (questions.ask(kAskCapacity, 4, {kToInterface, kAskClassicStatus, kCapacityAnswer}))
        fields.cap = QString::number(ClassicNumberOf(questions.reply()));

    questions.send(kProbe);

    if (questions.ask(kAskDipSwitches, 3, {kToInterface, kAskClassicStatus}) &&
        DipSwitchAnswered(DipSwitchBitsOf(questions.reply()))) {
        const int bits = DipSwitchBitsOf(questions.reply());
        for (int i = 0; i < kDipSwitches; ++i)
            fields.dip[i] = DipSwitchOff(bits, i) ? QStringLiteral("Off") : QStringLiteral("On");
    }

    if (questions.askBits(kAskTrackPresence, 6)) {
        for (int i = 0; i < kTrackAddresses; ++i)
            fields.kvStatus[i] = questions.moduleBit(i) ? kActive : kNotFound;
    }

    if (questions.askBits(kAskTrackType, 6)) {
        for (int i = 0; i < kTrackAddresses; ++i) {
            if (fields.kvStatus[i] != kActive) {
                fields.kvType[i] = QStringLiteral("N.A.");
                registry.kvTypeByAddr[i] = kKvNone;
            } else if (questions.moduleBit(i)) {
                fields.kvType[i] = QStringLiteral("KvRd");
                registry.kvTypeByAddr[i] = kNeboR;
            } else {
                fields.kvType[i] = QStringLiteral("Kv-E");
                registry.kvTypeByAddr[i] = kKvE;
            }
        }
    }

    if (questions.askBits(kAskTrackState, 6)) {
        for (int i = 0; i < kTrackAddresses; ++i) {
            if (fields.kvStatus[i] == kActive)
                fields.kvStatus[i] = questions.moduleBit(i) ? QStringLiteral("Fault") : QStringLiteral("OK");
        }
    }

    hooks.rebuildKvList(KvListVariant::Classic);

    if (questions.askBits(kAskPowerPresence, 4)) {
        for (int j = 0; j < kPowerAddresses; ++j) {
            if (questions.moduleBit(j)) {
                fields.fzStatus[j] = QStringLiteral("OK");
                registry.fzPresentByAddr[j] = 1;
            } else {
                fields.fzStatus[j] = kNotFound;
            }
        }
    }

    hooks.rebuildFzList();

    link.sendEmptyFrame();
    return fields;
}

} // namespace velmar
