// System description files: what a wrong file is told, the defaults of what is left
// out, and the systems shipped in systems/.

#include "core/system_file.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <set>

using namespace velmar::sim;

// Qt test class whose private slots each run as one test case. errors runs once per row that
// errors_data adds, and the other slots parse or load one description and check fields of the
// result.
class SimSystemFileTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a JSON text with the exact message ParseSystemDescription must give. The
    // message is the source name, then the dotted path to the bad field with array indices, then
    // the reason.
    void errors_data();
    void errors();
    void notJson();
    void unreadableFile();
    void defaults();
    void faultsSection();
    void demoSystem();
    void classicSystem();
    void faultySystem();
};

void SimSystemFileTest::errors_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");

    // A top level that is not an object has no field path, so the place reads "(top level)".
    QTest::newRow("not an object") << QByteArray("[]") << "inline.json: (top level): wrong type: expected an object";
    // A misspelt field is rejected, not ignored, and the message lists the names known at that
    // level.
    QTest::newRow("unknown top field") << QByteArray(R"({"statuss": "OK"})")
                                       << "inline.json: statuss: unknown field (known here: interface, status, "
                                          "trackModules, powerModules, gyModules, faults, changes)";
    // A status may be given by name or as its number 0..3, so "Fine" fails as a name.
    QTest::newRow("unknown status")
        << QByteArray(R"({"status": "Fine"})")
        << "inline.json: status: unknown name \"Fine\" (expected \"OK\", \"Hold\", \"Fault\", "
           "\"Fault+Hold\", or a number 0..3)";
    QTest::newRow("setting of the wrong type")
        << QByteArray(R"({"trackModules": [{"address": 3, "type": "Kv-E", "settings": {"hfi": "high"}}]})")
        << "inline.json: trackModules[0].settings.hfi: wrong type: expected a whole number, found \"high\"";
    // The first module is valid, so the error points at index 1. permanentSettings are
    // range-checked like settings, with hfi limited to 0..127.
    QTest::newRow("setting out of range")
        << QByteArray(R"({"trackModules": [{"address": 3, "type": "Kv-E"},
                                          {"address": 4, "type": "Kv-E", "permanentSettings": {"hfi": 200}}]})")
        << "inline.json: trackModules[1].permanentSettings.hfi: out of range: 200 is not within 0..127";
    // A JSON number with a fraction is not taken as a whole number: 2.5 is reported as found, not
    // rounded.
    QTest::newRow("fraction") << QByteArray(R"({"interface": {"licence": 2.5}})")
                              << "inline.json: interface.licence: wrong type: expected a whole number, found 2.5";
    // Setting names are checked like field names, so the misspelling "hif" is rejected under
    // settings.
    QTest::newRow("unknown setting")
        << QByteArray(R"({"trackModules": [{"address": 0, "type": "Kv-E", "settings": {"hif": 3}}]})")
        << "inline.json: trackModules[0].settings.hif: unknown setting";
    // The address is required even when other fields are present, and the path names the absent
    // field.
    QTest::newRow("missing address") << QByteArray(R"({"powerModules": [{"version": 2100}]})")
                                     << "inline.json: powerModules[0].address: missing";
    QTest::newRow("missing type") << QByteArray(R"({"trackModules": [{"address": 1}]})")
                                  << "inline.json: trackModules[0].type: missing";
    // Power module addresses run 0..7, so 8 is the first value rejected.
    QTest::newRow("address out of range") << QByteArray(R"({"powerModules": [{"address": 8}]})")
                                          << "inline.json: powerModules[0].address: out of range: 8 is not within 0..7";
    // The repeat is reported at the later entry, index 2, and names the earlier holder, index 0.
    // Address 4 between them plays no part.
    QTest::newRow("address twice") << QByteArray(R"({"gyModules": [{"address": 3}, {"address": 4}, {"address": 3}]})")
                                   << "inline.json: gyModules[2].address: address 3 is already used by gyModules[0]";
    // In 3109 the fourth digit is 9, outside 0..7, so this version cannot be sent even though it
    // is a whole number.
    QTest::newRow("version that cannot be sent")
        << QByteArray(R"({"interface": {"protocolVersion": 3109}})")
        << "inline.json: interface.protocolVersion: out of range: 3109 cannot be "
           "sent as a version (its second and fourth digits must be 0..7)";
    // A version may instead be given raw as two data values. An array of one is rejected and the
    // message gives its count.
    QTest::newRow("raw version of one value")
        << QByteArray(R"({"interface": {"systemVersion": [8]}})")
        << "inline.json: interface.systemVersion: wrong type: a raw version is two "
           "data values [a, b], found 1 values";
    // Each raw value is a data value 0..127, so 130 at position 1 fails while 8 at position 0
    // passes.
    QTest::newRow("raw version value out of range")
        << QByteArray(R"({"gyModules": [{"address": 0, "version": [8, 130]}]})")
        << "inline.json: gyModules[0].version[1]: out of range: 130 is not within 0..127";
    QTest::newRow("unknown model")
        << QByteArray(R"({"interface": {"model": "Wb-X"}})")
        << "inline.json: interface.model: unknown name \"Wb-X\" (expected \"Wb-E\", \"Wb-L\", "
           "\"Wb-G\", \"Nebo\", or a number 0..127)";
    QTest::newRow("line break in a name stays on one line")
        << QByteArray(R"({"interface": {"model": "Wb\u2028L"}})")
        << "inline.json: interface.model: unknown name \"Wb\\u2028L\" (expected \"Wb-E\", \"Wb-L\", "
           "\"Wb-G\", \"Nebo\", or a number 0..127)";
    QTest::newRow("line break in a key")
        << QByteArray(R"({"x\ny": 1})")
        << "inline.json: x\\u000ay: unknown field (known here: interface, status, trackModules, powerModules, "
           "gyModules, faults)";
    // A numeric type code is accepted in place of a name but must be 0..7.
    QTest::newRow("unknown type code") << QByteArray(R"({"trackModules": [{"address": 0, "type": 8}]})")
                                       << "inline.json: trackModules[0].type: out of range: 8 is not within 0..7";
    // Sixty-four copies of "1," plus a final 1 make 65 timing values, one more than the 64 devices
    // allow.
    QTest::newRow("too many devices")
        << QByteArray(R"({"powerModules": [{"address": 0, "settings": {"timing": [)" + QByteArray("1,").repeated(64) +
                      "1]}}]}")
        << "inline.json: powerModules[0].settings.timing: out of range: 65 values for 64 devices";
    // Power levels take a name or a number per element. Elements 0..4 pass, so the error points at
    // index 5.
    QTest::newRow("unknown power level")
        << QByteArray(R"({"powerModules": [{"address": 0, "settings": {"power": [0, 1, 2, 3, "Low", "Max"]}}]})")
        << "inline.json: powerModules[0].settings.power[5]: unknown name \"Max\" (expected \"Normal\", \"Low\", \"High\", "
           "\"Unlimited\", or a number 0..127)";
    // Only a KvAx takes a secondary object; on a Kv-E even an empty one is an error.
    QTest::newRow("secondary part of a Kv-E")
        << QByteArray(R"({"trackModules": [{"address": 0, "type": "Kv-E", "secondary": {}}]})")
        << "inline.json: trackModules[0].secondary: only a KvAx module has a secondary part";
    QTest::newRow("secondary of the wrong type")
        << QByteArray(R"({"trackModules": [{"address": 0, "type": "KvAx", "secondary": []}]})")
        << "inline.json: trackModules[0].secondary: wrong type: expected an object, found an array";
    // Exactly four switches are needed, so three "on" values fail as the wrong type.
    QTest::newRow("three DIP switches")
        << QByteArray(R"({"interface": {"dipSwitches": ["on", "on", "on"]}})")
        << "inline.json: interface.dipSwitches: wrong type: expected four switches such as "
           "[\"on\", \"off\", \"on\", \"on\"]";
    // Flags take JSON booleans only, so 1 is not read as true.
    QTest::newRow("flag of the wrong type")
        << QByteArray(R"({"gyModules": [{"address": 0, "idle": 1}]})")
        << "inline.json: gyModules[0].idle: wrong type: expected true or false, found 1";
    QTest::newRow("module list of the wrong type")
        << QByteArray(R"({"trackModules": {"address": 0}})")
        << "inline.json: trackModules: wrong type: expected an array of modules";
    // The row name gives the rule: 0 would put the answer in the request's own reply, which the
    // range 1..1000 rules out.
    QTest::newRow("track answer in its own reply")
        << QByteArray(R"({"trackModules": [{"address": 0, "type": "Kv-E", "answerDelayFrames": 0}]})")
        << "inline.json: trackModules[0].answerDelayFrames: out of range: 0 is not within 1..1000";
    QTest::newRow("negative spell of silence")
        << QByteArray(R"({"powerModules": [{"address": 0, "silentFor": -1}]})")
        << "inline.json: powerModules[0].silentFor: out of range: -1 is not within 0..1000000";
    // A reply split into one piece would not be split, so the count starts at 2.
    QTest::newRow("fault count out of range") << QByteArray(R"({"faults": {"splitPieces": 1}})")
                                              << "inline.json: faults.splitPieces: out of range: 1 is not within 2..16";
}

