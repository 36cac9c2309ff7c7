// A JSON text changed in place: only the bytes of what changed are written anew, so a
// file keeps what a double cannot hold, its order and its indentation.
#include "backup/json_splice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <functional>

using namespace velmar;

namespace {

using Change = std::function<void(QJsonObject&)>;

// Returns a copy of root whose "settings" object has key set to value, or removed when value is
// undefined. The copy from toObject is changed and then inserted back, since changing it alone
// would leave root untouched.
QJsonObject settingsWith(QJsonObject root, const QString& key, const QJsonValue& value)
{
    QJsonObject settings = root[QStringLiteral("settings")].toObject();
    if (value.isUndefined())
        settings.remove(key);
    else
        settings.insert(key, value);
    root.insert(QStringLiteral("settings"), settings);
    return root;
}

} // namespace

// Registers the std::function type so it can be a QTest data column.
Q_DECLARE_METATYPE(Change)

class JsonSpliceTest : public QObject {
    Q_OBJECT
private slots:
    void onlyWhatChangedIsWritten_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QByteArray>("expected");
        // The text carries things a re-serialisation would lose: a 20-digit integer no double
        // holds exactly, -0.0, 7.0, key order and two-space indentation. Each expected output is
        // this text with only the changed bytes replaced.
        const QByteArray indented = "{\n  \"zone\": 12345678901234567890,\n  \"settings\": {\n    \"hfi\": 7,\n"
                                    "    \"dcShift\": -0.0,\n    \"scale\": 7.0\n  }\n}\n";
        // Builds a Change that sets or removes one key inside "settings".
        const auto set = [](const QString& key, const QJsonValue& value) -> Change {
            return [key, value](QJsonObject& root) { root = settingsWith(root, key, value); };
        };
        QTest::newRow("a number") << indented << set("hfi", 9)
                                  << QByteArray(indented).replace("\"hfi\": 7", "\"hfi\": 9");
        // A nested object takes the indentation of its line: the member at 8 spaces, the closing
        // brace back at 4.
        QTest::newRow("a number for an object, indented as its line")
            << indented << set("hfi", QJsonObject{{"missing", "no answer"}})
            << QByteArray(indented).replace("\"hfi\": 7", "\"hfi\": {\n        \"missing\": \"no answer\"\n    }");
        // Adding after the last member puts a comma after 7.0 and places the new member on its own
        // line at the same 4-space indent.
        QTest::newRow("a member added after the last")
            << indented << set("ocdMode", 2) << QByteArray(indented).replace("7.0\n", "7.0,\n    \"ocdMode\": 2\n");
        QTest::newRow("a member in the middle removed") << indented << set("dcShift", QJsonValue::Undefined)
                                                        << QByteArray(indented).replace("    \"dcShift\": -0.0,\n", "");
        // Removing the last two members also removes the comma that led to them.
        QTest::newRow("the last two removed") << indented << Change([](QJsonObject& root) {
            root = settingsWith(settingsWith(root, "scale", QJsonValue::Undefined), "dcShift", QJsonValue::Undefined);
        }) << QByteArray(indented).replace(",\n    \"dcShift\": -0.0,\n    \"scale\": 7.0", "");
        // When no old member is left to copy spacing from, the new member comes out compact, as
        // "c":3.
        QTest::newRow("every member removed and one added")
            << QByteArray("{\"settings\": {\"a\": 1, \"b\": 2}}") << Change([](QJsonObject& root) {
                   root.insert("settings", QJsonObject{{"c", 3}});
               })
            << QByteArray("{\"settings\": {\"c\":3}}");
        // An empty object on one line gets its member without added whitespace, and 1.50 elsewhere
        // keeps its text.
        QTest::newRow("into an empty object, on one line")
            << QByteArray("{\"settings\":{},\"n\":1.50}") << set("hfi", 4)
            << QByteArray("{\"settings\":{\"hfi\":4},\"n\":1.50}");
        // Only element 2 is rewritten; 0.0 keeps its spelling.
        QTest::newRow("an element of an array")
            << QByteArray("{\"power\": [0, 0.0, 2, 0]}") << Change([](QJsonObject& root) {
                   QJsonArray power = root["power"].toArray();
                   power[2] = 3;
                   root.insert("power", power);
               })
            << QByteArray("{\"power\": [0, 0.0, 3, 0]}");
        QTest::newRow("a key with an escape")
            << QByteArray("{\"a\\u0062\": 1, \"c\": 2}") << Change([](QJsonObject& root) { root.insert("ab", 5); })
            << QByteArray("{\"a\\u0062\": 5, \"c\": 2}");
    }
    void onlyWhatChangedIsWritten()
    {
        QFETCH(QByteArray, original);
        QFETCH(Change, change);
        QFETCH(QByteArray, expected);
        const QJsonObject before = QJsonDocument::fromJson(original).object();
        QJsonObject after = before;
        change(after);
        // SpliceJson gets the original text and both parsed objects; its optional result holds the
        // new text.
        const auto spliced = SpliceJson(original, before, after);
        QVERIFY(spliced);
        QCOMPARE(*spliced, expected);
    }

    void notAnObjectIsNotSpliced()
    {
        // A top-level array and a truncated object both yield no result.
        QVERIFY(!SpliceJson("[1, 2]", {}, {}));
        QVERIFY(!SpliceJson("{\"a\": ", {}, {}));
    }
};

QTEST_GUILESS_MAIN(JsonSpliceTest)
#include "json_splice_test.moc"
