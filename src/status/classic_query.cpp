#include "status/classic_query.h"

#include "link/link.h"
#include "status/display_steps.h"
#include "status/module_registry.h"
#include "status/status_hooks.h"
#include "status/status_reply.h"

#include <initializer_list>

namespace velmar {

namespace {

// Sub-codes of the classic question (command 3); the answer repeats the sub-code in
// the high four bits of its first value.
enum SubCode : std::uint8_t {
    kDip = 0,
    kCapacity = 1,
    kTrackPresence = 2,
    kTrackState = 3,
    kTrackType = 4,
    kPowerPresence = 6,
    kProbe = 127,
};
// The capacity answer carries 16 where the question had 1.
constexpr int kCapacityAnswer = 16;

const QString kActive = QStringLiteral("Active");
const QString kNotFound = QStringLiteral("Not found");

class ClassicQuestions {
public:
    explicit ClassicQuestions(Link& link) : link_(link), reply_(link.replyBytes()) {}

    // Asks sub-code `sub`; true when the answer has `length` values and repeats the question.
    bool askBits(SubCode sub, int length)
    {
        return link_.SendFrame({1, 3, sub}) && ReplyIs(reply_, length, {1, 3}) && reply_[3] / 16 == sub;
    }
    bool ask(SubCode sub, int length, std::initializer_list<int> leading)
    {
        return link_.SendFrame({1, 3, sub}) && ReplyIs(reply_, length, leading);
    }
    // The bit of module `index` in a one-bit-per-module answer: four modules per value
    // from value 3 on, in the low four bits.
    bool moduleBit(int index) const { return (reply_[3 + index / 4] >> (index % 4)) & 1; }
    int value(int k) const { return reply_[k]; }

private:
    Link& link_;
    const ReplyBytes& reply_;
};

} // namespace

ClassicStatusFields RunClassicQuery(Link& link, ModuleRegistry& registry, const StatusHooks& hooks,
                                    const OpeningAnswers& answers)
{
    ClassicStatusFields fields;
    std::fill_n(registry.kvTypeByAddr.begin(), 16, kKvNone);
    std::fill_n(registry.fzPresentByAddr.begin(), 8, std::int16_t{-1});

    ShowSystemFields(fields.system, answers, hooks);

    ClassicQuestions questions(link);
    if (questions.ask(kCapacity, 4, {1, 3, kCapacityAnswer}))
        fields.cap = QString::number(questions.value(4));

    // Asked for the interface module's sake; its answer tells the tool nothing.
    link.SendFrame({1, 3, kProbe});

    if (questions.ask(kDip, 3, {1, 3}) && questions.value(3) < 16) {
        // A set bit is a switch that is off.
        for (int i = 0; i < 4; ++i)
            fields.dip[i] = (questions.value(3) >> i) & 1 ? QStringLiteral("Off") : QStringLiteral("On");
    }

    if (questions.askBits(kTrackPresence, 6)) {
        for (int i = 0; i < 16; ++i)
            fields.kvStatus[i] = questions.moduleBit(i) ? kActive : kNotFound;
    }

    if (questions.askBits(kTrackType, 6)) {
        for (int i = 0; i < 16; ++i) {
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

    if (questions.askBits(kTrackState, 6)) {
        for (int i = 0; i < 16; ++i) {
            if (fields.kvStatus[i] == kActive)
                fields.kvStatus[i] = questions.moduleBit(i) ? QStringLiteral("Fault") : QStringLiteral("OK");
        }
    }

    hooks.rebuildKvList(KvListVariant::Classic);

    if (questions.askBits(kPowerPresence, 4)) {
        for (int j = 0; j < 8; ++j) {
            if (questions.moduleBit(j)) {
                fields.fzStatus[j] = QStringLiteral("OK");
                registry.fzPresentByAddr[j] = 1;
            } else {
                fields.fzStatus[j] = kNotFound;
            }
        }
    }

    hooks.rebuildFzList();

    link.SendEmptyFrame();
    return fields;
}

} // namespace velmar