void SimSystemFileTest::errors()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);

    SystemDescription out;
    // Presets a field so that the last check can show a rejected text leaves out as it was.
    out.interfaceModule.licence = 77;
    QString message;
    // Failure is reported by the return value, and the message must then match the expected text
    // exactly.
    QVERIFY(!ParseSystemDescription(json, QStringLiteral("inline.json"), out, message));
    QCOMPARE(message, error);
    // The preset 77 survives the failed parse, so a rejected text writes nothing into out.
    QCOMPARE(out.interfaceModule.licence, std::uint8_t{77});
}

void SimSystemFileTest::notJson()
{
    SystemDescription out;
    QString message;
    QVERIFY(!ParseSystemDescription("{\n  \"status\": }", QStringLiteral("inline.json"), out, message));
    // The parser's own words follow the place.
    QVERIFY2(message.startsWith(QStringLiteral("inline.json: not valid JSON at line 2, column ")), qPrintable(message));
}

void SimSystemFileTest::unreadableFile()
{
    QTemporaryDir dir;
    // The temporary directory exists, but the file in it is never created, so loading must fail.
    const QString path = dir.filePath(QStringLiteral("absent.json"));
    SystemDescription out;
    QString message;
    QVERIFY(!LoadSystemFile(path, out, message));
    // Read failures start with the full path given, followed by the reason.
    QVERIFY2(message.startsWith(path + QStringLiteral(": cannot be read: ")), qPrintable(message));
}

