#pragma once

#include "link/protocol.h"

#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

namespace velmar {

// One module on the system's buses: its family, its bus address and, for a KvAx track
// module, which of its two parts. Everything that names a single module passes this
// rather than a bare number, so "which module" is never worked out by hand.
struct ModuleRef {
    ModuleFamily family = kTrackModules;
    int address = 0; // track modules 0..15, accessory power modules 0..7
    int part = 0;    // 1: the secondary part of a KvAx track module; 0 otherwise

    static constexpr ModuleRef track(int address, int part = 0) { return {kTrackModules, address, part}; }
    static constexpr ModuleRef power(int address) { return {kPowerModules, address, 0}; }
    static constexpr ModuleRef gy(int address) { return {kGyModules, address, 0}; }

    // The track-module index of the registry and the list's item codes: the address
    // for a primary part, address + 16 for a secondary part.
    static constexpr std::optional<ModuleRef> fromTrackIndex(int index)
    {
        if (index < 0 || index >= kTrackIndices)
            return std::nullopt;
        return track(index % kTrackAddresses, index / kTrackAddresses);
    }
    constexpr int trackIndex() const { return address + kTrackAddresses * part; }
    // The track module a frame or an answer names: family bits and bus address in its
    // address value, the secondary-part flag on the command in its command value, as
    // TrackAddressValue and TrackCommandValue pack them; empty when they name none.
    static constexpr std::optional<ModuleRef> fromTrackValues(int addressValue, int commandValue)
    {
        const std::optional<int> address = TrackAddressOf(addressValue);
        if (!address || commandValue < 0 || TrackPartOf(commandValue) > 1)
            return std::nullopt;
        return track(*address, TrackPartOf(commandValue));
    }
    // The selector of kAskModuleState that asks for this module: its family bits and
    // address, kSecondaryParts and the address for the secondary part of a KvAx.
    constexpr std::uint8_t selector() const
    {
        return static_cast<std::uint8_t>((isSecondaryPart() ? kSecondaryParts : family) + address);
    }
    // The module a selector asks for; empty for a selector that names none.
    static constexpr std::optional<ModuleRef> fromSelector(int selector)
    {
        if (selector >= kSecondaryParts && selector < kSecondaryParts + kTrackAddresses)
            return track(selector - kSecondaryParts, 1);
        if (const std::optional<int> address = TrackAddressOf(selector))
            return track(*address);
        if (const std::optional<int> address = PowerAddressOf(selector))
            return power(*address);
        if (selector >= kGyModules && selector < kGyModules + kGyAddresses)
            return gy(selector - kGyModules);
        return std::nullopt;
    }
    // A track module from the fields that name it in a backup file; empty when they
    // name no module on the buses.
    static constexpr std::optional<ModuleRef> fromTrackFields(int address, int part)
    {
        if (address < 0 || address >= kTrackAddresses || part < 0 || part > 1)
            return std::nullopt;
        return track(address, part);
    }
    // A track module as the command line writes it, its list entry without the leading
    // space: "3", "3.0", "3.1".
    static std::optional<ModuleRef> fromNumberText(QStringView text);

    constexpr bool isTrack() const { return family == kTrackModules; }
    constexpr bool isPower() const { return family == kPowerModules; }
    constexpr bool isSecondaryPart() const { return part == 1; }
    // The same module's primary part (itself for a module that has one part only).
    constexpr ModuleRef primaryPart() const { return {family, address, 0}; }

    constexpr auto operator<=>(const ModuleRef&) const = default;

    // The labels of a module, one per use. `twoParts` says that the module is a KvAx,
    // whose primary part is written with its ".0"; a secondary part always shows its ".1".
    // "3", "3.0", "3.1": the number on the command line and in reports.
    QString numberText(bool twoParts) const;
    // " 3", " 3.0", " 3.1": the module's entry in the target list.
    QString listText(bool twoParts) const;
    // "Track 3", "Track 3.1", "FzAq 4", "Gy 2": a module in tables and messages.
    QString name(bool twoParts) const;
};

} // namespace velmar
