#include "status/module_registry.h"

#include <algorithm>

namespace velmar {

namespace {

QString addressText(int address)
{
    return QStringLiteral(" %1").arg(address);
}

} // namespace

TargetList BuildKvList(const ModuleRegistry& registry, KvListVariant variant)
{
    const auto& types = registry.kvTypeByAddr;
    auto anyOf = [&](auto matches) { return std::any_of(types.begin(), types.begin() + kTrackAddresses, matches); };
    const bool anyKvE = anyOf([](std::int16_t t) { return t == kKvE; });
    const bool anyNebo = anyOf([](std::int16_t t) { return t == kNeboR; });
    const bool anyKvAx = anyOf([](std::int16_t t) { return t == kKvAx; });

    TargetList list;
    auto add = [&](const QString& text, int code) { list.entries.push_back({text, code}); };
    if (variant == KvListVariant::Newer) {
        if (anyKvE || anyKvAx)
            add(QStringLiteral("All_Kvxx"), kAllKvxx);
        if (anyKvAx)
            add(QStringLiteral("All_KvAx"), kAllKvAx);
    }
    if (anyKvE)
        add(QStringLiteral("All_Kv-E"), kAllKvE);
    if (anyNebo)
        add(QStringLiteral("All_Nebo"), kAllNebo);
    const int groups = static_cast<int>(list.entries.size());

    for (int address = 0; address < kTrackAddresses; ++address) {
        const int type = types[address];
        if (variant == KvListVariant::Newer && type == kKvAx) {
            add(addressText(address) + QStringLiteral(".0"), address);
            if (types[address + kTrackAddresses] == kKvAx)
                add(addressText(address) + QStringLiteral(".1"), address + kTrackAddresses);
        } else if (type >= 0) {
            add(addressText(address), address);
        }
    }

    const int count = static_cast<int>(list.entries.size());
    list.selectedIndex = groups < count ? groups : groups - 1;
    return list;
}

TargetList BuildFzList(const ModuleRegistry& registry)
{
    TargetList list;
    const auto& present = registry.fzPresentByAddr;
    if (std::any_of(present.begin(), present.begin() + kPowerAddresses, [](std::int16_t p) { return p == 1; }))
        list.entries.push_back({QStringLiteral("All"), kAllFz});
    for (int address = 0; address < kPowerAddresses; ++address) {
        if (present[address] == 1)
            list.entries.push_back({addressText(address), address});
    }
    list.selectedIndex = list.entries.empty() ? -1 : 0;
    return list;
}

} // namespace velmar
