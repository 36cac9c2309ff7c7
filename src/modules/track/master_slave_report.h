#pragma once

#include "link/frame.h"
#include "link/protocol.h"
#include "status/module_registry.h"
#include "widgets/message_boxes.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace velmar {

// The modules the check asks, by their track index in rising order: every Kv-E and KvAx
// index 0..31.
std::vector<int> MasterSlaveModules(const ModuleRegistry& registry);

// The module at track index `index` as the report names it: "Kv-E 5", or for a KvAx part
// "KvAx  3.1" (address, point, part), the numbering of cboKv.
QString ModuleLabel(int index, const ModuleRegistry& registry);

// Whether `reply` is the module's answer to the query with `parameterByte`.
bool IsModuleAnswer(const ReplyBytes& reply, int index, std::uint8_t parameterByte);
std::uint8_t AnswerValue(const ReplyBytes& reply);

// One report line each, ending with CR LF.
QString MasterSlaveLine(const QString& label, int answer);
// `answer` is empty when the module gave none within the wait.
QString ClockLine(const QString& label, std::optional<int> answer);
QString NoAnswerText(int index);

// The message box that judges the number of masters.
struct MasterSlaveVerdict {
    QString text;
    MessageIcon icon;
    MessageButtons buttons;
    bool offersClockPass; // a Yes leads on to the clock pass
};
MasterSlaveVerdict JudgeMasters(const QString& report, int masterCount);

} // namespace velmar
