#pragma once

#include "link/protocol.h"

#include <QString>

#include <array>

namespace velmar {

// The texts of the status windows. A query collects them and hands the whole set to
// its window at the end, so every query fills the window from scratch and no value
// of an earlier query survives. The start values are the window's reset texts.

inline const QString kUnknownText = QStringLiteral("Unknown");
// A module that did not answer, in the newer window.
inline const QString kNoAnswerText = QStringLiteral("-");

// The fields both windows have.
struct SystemFields {
    QString system = kUnknownText;
    QString sysVer = kUnknownText;
    QString protVer = kUnknownText;
    QString license = kUnknownText;
};

struct ClassicStatusFields {
    SystemFields system;
    QString cap = kUnknownText;
    std::array<QString, 4> dip{};
    std::array<QString, 16> kvStatus;
    std::array<QString, 16> kvType;
    std::array<QString, 8> fzStatus;

    ClassicStatusFields()
    {
        kvStatus.fill(kUnknownText);
        kvType.fill(kUnknownText);
        fzStatus.fill(kUnknownText);
    }
};

struct NewerStatusFields {
    SystemFields system;
    std::array<QString, 8> fzStatus;
    std::array<QString, 8> fzVer;
    std::array<QString, 16> kvType;
    // The kind each track module reported, as the registry holds it: what the lists
    // go by, where kvType is only its caption.
    std::array<KvType, 16> kvKind;
    // 0..15 the primary part of the track module at that address, 16..31 the
    // secondary part of the KvAx module at index - 16.
    std::array<QString, 32> kvStatus;
    std::array<QString, 32> kvVersion;
    std::array<QString, 16> gyStatus;
    std::array<QString, 16> gyVer;

    NewerStatusFields()
    {
        fzStatus.fill(kNoAnswerText);
        fzVer.fill(kNoAnswerText);
        kvType.fill(kNoAnswerText);
        kvKind.fill(kKvNone);
        gyStatus.fill(kNoAnswerText);
        gyVer.fill(kNoAnswerText);
        kvStatus.fill(kNoAnswerText);
        kvVersion.fill(kNoAnswerText);
    }
};

} // namespace velmar
