#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <optional>

namespace velmar {

// The JSON text `original`, whose parse is `before`, changed so that it parses as
// `after`, touching only the bytes of what differs: every member and element the two
// share keeps its text as it stood (a number beyond a double's precision, -0.0, 7.0,
// the order of the keys, the indentation). A changed value is written at its own
// place, a new member after the last one of its object, a removed member goes with its
// comma. None when `original` is not the text of an object.
std::optional<QByteArray> SpliceJson(const QByteArray& original, const QJsonObject& before, const QJsonObject& after);

} // namespace velmar
