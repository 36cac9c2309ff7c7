#pragma once

#include "link/port_catalog.h"

#include <QString>

#include <functional>
#include <optional>

namespace velmar {

// What a user who may not open serial devices has to do; a clause that the
// messages about permission end with, so they all give the same advice.
QString DialoutAdvice();

// Whether this user may read and write the device file.
bool MayOpenDevice(const QString& path);

// The sentence to show on start-up when the machine has serial devices and this
// user may open none of them. Nothing when one of them may be opened, when there
// are none, or when the user named devices with --port: opening one of those
// gives its own reason.
std::optional<QString> DialoutHint(const PortCatalog& catalog, bool portsGiven,
                                   const std::function<bool(const QString&)>& mayOpen = MayOpenDevice);

} // namespace velmar
