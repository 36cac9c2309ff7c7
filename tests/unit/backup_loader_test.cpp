// The backup loader's refusal rules: a file it cannot read or whose structure is wrong is
// refused whole, with one line that names the file, the field and the reason; a single
// value that is wrong on its own is refused on its own and named in `refused`.
#include "hostile_text.h"
#include "test_files.h"

#include "app/tool_language.h"
#include "app/tool_settings.h"
#include "backup/backup_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <functional>

using namespace velmar;

namespace {

using Change = std::function<void(QJsonObject&)>;

// The same value in both sets, so a row can change one side on its own.
QJsonObject setPair(int value)
{
    return {{"active", value}, {"permanent", value}};
}

QJsonObject trackModule(int address, int part, const char* kind, const QJsonObject& settings = {})
{
    // Every entry carries a version and a settings object, empty unless given.
    return {{"address", address}, {"part", part}, {"kind", kind}, {"version", "3.10 B"}, {"settings", settings}};
}

QJsonObject powerModule(int address)
{
    QJsonArray timing;
    QJsonArray power;
    // One in-range timing and power value for each of the kPowerDevices devices, so only a row
    // that edits an entry makes one of them wrong.
    for (int device = 0; device < kPowerDevices; ++device) {
        timing.append(10);
        power.append(1);
    }
    const QJsonObject set{{"defaultTiming", 12}, {"timing", timing}, {"power", power}};
    return {{"address", address}, {"version", "2.10 C"}, {"active", set}, {"permanent", set}};
}

// A file the loader takes as it stands: the demo system's six track-module entries
// (a KvAx has two) and two accessory power modules.
QJsonObject goodBackup()
{
    // Only the first Kv-E lists settings (hfi and pwmMultiplier), and those are the values the
    // per-value rows change.
    return {
        {"format", "VelmarConfig backup"},
        {"formatVersion", kBackupFormatVersion},
        {"created", "2026-12-12T21:47:24Z"},
        {"toolVersion", "1.32"},
        {"system", QJsonObject{{"protocolVersion", "3.10 A"},
                               {"interfaceModel", "Wb-L"},
                               {"interfaceVersion", "1.01 A"},
                               {"licence", 42}}},
        {"interface", QJsonObject{{"readFromModule", false}, {"configuration", 24}, {"options", 2}}},
        {"trackModules", QJsonArray{trackModule(0, 0, "Kv-E", {{"hfi", setPair(7)}, {"pwmMultiplier", setPair(4)}}),
                                    trackModule(3, 0, "KvAx"), trackModule(3, 1, "KvAx"), trackModule(5, 0, "Nebo-r"),
                                    trackModule(6, 0, "Kv-E"), trackModule(9, 0, "Kv-E")}},
        {"powerModules", QJsonArray{powerModule(1), powerModule(4)}},
    };
}

// Changes the object at `index` of the array `name` of `parent`.
void changeEntry(QJsonObject& parent, const char* name, int index, const Change& change)
{
    // Parent, array and entry each hand out copies, so each level is taken out, changed and
    // written back in turn; a change to a copy alone would never reach parent.
    QJsonArray array = parent[QLatin1String(name)].toArray();
    QJsonObject entry = array[index].toObject();
    change(entry);
    array[index] = entry;
    parent[QLatin1String(name)] = array;
}

void changeMember(QJsonObject& parent, const QString& name, const Change& change)
{
    QJsonObject member = parent[name].toObject();
    change(member);
    parent[name] = member;
}

QByteArray goodBackupWith(const Change& change)
{
    // Every row starts from a fresh good backup, so one row's change cannot leak into another.
    QJsonObject backup = goodBackup();
    change(backup);
    return QJsonDocument(backup).toJson();
}

QByteArray firstTrackModuleWith(const Change& change)
{
    return goodBackupWith([&change](QJsonObject& backup) { changeEntry(backup, "trackModules", 0, change); });
}

// The first track module's setting `key` with `value` in its active set.
QByteArray activeTrackValue(const char* key, const QJsonValue& value)
{
    // Rewritten from the inside out (the pair, then the settings object, then the first module
    // entry), leaving that pair's permanent value unchanged.
    return firstTrackModuleWith([&](QJsonObject& module) {
        changeMember(module, "settings", [&](QJsonObject& settings) {
            changeMember(settings, QLatin1String(key), [&value](QJsonObject& pair) { pair["active"] = value; });
        });
    });
}

} // namespace

