#pragma once

#include "core/version_code.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace velmar::sim {

// Names a value may be written as instead of its number, e.g. "master" for 1.
using NameTable = std::vector<std::pair<QString, int>>;

// Reads typed fields out of a JSON document and keeps the first error, worded for a
// person: the file, the field as a JSON path (trackModules[3].settings.hfi) and what is
// wrong with it. After the first error every read is a no-op, so a reader can simply
// go on and test ok() at the end.
class JsonFields {
public:
    explicit JsonFields(QString fileName) : fileName_(std::move(fileName)) {}

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    void fail(const QString& path, const QString& what);

    static QString child(const QString& path, const QString& key);
    static QString element(const QString& path, qsizetype index);

    // Fails on any key outside `known` ("comment" is always allowed, as a note for people).
    void onlyKeys(const QJsonObject& object, const QString& path, std::initializer_list<const char*> known);

    // Each reader returns nothing when the key is absent or the value is wrong (then failing).
    std::optional<QJsonObject> object(const QJsonValue& value, const QString& path);
    std::optional<int> integer(const QJsonValue& value, const QString& path, int min, int max,
                               const NameTable& names = {});
    std::optional<bool> boolean(const QJsonValue& value, const QString& path);
    std::optional<VersionCode> version(const QJsonValue& value, const QString& path);

    // Convenience for a key of an object: reads it into `target` when it is present.
    template <typename T>
    void read(const QJsonObject& object, const QString& path, const char* key, T& target, int min, int max,
              const NameTable& names = {})
    {
        if (auto v = fieldInt(object, path, key, min, max, names))
            target = static_cast<T>(*v);
    }
    void readBool(const QJsonObject& object, const QString& path, const char* key, bool& target);
    void readVersion(const QJsonObject& object, const QString& path, const char* key, VersionCode& target);

private:
    std::optional<int> fieldInt(const QJsonObject& object, const QString& path, const char* key, int min, int max,
                                const NameTable& names);

    QString fileName_;
    QString error_;
};

} // namespace velmar::sim
