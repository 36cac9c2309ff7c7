#pragma once

#include <QString>

#include <optional>

namespace velmar {

struct OpeningAnswers;

// The interface module as the opening exchanges describe it, in the words the status
// listing and a backup file both use.
struct InterfaceDescription {
    QString protocolVersion;  // empty when the interface module did not tell
    QString interfaceModel;   // "Wb-L" … or "Unknown"
    QString interfaceVersion; // empty when not told
    std::optional<int> licence;
};

InterfaceDescription DescribeInterface(const OpeningAnswers& answers);

} // namespace velmar
