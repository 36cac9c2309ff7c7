#include "core/line_noise.h"

#include <algorithm>

namespace velmar::sim {

namespace {

constexpr Disturbance kAllDisturbances[] = {Disturbance::BadCheck, Disturbance::StrayBytes, Disturbance::Split,
                                            Disturbance::Restart, Disturbance::Silence};

} // namespace

QString DisturbanceName(Disturbance disturbance)
{
    switch (disturbance) {
    case Disturbance::BadCheck: return QStringLiteral("bad check");
    case Disturbance::StrayBytes: return QStringLiteral("stray bytes");
    case Disturbance::Split: return QStringLiteral("split");
    case Disturbance::Restart: return QStringLiteral("restarted");
    case Disturbance::Silence: return QStringLiteral("silent");
    }
    return {};
}

void LineNoise::set(double share, std::uint32_t seed)
{
    share_ = std::clamp(share, 0.0, 1.0);
    generator_.seed(seed);
}

std::optional<Disturbance> LineNoise::draw()
{
    if (share_ <= 0.0)
        return std::nullopt;
    // The raw 32-bit draws of mt19937 are fixed by the standard; the library's
    // distributions are not, so they are not used here.
    const double roll = static_cast<double>(generator_()) / 4294967296.0;
    if (roll >= share_)
        return std::nullopt;
    return kAllDisturbances[generator_() % std::size(kAllDisturbances)];
}

} // namespace velmar::sim
