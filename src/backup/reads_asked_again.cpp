#include "backup/reads_asked_again.h"

#include "backup/power_settings_collector.h"
#include "link/ask_again.h"
#include "link/clock.h"
#include "link/link.h"
#include "link/module_command.h"
#include "link/protocol.h"
#include "modules/power/fz_config_reader.h"

#include <vector>

namespace velmar {

namespace {

constexpr int kSilentQueries = 2;

bool ExchangeFailed(const KvRead& read)
{
    return read.outcome == KvReadOutcome::LinkFailed;
}

// One value of an accessory power module, and the query that asks for it.
struct PowerQuery {
    std::uint8_t code;                  // the setting's ask command
    std::optional<std::uint8_t> device; // none: the default timing
    ReadValue* value;
};

class PowerValueAsker {
public:
    PowerValueAsker(Link& link, int address, SettingsSet set, PowerSettings& settings,
                    const std::function<void()>& valueCame)
        : link_(link), address_(static_cast<std::uint8_t>(address)),
          flag_(PermanentFlag(set == SettingsSet::Permanent)), settings_(settings), valueCame_(valueCame)
    {}

    // The values still missing, in the order the configuration read asks for them.
    std::vector<PowerQuery> missing()
    {
        std::vector<PowerQuery> queries;
        ForEachFzValue([&](const FzSettingRow& row, int device) {
            ReadValue& value = settings_.at(row.setting, device);
            if (!value.value)
                queries.push_back({row.askCommand,
                                   row.perDevice ? std::optional(static_cast<std::uint8_t>(device)) : std::nullopt,
                                   &value});
        });
        return queries;
    }

    // Asks once, then exchanges empty frames until the answer has come or the wait is
    // over. Any other answer of this module and set that comes by is kept too.
    KvRead ask(const PowerQuery& query)
    {
        const auto code = static_cast<std::uint8_t>(query.code + flag_);
        const ModuleCommand command = query.device ? ModuleCommand(code, *query.device) : ModuleCommand(code);
        if (!SendModuleFrame(link_, ModuleRef::power(address_), command))
            return {KvReadOutcome::LinkFailed};
        const double start = link_.clock().now();
        for (;;) {
            take();
            if (query.value->value)
                return {KvReadOutcome::Answered, *query.value->value};
            if (link_.clock().now() - start > FzConfigReader::kDefaultTimingWait)
                return {KvReadOutcome::NoAnswer};
            if (!link_.sendEmptyFrame())
                return {KvReadOutcome::LinkFailed};
        }
    }

private:
    // Only called after an exchange that succeeded: its reply passed its check.
    void take()
    {
        const std::optional<FzAnsweredValue> answer = FzAnswerIn(link_.replyBytes(), address_, flag_);
        if (!answer)
            return;
        if (answer->device < kPowerDevices)
            settings_.at(answer->row.setting, answer->device) = ReadValue::of(answer->value);
        if (valueCame_)
            valueCame_();
    }

    Link& link_;
    std::uint8_t address_;
    std::uint8_t flag_;
    PowerSettings& settings_;
    const std::function<void()>& valueCame_;
};

} // namespace

KvRead ReadKvSettingAskingAgain(Link& link, ModuleRef module, const KvSettingVariant& setting, bool permanent)
{
    return AskWithRetries(
        link, kReadRetries, [&] { return ReadKvSetting(link, module, setting, permanent); }, ExchangeFailed);
}

RunOutcome ReadPowerSettingsAskingAgain(Link& link, int address, SettingsSet set, PowerSettings& settings,
                                        Progress& progress, const std::function<void()>& valueCame)
{
    RunOutcome outcome = RunOutcome::Complete;
    {
        // What this read leaves missing is asked for again below.
        auto quiet = link.quietFailures();
        outcome = ReadPowerSettings(link, address, set, settings, progress, valueCame);
    }
    if (outcome != RunOutcome::LinkFailed || !link.port().isOpen())
        return outcome;

    PowerValueAsker asker(link, address, set, settings, valueCame);
    int answered = 0;
    int unanswered = 0;
    for (const PowerQuery& query : asker.missing()) {
        if (query.value->value) // a late answer to an earlier query brought it
            continue;
        if (answered == 0 && unanswered >= kSilentQueries)
            break;
        if (progress.cancelRequested())
            return RunOutcome::Cancelled;
        const KvRead read = AskWithRetries(
            link, kReadRetries, [&] { return asker.ask(query); }, ExchangeFailed);
        switch (read.outcome) {
        case KvReadOutcome::Answered: ++answered; break;
        case KvReadOutcome::NoAnswer: ++unanswered; break;
        case KvReadOutcome::LinkFailed: return RunOutcome::LinkFailed;
        }
    }
    return RunOutcome::Complete;
}

} // namespace velmar
