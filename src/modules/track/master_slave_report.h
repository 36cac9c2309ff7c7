#pragma once

#include "basics/message_boxes.h"
#include "link/frame.h"
#include "link/module_ref.h"
#include "link/protocol.h"
#include "status/module_registry.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace velmar {

// The modules the check asks: every Kv-E and every KvAx part, the primary parts by
// rising address first, then the secondary parts.
std::vector<ModuleRef> MasterSlaveModules(const ModuleRegistry& registry);

// The track module as the report names it: "Kv-E 5", or for a KvAx part "KvAx  3.1"
// (address, point, part), the numbering of cboKv.
QString ModuleLabel(ModuleRef module, const ModuleRegistry& registry);

// Whether `reply` is the module's answer to the query with `parameterByte`.
bool IsModuleAnswer(const ReplyBytes& reply, ModuleRef module, std::uint8_t parameterByte);
std::uint8_t AnswerValue(const ReplyBytes& reply);

// One report line each, ending with CR LF.
QString MasterSlaveLine(const QString& label, int answer);
// `answer` is empty when the module gave none within the wait.
QString ClockLine(const QString& label, std::optional<int> answer);
QString NoAnswerText(ModuleRef module);

// The message box that judges the number of masters.
struct MasterSlaveVerdict {
    QString text;
    MessageIcon icon;
    MessageButtons buttons;
    bool offersClockPass; // a Yes leads on to the clock pass
};
MasterSlaveVerdict JudgeMasters(const QString& report, int masterCount);

} // namespace velmar
