/*
 * Builds, once per call, a table from each track parameter number to its caption and to the
 * captions of its option buttons, taken from KvSettingVariants. The returned lambdas share that
 * table through a shared_ptr, so it lives as long as any copy of the vocabulary. The kind lambda
 * instead holds the registry by reference and reads it on each call, so the registry must outlive
 * the vocabulary. In return, a later status query also changes the kinds shown for earlier
 * exchanges.
 */
#include "core/traffic_vocabulary.h"

#include "modules/track/kv_setting_table.h"
#include "status/module_registry.h"

#include <map>
#include <memory>

namespace velmar {

namespace {

struct SettingWords {
    QString caption;
    std::map<int, QString> values; // an option setting's button captions by value
};

} // namespace

ExchangeVocabulary TrafficVocabulary(const ModuleRegistry& registry)
{
    auto words = std::make_shared<std::map<int, SettingWords>>();
    for (const KvSettingVariant& setting : KvSettingVariants()) {
        // Variants sharing a parameter number fill the same entry: the last variant's caption
        // wins, and their value captions are merged.
        SettingWords& entry = (*words)[setting.parameter];
        entry.caption = setting.caption();
        if (setting.row->valueOptions) {
            for (const OptionButtonLayout& button : setting.row->valueOptions->buttons) {
                const QString caption = QString::fromLatin1(button.caption);
                if (caption != QString::number(button.index)) // a multiplier's button says no more than its number
                    entry.values[button.index] = caption;
            }
        }
    }
    ExchangeVocabulary vocabulary;
    vocabulary.trackSetting = [words](int parameter) {
        const auto found = words->find(parameter);
        // An unknown parameter gives an empty string, which the describing code treats as no
        // caption.
        return found == words->end() ? QString() : found->second.caption;
    };
    vocabulary.trackValue = [words](int parameter, int value) {
        const auto setting = words->find(parameter);
        if (setting == words->end())
            return QString();
        const auto found = setting->second.values.find(value);
        // A value without a button caption, such as any value of a multiplier setting, also gives
        // an empty string.
        return found == setting->second.values.end() ? QString() : found->second;
    };
    vocabulary.trackKind = [&registry](ModuleRef module) { return static_cast<int>(registry.kindOf(module)); };
    return vocabulary;
}

} // namespace velmar
