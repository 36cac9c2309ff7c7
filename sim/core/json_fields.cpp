/*
 * Checks values of a parsed JSON document against expected types and ranges. Each problem becomes
 * a one-line message naming the file, the JSON path and the fault. Readers build paths with child
 * and element as they descend. Each typed reader returns nothing and does nothing once an error is
 * held, and fail keeps only the first message. Integers may also be given as case-insensitive
 * names from a NameTable. Versions may be a four-digit number or an [a, b] pair.
 */
#include "core/json_fields.h"

#include <QJsonArray>
#include <QStringList>

#include <cmath>

namespace velmar::sim {

namespace {

// Renders a value for error messages. Strings are quoted, so an empty or space-only string stays
// visible.
QString show(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return QString::number(value.toDouble());
    case QJsonValue::String: return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("an object");
    // Covers Undefined, as for a missing key.
    default: return QStringLiteral("nothing");
    }
}

QString nameList(const NameTable& names)
{
    QStringList quoted;
    // Names are listed in table order, each quoted.
    for (const auto& [name, number] : names)
        quoted << QLatin1Char('"') + name + QLatin1Char('"');
    return quoted.join(QStringLiteral(", "));
}

// Keys and names come from the file and may hold line breaks or other control
// characters; written as \uXXXX they keep the message on one line.
QString oneLine(const QString& text)
{
    QString line;
    for (QChar c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            line += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return line;
}

} // namespace

void JsonFields::fail(const QString& path, const QString& what)
{
    // While an error is held, later failures are dropped, so the message points at the first
    // problem found.
    if (ok())
        error_ = QStringLiteral("%1: %2: %3")
                     .arg(fileName_, path.isEmpty() ? QStringLiteral("(top level)") : oneLine(path), oneLine(what));
}

QString JsonFields::child(const QString& path, const QString& key)
{
    // An empty path is the top level, so child("", "x") gives "x" and child("a", "x") gives "a.x".
    return path.isEmpty() ? key : path + QLatin1Char('.') + key;
}

QString JsonFields::element(const QString& path, qsizetype index)
{
    return QStringLiteral("%1[%2]").arg(path).arg(index);
}

void JsonFields::onlyKeys(const QJsonObject& object, const QString& path, std::initializer_list<const char*> known)
{
    // The loop stops at the first unknown key, because fail makes ok() false.
    for (auto it = object.begin(); ok() && it != object.end(); ++it) {
        const QString key = it.key();
        // "comment" is accepted at every level, besides the listed keys.
        bool found = key == QLatin1String("comment");
        for (const char* k : known)
            found = found || key == QLatin1String(k);
        if (!found) {
            QStringList list;
            for (const char* k : known)
                list << QLatin1String(k);
            fail(child(path, key),
                 QStringLiteral("unknown field (known here: %1)").arg(list.join(QStringLiteral(", "))));
        }
    }
}

std::optional<QJsonObject> JsonFields::object(const QJsonValue& value, const QString& path)
{
    if (!ok())
        return std::nullopt;
    if (!value.isObject()) {
        fail(path, QStringLiteral("wrong type: expected an object, found %1").arg(show(value)));
        return std::nullopt;
    }
    return value.toObject();
}

std::optional<int> JsonFields::integer(const QJsonValue& value, const QString& path, int min, int max,
                                       const NameTable& names)
{
    if (!ok())
        return std::nullopt;
    // A string is matched against names only when the table is non-empty. With an empty table, a
    // string falls through to the type check below and fails there.
    if (value.isString() && !names.empty()) {
        for (const auto& [name, number] : names) {
            if (value.toString().compare(name, Qt::CaseInsensitive) == 0)
                return number;
        }
        fail(path, QStringLiteral("unknown name %1 (expected %2, or a number %3..%4)")
                       .arg(show(value), nameList(names))
                       .arg(min)
                       .arg(max));
        return std::nullopt;
    }
    const double d = value.toDouble();
    if (!value.isDouble() || d != std::floor(d)) {
        const QString expected = names.empty() ? QStringLiteral("a whole number")
                                               : QStringLiteral("a whole number or one of %1").arg(nameList(names));
        fail(path, QStringLiteral("wrong type: expected %1, found %2").arg(expected, show(value)));
        return std::nullopt;
    }
    // The range is checked on the double before the cast, so a value such as 1e12 fails here
    // instead of overflowing int.
    if (d < min || d > max) {
        fail(path, QStringLiteral("out of range: %1 is not within %2..%3").arg(show(value)).arg(min).arg(max));
        return std::nullopt;
    }
    return static_cast<int>(d);
}

std::optional<bool> JsonFields::boolean(const QJsonValue& value, const QString& path)
{
    if (!ok())
        return std::nullopt;
    if (!value.isBool()) {
        fail(path, QStringLiteral("wrong type: expected true or false, found %1").arg(show(value)));
        return std::nullopt;
    }
    return value.toBool();
}

std::optional<VersionCode> JsonFields::version(const QJsonValue& value, const QString& path)
{
    if (!ok())
        return std::nullopt;
    if (value.isArray()) {
        const QJsonArray pair = value.toArray();
        if (pair.size() != 2) {
            fail(path, QStringLiteral("wrong type: a raw version is two data values [a, b], found %1 values")
                           .arg(pair.size()));
            return std::nullopt;
        }
        // Each half is read as 0..127 and has its own path, such as settings.version[1].
        const auto a = integer(pair[0], element(path, 0), 0, 127);
        const auto b = integer(pair[1], element(path, 1), 0, 127);
        if (!a || !b)
            return std::nullopt;
        return VersionCode{static_cast<std::uint8_t>(*a), static_cast<std::uint8_t>(*b)};
    }
    // Strings, booleans, objects and null fail here.
    if (!value.isDouble()) {
        fail(
            path,
            QStringLiteral("wrong type: expected a version number such as 3101, or [a, b], found %1").arg(show(value)));
        return std::nullopt;
    }
    // A number within 0..9999 may still be refused by fromNumber. The failure is then recorded and
    // the empty result returned.
    const auto number = integer(value, path, 0, 9999);
    if (!number)
        return std::nullopt;
    const auto code = VersionCode::fromNumber(*number);
    if (!code)
        fail(path,
             QStringLiteral("out of range: %1 cannot be sent as a version (its second and fourth digits must be 0..7)")
                 .arg(*number));
    return code;
}

std::optional<int> JsonFields::fieldInt(const QJsonObject& object, const QString& path, const char* key, int min,
                                        int max, const NameTable& names)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // An absent key is not an error and reads as nothing.
    if (value.isUndefined())
        return std::nullopt;
    return integer(value, child(path, QLatin1String(key)), min, max, names);
}

void JsonFields::readBool(const QJsonObject& object, const QString& path, const char* key, bool& target)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return;
    // On a wrong value, target keeps what it held before.
    if (auto b = boolean(value, child(path, QLatin1String(key))))
        target = *b;
}

void JsonFields::readVersion(const QJsonObject& object, const QString& path, const char* key, VersionCode& target)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return;
    if (auto v = version(value, child(path, QLatin1String(key))))
        target = *v;
}

} // namespace velmar::sim