void SimSystemFileTest::defaults()
{
    SystemDescription s;
    QString message;
    // Only one track module with one setting is given, so everything else must come from defaults.
    // The type name "Nebo-r" and a comment field are both accepted.
    QVERIFY(ParseSystemDescription(R"({"trackModules": [{"address": 4, "type": "Nebo-r", "comment": "by the station",
                                        "settings": {"hfi": 3}}]})",
                                   QStringLiteral("inline.json"), s, message));
    // With no interface section, the interface module takes type code 2 and protocol version 3101.
    QCOMPARE(s.interfaceModule.typeCode, 2);
    QCOMPARE(s.interfaceModule.protocolVersion.number(), 3101);
    QVERIFY(!s.fault && !s.hold);
    // Track modules are stored at the index of their address, here 4.
    const TrackPart& nebo = s.track[4];
    QVERIFY(nebo.present);
    QCOMPARE(nebo.typeCode, 2);
    QCOMPARE(nebo.active[TrackParam::kHfi], std::uint8_t{3});
    // The address parameter of the active set holds the module's own address, 4.
    QCOMPARE(nebo.active[TrackParam::kAddress], std::uint8_t{4});
    QCOMPARE(nebo.active[TrackParam::kLoopCurrentA], std::uint8_t{50});
    // With no permanentSettings, the permanent set equals the active one, hfi override included.
    QCOMPARE(nebo.permanent, nebo.active);
    // answerDelayFrames defaults to 1, the lowest value the file accepts.
    QCOMPARE(nebo.answers.delayFrames, 1);
    // Indexes not named in the file stay absent, and with no powerModules no power module is
    // present.
    QVERIFY(!s.track[20].present);
    for (const PowerModule& fz : s.power)
        QVERIFY(!fz.present);
    // Without a faults section, no silent frames are injected and wireTime is off.
    QCOMPARE(s.faults.silentFrames, 0);
    QVERIFY(!s.faults.wireTime);
}

void SimSystemFileTest::faultsSection()
{
    SystemDescription s;
    QString message;
    QVERIFY(ParseSystemDescription(R"({"faults": {"silentFrames": 2, "badCheckReplies": 1, "strayByteReplies": 3,
                                        "splitReplies": 4, "splitPieces": 3, "splitPauseMs": 120,
                                        "restartReplies": 5, "wireTime": true}})",
                                   QStringLiteral("inline.json"), s, message));
    QCOMPARE(s.faults.silentFrames, 2);
    QCOMPARE(s.faults.badCheckReplies, 1);
    QCOMPARE(s.faults.strayByteReplies, 3);
    QCOMPARE(s.faults.splitReplies, 4);
    QCOMPARE(s.faults.splitPieces, 3);
    // splitPauseMs is given in milliseconds and stored in seconds: 120 becomes 0.12.
    QCOMPARE(s.faults.splitPauseSeconds, 0.12);
    QCOMPARE(s.faults.restartReplies, 5);
    QVERIFY(s.faults.wireTime);
}