class BackupLoaderTest : public QObject {
    Q_OBJECT
private:
    // One temporary folder for the whole test case: initTestCase puts the FIFO, the folder and the
    // oversized file there, and refusals writes each row's content there under the row's tag.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    // Made once before any row runs.
    void initTestCase() { makeUnsafeFiles(dir_.path()); }

    // The good file itself loads without a word: every refusal below is the row's doing.
    void theGoodFileLoads()
    {
        QString error;
        const auto backup = ParseBackup(QJsonDocument(goodBackup()).toJson(), QStringLiteral("good.json"), error);
        QVERIFY2(backup, qPrintable(error));
        // An empty refused list shows that no single value was refused.
        QCOMPARE(backup->refused, QStringList{});
        // Six entries, because the KvAx at address 3 has one for each of its two parts.
        QCOMPARE(backup->trackModules.size(), std::size_t{6});
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("source"); // a file of initTestCase, or empty: `content` in a file of its own
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("wholeFile"); // refused whole, or one value refused on its own
        QTest::addColumn<QString>("said");   // after "FILE: "

        // What the loader does not read at all.
        QTest::newRow("a FIFO nobody writes to")
            << path("fifo") << QByteArray() << true << "cannot be read: it is a FIFO, not a regular file";
        QTest::newRow("a folder") << path("folder") << QByteArray() << true << "cannot be read: it is a folder";
        QTest::newRow("larger than a backup can be")
            << path("large") << QByteArray() << true
            << "cannot be read: it holds more than 16 MiB, more than the tool reads of a file";
        QTest::newRow("an endless device")
            << "/dev/zero" << QByteArray() << true << "cannot be read: it is a device, not a regular file";

        // A fault of the file's structure refuses the whole file.
        QTest::newRow("not JSON") << QString() << QByteArray("{\"format\": ") << true << "not JSON (";
        QTest::newRow("newer format") << QString() << goodBackupWith([](QJsonObject& r) {
            r["formatVersion"] = 2;
        }) << true << "formatVersion: written in format 2 by a newer tool; this tool reads format 1 and older";
        QTest::newRow("no format field") << QString()
                                         << goodBackupWith([](QJsonObject& r) { r.remove("formatVersion"); }) << true
                                         << "formatVersion: missing";
        QTest::newRow("missing kind") << QString() << firstTrackModuleWith([](QJsonObject& m) { m.remove("kind"); })
                                      << true << "trackModules[0].kind: missing";
        QTest::newRow("a kind of no module, quoted")
            << QString() << firstTrackModuleWith([](QJsonObject& m) { m["kind"] = kHostile; }) << true
            << QStringLiteral("trackModules[0].kind: %1 is no kind of track module").arg(kHostileQuoted);
        QTest::newRow("a module twice") << QString() << goodBackupWith([](QJsonObject& r) {
            QJsonArray tracks = r["trackModules"].toArray();
            // The copy of entry 0 lands at index 6, so the message names both indices.
            tracks.append(tracks[0]);
            r["trackModules"] = tracks;
        }) << true << "trackModules[6].address: the same module as trackModules[0]";
        QTest::newRow("a setting the kind has not") << QString() << firstTrackModuleWith([](QJsonObject& m) {
            changeMember(m, "settings", [](QJsonObject& s) { s["address"] = setPair(4); });
        }) << true << "trackModules[0].settings.address: a Kv-E module has no such setting";
        QTest::newRow("no such setting, quoted") << QString() << firstTrackModuleWith([](QJsonObject& m) {
            changeMember(m, "settings", [](QJsonObject& s) { s[kHostile] = setPair(1); });
        }) << true << QStringLiteral("trackModules[0].settings: %1 is no such setting").arg(kHostileQuoted);

        // A value wrong on its own is refused on its own.
        QTest::newRow("above range") << QString() << activeTrackValue("hfi", 16) << false
                                     << "trackModules[0].settings.hfi.active: 16 is outside 0..15";
        QTest::newRow("not a number") << QString() << activeTrackValue("hfi", QStringLiteral("seven")) << false
                                      << "trackModules[0].settings.hfi.active: not a whole number";
        // Far beyond any int, and expected to give its own out-of-range message rather than "not a
        // whole number".
        QTest::newRow("far beyond any int") << QString() << activeTrackValue("hfi", 1e300) << false
                                            << "trackModules[0].settings.hfi.active: 1e+300 is out of range";
        QTest::newRow("a fraction") << QString() << activeTrackValue("hfi", 2.5) << false
                                    << "trackModules[0].settings.hfi.active: not a whole number";
        QTest::newRow("no such multiplier")
            << QString() << activeTrackValue("pwmMultiplier", 6) << false
            << "trackModules[0].settings.pwmMultiplier.active: 6 is not one of 2, 4, 8, 16, 32";
        QTest::newRow("power level") << QString() << goodBackupWith([](QJsonObject& r) {
            changeEntry(r, "powerModules", 0, [](QJsonObject& m) {
                changeMember(m, "active", [](QJsonObject& set) {
                    QJsonArray power = set["power"].toArray();
                    // Index 5 of the first power module's active power list; with levels in 0..3,
                    // 4 is one past the top.
                    power[5] = 4;
                    set["power"] = power;
                });
            });
        }) << false << "powerModules[0].active.power[5]: 4 is outside 0..3";
    }
    void refusals()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, content);
        QFETCH(bool, wholeFile);
        QFETCH(QString, said);
        QString file = source;
        if (file.isEmpty()) {
            // The data tag becomes the file name, so each row writes its own file and the expected
            // message quotes that path.
            file = path(QStringLiteral("%1.json").arg(QString::fromLatin1(QTest::currentDataTag())));
            writeBytes(file, content);
        }
        // Every expected line is the quoted file path, a colon and a space, then the row's text.
        const QString message = QStringLiteral("\"%1\": %2").arg(file, said);

        QString error;
        const auto backup = LoadBackup(file, error);
        if (wholeFile) {
            QVERIFY(!backup);
            // "not JSON" goes on with the JSON parser's own words, which are Qt's.
            if (said.startsWith(QLatin1String("not JSON")))
                QVERIFY2(error.startsWith(message), qPrintable(error));
            else
                QCOMPARE(error, message);
        } else {
            QVERIFY2(backup, qPrintable(error));
            // Exactly one refused line, so a row whose change also made another value wrong would
            // fail here.
            QCOMPARE(backup->refused, QStringList{message});
        }
    }

    // A value refused on its own is told in the language of the run, its numbers as they stand.
    void aRefusedValueIsToldInTheChosenLanguage()
    {
        ToolSettings settings(ToolSettings::Store::Nowhere);
        QString error;
        QVERIFY2(SpeakChosenLanguage(QStringLiteral("de"), settings, error), qPrintable(error));
        QStringList refused;
        // The same two values as the "above range" and "no such multiplier" rows, so only the
        // words differ from the English lines, while the numbers and the file name stay as they
        // stand.
        for (const auto& [setting, value] : {std::pair{"hfi", 16}, std::pair{"pwmMultiplier", 6}}) {
            // The file name "F" keeps the expected German lines short.
            const auto backup = ParseBackup(activeTrackValue(setting, value), QStringLiteral("F"), error);
            QVERIFY2(backup, qPrintable(error));
            refused << backup->refused;
        }
        // The translators this run installed are children of the application; deleting them
        // returns the rest of the run to untranslated text before the comparison reports anything.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
        QCOMPARE(refused, (QStringList{QStringLiteral("F: trackModules[0].settings.hfi.active: 16 liegt außerhalb "
                                                      "von 0..15"),
                                       QStringLiteral("F: trackModules[0].settings.pwmMultiplier.active: 6 ist keiner "
                                                      "der Werte 2, 4, 8, 16, 32")}));
    }
};

// Runs on a QCoreApplication without a GUI; the translator cleanup above relies on that
// application object.
QTEST_GUILESS_MAIN(BackupLoaderTest)
#include "backup_loader_test.moc"
