/*
 * Runs the master/slave check over the link as one sequence: an empty frame, one query per Kv-E or
 * KvAx module for the master/slave parameter, another empty frame, then a verdict box. A Yes on
 * that box starts a second pass that asks each module for its clock quality in the same way and
 * lists the answers. Both passes go through ask, which hands AskTrackModule a matcher built from
 * IsModuleAnswer and AnswerValue. A failed link ends the check at that step without a report.
 */
#include "modules/track/master_slave_check.h"

#include "basics/message_boxes.h"
#include "link/link.h"
#include "link/open_port_check.h"
#include "link/protocol.h"
#include "modules/track/master_slave_report.h"
#include "status/module_registry.h"

namespace velmar {

void MasterSlaveCheck::run()
{
    if (!RequireOpenPort(link_))
        return;
    MessageBoxes& messages = link_.messages();
    // The sequence object lives until run returns, and that includes a clock pass started at the
    // end of run.
    auto sequence = link_.beginSequence();
    if (!link_.sendEmptyFrame())
        return;

    QString report;
    int masters = 0;
    for (const ModuleRef module : MasterSlaveModules(registry_)) {
        const KvRead answer = ask(module, kMasterSlaveParameter);
        if (answer.outcome == KvReadOutcome::LinkFailed)
            return;
        // One module without an answer stops the check, so no verdict is ever given on a partial
        // master count.
        if (answer.outcome == KvReadOutcome::NoAnswer) {
            messages.show(NoAnswerText(module), MessageIcon::None, MessageButtons::Ok);
            return;
        }
        report += MasterSlaveLine(ModuleLabel(module, registry_), answer.value);
        // Only the value 1 counts as a master; 2 and any other value only go into the report.
        if (answer.value == 1)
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
    for (const ModuleRef module : MasterSlaveModules(registry_)) {
        const KvRead answer = ask(module, kClockQualityParameter);
        if (answer.outcome == KvReadOutcome::LinkFailed)
            return;
        // Here a missing answer is not fatal: it becomes an empty value, which ClockLine reports
        // as giving no Sync info.
        const std::optional<int> value =
            answer.outcome == KvReadOutcome::Answered ? std::optional<int>(answer.value) : std::nullopt;
        report += ClockLine(ModuleLabel(module, registry_), value);
    }
    if (!link_.sendEmptyFrame())
        return;
    link_.messages().show(report, MessageIcon::None, MessageButtons::Ok);
}

KvRead MasterSlaveCheck::ask(ModuleRef module, std::uint8_t parameterByte)
{
    // Only the asked module's answer to this very parameter yields a value; any other reply yields
    // nothing.
    const auto answerIn = [&](const ReplyBytes& reply) -> std::optional<int> {
        if (IsModuleAnswer(reply, module, parameterByte))
            return AnswerValue(reply);
        return std::nullopt;
    };
    return AskTrackModule(link_, module, parameterByte, answerIn, KvAnswerLook::BeforeEachEmptyFrame);
}

} // namespace velmar
