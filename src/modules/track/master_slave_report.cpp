/*
 * Builds the pieces of the master/slave check's report: which registered modules are asked, how
 * each is labelled, how a reply is recognised as a module's answer and read, and the text lines
 * and verdict box made from the answers. The functions hold no state; the check calls them in
 * turn, listing the modules, matching each reply, appending one CR LF line per module and finally
 * judging the master count. All user text passes through the translator under one context, so the
 * lines and the verdict share one translation table.
 */
#include "modules/track/master_slave_report.h"

#include <QCoreApplication>

namespace velmar {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

} // namespace

std::vector<ModuleRef> MasterSlaveModules(const ModuleRegistry& registry)
{
    std::vector<ModuleRef> modules;
    // Part 0 is walked for all addresses before part 1, which gives primary parts by address, then
    // secondary parts; a module of any other kind is skipped.
    for (int part = 0; part < 2; ++part) {
        for (int address = 0; address < kTrackAddresses; ++address) {
            const ModuleRef module = ModuleRef::track(address, part);
            const KvType type = registry.kindOf(module);
            if (type == kKvE || type == kKvAx)
                modules.push_back(module);
        }
    }
    return modules;
}

QString ModuleLabel(ModuleRef module, const ModuleRegistry& registry)
{
    if (registry.kindOf(module) == kKvAx)
        return QStringLiteral("KvAx  ") + module.numberText(true);
    return QStringLiteral("Kv-E ") + module.numberText(false);
}

bool IsModuleAnswer(const ReplyBytes& reply, ModuleRef module, std::uint8_t parameterByte)
{
    const int index = module.trackIndex();
    // Five data values; any command of the module's part (8..15) passes.
    const ModuleAnswerView answer(reply);
    // The first argument must equal the asked parameter byte, so an answer to a different query is
    // not taken for this one.
    return answer.hasValues(5) && answer.fromModule() && answer.fromTrackModule(index) &&
           answer.trackCommandWithin(index, kTrackSetting) && answer.firstArgument() == parameterByte;
}

std::uint8_t AnswerValue(const ReplyBytes& reply)
{
    return ModuleAnswerView(reply).secondArgument();
}

QString MasterSlaveLine(const QString& label, int answer)
{
    switch (answer) {
    // Only 1 and 2 are known modes; any other value is reported with its number, so 7 gives "
    // returns error: 7".
    case 1: return label + QCoreApplication::translate("velmar::MasterSlaveReport", " is master") + kLineEnd;
    case 2: return label + QCoreApplication::translate("velmar::MasterSlaveReport", " is slave") + kLineEnd;
    default:
        return label + QCoreApplication::translate("velmar::MasterSlaveReport", " returns error: ") +
               QString::number(answer) + kLineEnd;
    }
}

QString ClockLine(const QString& label, std::optional<int> answer)
{
    // No answer within the wait gets its own line instead of a status number.
    if (!answer)
        return label + QCoreApplication::translate("velmar::MasterSlaveReport", " does not return Sync info") +
               kLineEnd;
    switch (*answer) {
    case 0: return label + QCoreApplication::translate("velmar::MasterSlaveReport", " Clock OK") + kLineEnd;
    case 1: return label + QCoreApplication::translate("velmar::MasterSlaveReport", " No Clock") + kLineEnd;
    case 2: return label + QCoreApplication::translate("velmar::MasterSlaveReport", " Bad Clock") + kLineEnd;
    case 4: return label + QCoreApplication::translate("velmar::MasterSlaveReport", " Degraded Clock") + kLineEnd;
    // Any other value, 3 for example, has no name and is shown as a bare status number.
    default:
        return label + QCoreApplication::translate("velmar::MasterSlaveReport", " returns status: ") +
               QString::number(*answer) + kLineEnd;
    }
}

QString NoAnswerText(ModuleRef module)
{
    // The module's track index, as the check has always named it.
    return QCoreApplication::translate("velmar::MasterSlaveReport", "No answer from module ") +
           QString::number(module.trackIndex());
}

MasterSlaveVerdict JudgeMasters(const QString& report, int masterCount)
{
    // Zero or several masters end the check with a critical box and no clock pass; exactly one
    // master gives a Yes/No box whose Yes starts the clock pass.
    if (masterCount == 0)
        return {report + kLineEnd +
                    QCoreApplication::translate("velmar::MasterSlaveReport", "Your system has no master!"),
                MessageIcon::Critical, MessageButtons::Ok, false};
    if (masterCount > 1)
        return {report + kLineEnd +
                    QCoreApplication::translate("velmar::MasterSlaveReport", "Your system has multiple masters!"),
                MessageIcon::Critical, MessageButtons::Ok, false};
    // Each report line already ends with CR LF, so the extra line end leaves one empty line before
    // the verdict.
    return {report + kLineEnd +
                QCoreApplication::translate("velmar::MasterSlaveReport", "Your master/slave settings are OK") +
                kLineEnd + kLineEnd +
                QCoreApplication::translate("velmar::MasterSlaveReport", "Do you want to verify Clock quality?"),
            MessageIcon::None, MessageButtons::YesNo, true};
}

} // namespace velmar
