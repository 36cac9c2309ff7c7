#include "modules/track/master_slave_check.h"

#include "link/clock.h"
#include "link/link.h"
#include "link/open_port_check.h"
#include "link/protocol.h"
#include "modules/track/master_slave_report.h"
#include "status/module_registry.h"
#include "widgets/message_boxes.h"

namespace velmar {

void MasterSlaveCheck::run()
{
    if (!RequireOpenPort(link_))
        return;
    MessageBoxes& messages = link_.messages();
    auto sequence = link_.beginSequence();
    if (!link_.sendEmptyFrame())
        return;

    QString report;
    int masters = 0;
    for (const int index : MasterSlaveModules(registry_)) {
        const Answer answer = ask(index, kMasterSlaveParameter);
        if (answer.linkFailed)
            return;
        if (!answer.value) {
            messages.show(NoAnswerText(index), MessageIcon::None, MessageButtons::Ok);
            return;
        }
        report += MasterSlaveLine(ModuleLabel(index, registry_),
                                  *answer.value);
        if (*answer.value == 1)
            ++masters;
    }
    if (!link_.sendEmptyFrame())
        return;

    const MasterSlaveVerdict verdict = JudgeMasters(report, masters);
    const MessageAnswer choice = messages.show(verdict.text, verdict.icon, verdict.buttons);
    if (verdict.offersClockPass && choice == MessageAnswer::Yes)
        runClockPass();
}

void MasterSlaveCheck::runClockPass()
{
    if (!link_.sendEmptyFrame())
        return;
    QString report;
    for (const int index : MasterSlaveModules(registry_)) {
        const Answer answer = ask(index, kClockQualityParameter);
        if (answer.linkFailed)
            return;
        report += ClockLine(ModuleLabel(index, registry_), answer.value);
    }
    if (!link_.sendEmptyFrame())
        return;
    link_.messages().show(report, MessageIcon::None, MessageButtons::Ok);
}

MasterSlaveCheck::Answer MasterSlaveCheck::ask(int index, std::uint8_t parameterByte)
{
    if (!link_.SendFrame({kToModule, TrackAddressValue(index), TrackCommandValue(index, kTrackSetting), parameterByte}))
        return {true, std::nullopt};
    // The answer rides on the reply to a later frame; the clock is monotonic, so the
    // wait lasts its full length at any time of day.
    const double start = link_.clock().now();
    for (;;) {
        if (IsModuleAnswer(link_.replyBytes(), index, parameterByte))
            return {false, AnswerValue(link_.replyBytes())};
        if (!link_.sendEmptyFrame())
            return {true, std::nullopt};
        if (link_.clock().now() > start + kAnswerWait)
            return {false, std::nullopt};
    }
}

} // namespace velmar