namespace {

// Loads a file from systems/ in the source tree, using a path built at compile time from
// VELMAR_SOURCE_DIR. qFail only records the failure, so the caller still gets s back and runs on.
SystemDescription shipped(const char* name)
{
    SystemDescription s;
    QString message;
    if (!LoadSystemFile(QStringLiteral(VELMAR_SOURCE_DIR "/systems/") + QLatin1String(name), s, message))
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    return s;
}

// Counts present track entries in the half-open range [from, to) that satisfy predicate, and
// absent entries are never passed to it. The auto parameter makes this a template, so each lambda
// gets its own instance.
int countTrack(const SystemDescription& s, int from, int to, auto predicate)
{
    int n = 0;
    for (int i = from; i < to; ++i)
        n += s.track[i].present && predicate(s.track[i]) ? 1 : 0;
    return n;
}

} // namespace

void SimSystemFileTest::demoSystem()
{
    const SystemDescription s = shipped("demo.json");
    QVERIFY(s.interfaceModule.protocolVersion.number() > 3100);
    QCOMPARE(s.interfaceModule.typeCode, 2);
    const auto ofType = [](int type) { return [type](const TrackPart& p) { return p.typeCode == type; }; };
    // Among indexes 0..15 the demo must hold each named type plus some type code above 2, and
    // index range 16..31 must hold at least one KvAx entry.
    QVERIFY(countTrack(s, 0, 16, ofType(TrackType::kKvE)) >= 1);
    QVERIFY(countTrack(s, 0, 16, ofType(TrackType::kKvAx)) >= 1);
    QVERIFY(countTrack(s, 0, 16, ofType(TrackType::kNeboR)) >= 1);
    QVERIFY(countTrack(s, 0, 16, [](const TrackPart& p) { return p.typeCode > 2; }) >= 1);
    QVERIFY(countTrack(s, 16, 32, ofType(TrackType::kKvAx)) >= 1);
    // Exactly one master among the modules the master/slave check asks.
    QCOMPARE(countTrack(s, 0, 32,
                        [](const TrackPart& p) {
                            // Only type codes up to kKvAx are checked for master/slave, so a
                            // master setting on a higher type code is not counted.
                            return p.typeCode <= TrackType::kKvAx && p.active[TrackParam::kMasterSlave] == 1;
                        }),
             1);
    int fz = 0;
    for (const PowerModule& m : s.power) {
        if (!m.present)
            continue;
        ++fz;
        // More than 8 distinct timing values and at least two power levels, with permanent and
        // active sets differing, keep the demo from looking uniform.
        QVERIFY(std::set<int>(m.active.timing.begin(), m.active.timing.end()).size() > 8);
        QVERIFY(std::set<int>(m.active.power.begin(), m.active.power.end()).size() >= 2);
        QVERIFY(m.permanent.timing != m.active.timing);
        QVERIFY(m.permanent.power != m.active.power);
    }
    QCOMPARE(fz, 2);
    QVERIFY(std::count_if(s.gy.begin(), s.gy.end(), [](const GyModule& g) { return g.present; }) >= 2);
}

void SimSystemFileTest::classicSystem()
{
    const SystemDescription s = shipped("classic.json");
    // classic.json stays on protocol 3100 and must have no KvAx and no type code above 2 in any of
    // the 32 track entries.
    QCOMPARE(s.interfaceModule.protocolVersion.number(), 3100);
    QCOMPARE(countTrack(s, 0, 32, [](const TrackPart& p) { return p.typeCode == TrackType::kKvAx || p.typeCode > 2; }),
             0);
    QVERIFY(countTrack(s, 0, 16, [](const TrackPart& p) { return p.typeCode == TrackType::kKvE; }) >= 1);
    QVERIFY(countTrack(s, 0, 16, [](const TrackPart& p) { return p.typeCode == TrackType::kNeboR; }) >= 1);
    QVERIFY(std::any_of(s.power.begin(), s.power.end(), [](const PowerModule& m) { return m.present; }));
}

void SimSystemFileTest::faultySystem()
{
    const SystemDescription s = shipped("faulty.json");
    // faulty.json must have silent and bad-check answers on at least one track module and one
    // power module each.
    QVERIFY(countTrack(s, 0, 32, [](const TrackPart& p) { return p.answers.silent; }) >= 1);
    QVERIFY(countTrack(s, 0, 32, [](const TrackPart& p) { return p.answers.badCheck; }) >= 1);
    QVERIFY(std::any_of(s.power.begin(), s.power.end(),
                        [](const PowerModule& m) { return m.present && m.answers.silent; }));
    QVERIFY(std::any_of(s.power.begin(), s.power.end(),
                        [](const PowerModule& m) { return m.present && m.answers.badCheck; }));
}

// Builds a main that runs every slot without creating a GUI application.
QTEST_GUILESS_MAIN(SimSystemFileTest)
#include "sim_system_file_test.moc"
