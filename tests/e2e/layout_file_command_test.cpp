// --file FILE with --get and --set: a layout file read and changed with the names,
// checks, messages and exit statuses of the actions on the system, and no port; the
// file written whole with only that value changed, or left byte for byte as it was.
// Then the way to the layout: the edited file restored on the simulator writes only
// the edited values.
#include "sim_process.h"
#include "test_files.h"
#include "tool_process.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <memory>

namespace {

// A 64-entry list for the power module's timing and power settings. Every entry is first except
// index 5, which gets second; for example, devices(0, 2) gives 0 everywhere and 2 at index 5.
QJsonArray devices(int first, int second)
{
    QJsonArray values;
    for (int device = 0; device < 64; ++device)
        values.append(device == 5 ? second : first);
    return values;
}

// A small layout: a Kv-E with a value missing, a value out of range (which the loader
// refuses on its own and a save must keep as it stands) and a setting it lacks, a KvAx
// with both parts, an FzAq, and a field of a newer tool.
QByteArray layout()
{
    // One set serves as both active and permanent, so power[5] is 2 and timing[5] is 20 on both
    // sides.
    const QJsonObject powerSet{{"defaultTiming", 12}, {"timing", devices(10, 20)}, {"power", devices(0, 2)}};
    const QJsonObject json{
        {"format", "VelmarConfig backup"},
        {"formatVersion", 1},
        {"created", "2026-12-12T21:47:24Z"},
        {"toolVersion", "1.32"},
        {"plannedAt", "the kitchen table"},
        {"system", QJsonObject{{"protocolVersion", "3.10 A"},
                               {"interfaceModel", "Wb-L"},
                               {"interfaceVersion", "1.01 A"},
                               {"licence", 42}}},
        {"interface", QJsonObject{{"readFromModule", false}, {"configuration", 24}, {"options", 2}}},
        {"trackModules",
         QJsonArray{
             QJsonObject{{"address", 0},
                         {"part", 0},
                         {"kind", "Kv-E"},
                         {"version", "3.10 B"},
                         {"settings",
                          QJsonObject{{"hfi", QJsonObject{{"active", 7}, {"permanent", 6}}},
                                      {"alarmOffDelay", QJsonObject{{"active", 130}, {"permanent", 20}}},
                                      {"ocdMode", QJsonObject{{"active", 1},
                                                              {"permanent", QJsonObject{{"missing", "no answer"}}}}}}}},
             QJsonObject{{"address", 3},
                         {"part", 0},
                         {"kind", "KvAx"},
                         {"version", "3.10 B"},
                         {"settings", QJsonObject{{"dcShift", QJsonObject{{"active", 5}, {"permanent", 5}}},
                                                  {"masterSlave", QJsonObject{{"active", 2}, {"permanent", 2}}}}}},
             QJsonObject{{"address", 3}, {"part", 1}, {"kind", "KvAx"}, {"version", ""}, {"settings", QJsonObject{}}}}},
        {"powerModules",
         QJsonArray{QJsonObject{{"address", 1}, {"version", "2.10 C"}, {"active", powerSet}, {"permanent", powerSet}}}},
    };
    // QJsonObject keeps its keys sorted, and toJson indents by four spaces per level. handWritten
    // relies on both: "created" is the first top-level key, and every indentation is even.
    return QJsonDocument(json).toJson();
}

// "trackModules[0].settings.hfi.active: 7 -> 9" for every leaf that differs.
void leafChanges(const QJsonValue& a, const QJsonValue& b, const QString& path, QStringList& out)
{
    if (a.isObject() && b.isObject()) {
        QStringList keys = a.toObject().keys() + b.toObject().keys();
        keys.removeDuplicates();
        for (const QString& key : keys)
            leafChanges(a.toObject().value(key), b.toObject().value(key), path.isEmpty() ? key : path + "." + key, out);
    } else if (a.isArray() && b.isArray() && a.toArray().size() == b.toArray().size()) {
        for (int i = 0; i < a.toArray().size(); ++i)
            leafChanges(a.toArray()[i], b.toArray()[i], QStringLiteral("%1[%2]").arg(path).arg(i), out);
    } else if (a != b) {
        // Wraps a single value in an array and cuts off the brackets, because QJsonDocument holds
        // only an object or an array. For example, 7 becomes "[7]" and then "7", and an object
        // comes out in compact form.
        const auto text = [](const QJsonValue& v) {
            return v.isUndefined() ? QStringLiteral("(none)")
                                   : QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact))
                                         .mid(1)
                                         .chopped(1);
        };
        out << QStringLiteral("%1: %2 -> %3").arg(path, text(a), text(b));
    }
}

QStringList changesBetween(const QByteArray& before, const QByteArray& after)
{
    QStringList out;
    // Text that is not a JSON object parses to an empty object, so every leaf of the other side
    // would show as a change.
    leafChanges(QJsonDocument::fromJson(before).object(), QJsonDocument::fromJson(after).object(), {}, out);
    return out;
}

// The layout as a person or another program may have written it: indented by two,
// a key out of order, and numbers the tool does not know written as a double would not
// write them.
QByteArray handWritten()
{
    // Halves the leading spaces of each line, turning toJson's four-space indentation into two. A
    // line with eight blanks keeps four.
    QByteArray reindented;
    for (const QByteArray& line : layout().split('\n')) {
        qsizetype blanks = 0;
        while (blanks < line.size() && line[blanks] == ' ')
            ++blanks;
        reindented += QByteArray(blanks / 2, ' ') + line.mid(blanks) + '\n';
    }
    // toJson ends with a newline, so split leaves an empty last piece, which the loop also ends
    // with a newline. Chopping one restores a single final newline.
    reindented.chop(1);
    // Puts "zone" before "created", the first key, so the keys are no longer sorted.
    reindented.replace("{\n  \"created\"", "{\n  \"zone\": 3,\n  \"created\"");
    // Adds an integer with more digits than a double holds exactly, a negative zero and 7.0. A
    // file rewritten through doubles would change the text of each of them.
    reindented.replace("\"plannedAt\": \"the kitchen table\",",
                       "\"plannedAt\": \"the kitchen table\",\n  \"serialNumber\": 12345678901234567890,\n"
                       "  \"offset\": -0.0,\n  \"scale\": 7.0,");
    return reindented;
}

// What differs between two texts: the bytes between their common beginning and end.
std::pair<QByteArray, QByteArray> byteDifference(const QByteArray& before, const QByteArray& after)
{
    // head is the length of the common beginning. For "a7b" against "a9b", head is 1.
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    // The tail is bounded by what is left after head in both texts, so the two never overlap. For
    // "a7b" against "a9b", tail is 1 and the result is ("7", "9").
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {before.mid(head, before.size() - head - tail), after.mid(head, after.size() - head - tail)};
}

QByteArray compact(const QByteArray& jsonValue)
{
    // Wraps the value in brackets to parse it, then strips them from the compact output. A
    // multi-line {"missing": "no answer"} becomes {"missing":"no answer"}, so the comparison does
    // not depend on indentation.
    const QByteArray array = QJsonDocument::fromJson('[' + jsonValue + ']').toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

ProgramRun runTool(const QStringList& arguments)
{
    // Every run of the tool in this file goes through here.
    return RunWithoutDisplay(QStringLiteral(VELMAR_TOOL_BINARY), arguments);
}

} // namespace

// Each slot writes its own file under dir_ through fresh before running the tool on it.
class LayoutFileCommandTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;

    // Writes bytes, the layout by default, to name under dir_ and returns the path. Data rows
    // reuse the name.
    QString fresh(const QString& name, const QByteArray& bytes = layout())
    {
        const QString path = dir_.filePath(name);
        writeBytes(path, bytes);
        return path;
    }

private slots:
    // set is module, setting, value and any flags. got is the line printed on stdout. change is
    // the one leaf that must differ afterwards.
    void setThenGet_data()
    {
        QTest::addColumn<QStringList>("set");
        QTest::addColumn<QString>("got");
        QTest::addColumn<QString>("change");
        QTest::newRow("active") << QStringList{"0", "hfi", "9"} << "hfi 9"
                                << "trackModules[0].settings.hfi.active: 7 -> 9";
        // The page's word "Slow" is accepted, but the file and stdout hold the number 2.
        QTest::newRow("a missing value filled in by the page's word")
            << QStringList{"0", "ocdMode", "Slow", "--permanent"} << "ocdMode 2"
            << "trackModules[0].settings.ocdMode.permanent: {\"missing\":\"no answer\"} -> 2";
        // "3.1" is the third entry of trackModules, whose settings were empty. Setting the active
        // side adds dcShift with its permanent side marked missing.
        QTest::newRow("the secondary part of a KvAx")
            << QStringList{"3.1", "dcShift", "4"} << "dcShift 4"
            << "trackModules[2].settings.dcShift: (none) -> {\"active\":4,\"permanent\":{\"missing\":\"not in the "
               "file\"}}";
        // "power.5" names index 5 of the power list, and --permanent picks the permanent set,
        // whose 2 becomes 3.
        QTest::newRow("an FzAq device") << QStringList{"fz1", "power.5", "3", "--permanent"} << "power.5 3"
                                        << "powerModules[0].permanent.power[5]: 2 -> 3";
    }

    void setThenGet()
    {
        QFETCH(QStringList, set);
        QFETCH(QString, got);
        QFETCH(QString, change);
        const QString file = fresh(QStringLiteral("layout.json"));
        const QByteArray before = readBytes(file);
        const ProgramRun written = runTool(QStringList{"--file", file, "--set"} + set);
        QVERIFY2(written.exitCode == 0, qPrintable(written.err));
        // The set prints the value it wrote, in the same form as a later get.
        QCOMPARE(written.out, got + "\n");
        // Exactly one leaf differs in the whole file.
        QCOMPARE(changesBetween(before, readBytes(file)), QStringList{change});

        // The get takes the module and the setting, then any flags after the value (set.mid(3)),
        // but not the value itself.
        const ProgramRun read = runTool(QStringList{"--file", file, "--get", set[0], set[1]} + set.mid(3));
        QVERIFY2(read.exitCode == 0, qPrintable(read.err));
        QCOMPARE(read.out, got + "\n");

        // The same value again leaves the file alone, byte for byte.
        const QByteArray after = readBytes(file);
        // A set to the value already held still exits 0.
        QCOMPARE(runTool(QStringList{"--file", file, "--set"} + set).exitCode, 0);
        QCOMPARE(readBytes(file), after);
    }

    // Only the bytes of the value set change: what the tool does not know keeps its
    // text, and the file its order and indentation.
    void onlyTheBytesOfTheValueChange_data()
    {
        QTest::addColumn<QStringList>("set");
        QTest::addColumn<QByteArray>("was");
        QTest::addColumn<QByteArray>("becomes");
        // The shortest difference is a single digit: 7 becomes 9.
        QTest::newRow("a number") << QStringList{"0", "hfi", "9"} << QByteArray("7") << QByteArray("9");
        // In the hand-written file the missing object spans several lines, so the removed bytes go
        // through compact. The added bytes must be just "2".
        QTest::newRow("a missing value filled in") << QStringList{"0", "ocdMode", "2", "--permanent"}
                                                   << QByteArray(R"({"missing":"no answer"})") << QByteArray("2");
        QTest::newRow("an FzAq device") << QStringList{"fz1", "power.5", "3", "--permanent"} << QByteArray("2")
                                        << QByteArray("3");
    }
    void onlyTheBytesOfTheValueChange()
    {
        QFETCH(QStringList, set);
        QFETCH(QByteArray, was);
        QFETCH(QByteArray, becomes);
        const QString file = fresh(QStringLiteral("by-hand.json"), handWritten());
        const QByteArray before = readBytes(file);
        // Confirms handWritten's insertions are present, so the unknown fields really are in the
        // file the tool edits.
        QVERIFY(before.contains("\n  \"serialNumber\": 12345678901234567890,\n  \"offset\": -0.0,\n"));
        const ProgramRun run = runTool(QStringList{"--file", file, "--set"} + set);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // removed and added are the differing middles of the file before and after.
        const auto [removed, added] = byteDifference(before, readBytes(file));
        QCOMPARE(compact(removed), was);
        // added is compared raw, so any reindentation or reformatting elsewhere would widen it and
        // fail.
        QCOMPARE(added, becomes);
    }

    // Runs at once on one file, each changing a value of its own: they take turns, and
    // the file ends with every change.
    void runsAtOnceKeepEveryChange()
    {
        // Eight sets, each on a different leaf: two sides of hfi, ocdMode, two sides of dcShift
        // and three power-module values.
        const QList<QStringList> sets{{"0", "hfi", "9"},
                                      {"0", "hfi", "4", "--permanent"},
                                      {"0", "ocdMode", "2"},
                                      {"3", "dcShift", "7"},
                                      {"fz1", "power.5", "3"},
                                      {"fz1", "timing.5", "99", "--permanent"},
                                      {"fz1", "defaultTiming", "40"},
                                      {"3", "dcShift", "6", "--permanent"}};
        // Three rounds, each on a fresh file, give the runs more chances to interleave.
        for (int round = 0; round < 3; ++round) {
            const QString file = fresh(QStringLiteral("shared.json"));
            std::vector<std::future<ProgramRun>> runs;
            for (const QStringList& set : sets)
                runs.push_back(std::async(std::launch::async, [&file, set] {
                    return runTool(QStringList{"--file", file, "--set"} + set);
                }));
            for (auto& run : runs) {
                // get blocks until that run has ended, so after the loop all eight have finished.
                const ProgramRun done = run.get();
                QVERIFY2(done.exitCode == 0, qPrintable(done.err));
            }
            const QJsonObject json = QJsonDocument::fromJson(readBytes(file)).object();
            const QJsonObject kvE = json["trackModules"][0]["settings"].toObject();
            // trackModules[1] is the KvAx at address 3, part 0. Entry 2 is its part 1.
            const QJsonObject kvAx = json["trackModules"][1]["settings"].toObject();
            const QJsonObject power = json["powerModules"][0].toObject();
            const QList<QJsonValue> got{kvE["hfi"]["active"],
                                        kvE["hfi"]["permanent"],
                                        kvE["ocdMode"]["active"],
                                        kvAx["dcShift"]["active"],
                                        power["active"]["power"][5],
                                        power["permanent"]["timing"][5],
                                        power["active"]["defaultTiming"],
                                        kvAx["dcShift"]["permanent"]};
            // The values follow the order of sets. A lost change would show its old value, for
            // example 7 instead of 9 for hfi.
            QCOMPARE(got, (QList<QJsonValue>{9, 4, 2, 7, 3, 99, 40, 6}));
            // Once every run has ended, no file with ".lock" appended to the layout's path may
            // remain.
            QVERIFY(!QFile::exists(file + QStringLiteral(".lock")));
        }
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("arguments");
        // Rows that read a value the file lacks expect 1. Every other refusal expects the usage
        // status 2.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        const QByteArray good = layout();
        QTest::newRow("outside the range") << good << QStringList{"--set", "0", "hfi", "16"} << 2
                                           << "Track 0 hfi: \"16\" is not a value the page can set; it takes 0..15";
        QTest::newRow("no word of the page")
            << good << QStringList{"--set", "0", "ocdMode", "Fastest"} << 2
            << "\"Fastest\" is not a value the page can set; it takes 0, 1, 2, or Fast, Moderate, Slow";
        QTest::newRow("an FzAq power level")
            << good << QStringList{"--set", "fz1", "power.5", "4"} << 2 << "it takes 0..3";
        // The list names the modules as the command line does: 3.0 and 3.1 for the two KvAx parts,
        // and fz1 for the power module.
        QTest::newRow("a module the file does not hold")
            << good << QStringList{"--set", "7", "hfi", "3"} << 2 << "holds no module 7; it holds: 0, 3.0, 3.1, fz1";
        QTest::newRow("read only on a KvAx") << good << QStringList{"--set", "3", "masterSlave", "1"} << 2
                                             << "Track 3 (KvAx) has no Set for masterSlave on the page";
        QTest::newRow("a Kv-E's setting on a KvAx")
            << good << QStringList{"--get", "3", "powerControl"} << 2 << "Track 3 (KvAx) has no Get for powerControl";
        // The file's "missing" object is reported with its own reason text.
        QTest::newRow("a value the file lacks")
            << good << QStringList{"--get", "0", "ocdMode", "--permanent"} << 1 << "missing: \"no answer\"";
        // The file holds 130 for alarmOffDelay, but it is outside 0..127, so the loader treats it
        // as missing with its own reason.
        QTest::newRow("a value the loader refused")
            << good << QStringList{"--get", "0", "alarmOffDelay"} << 1 << "missing: \"refused: 130 is outside 0..127\"";
        QTest::newRow("--run sends nothing here")
            << good << QStringList{"--set", "0", "hfi", "3", "--run"} << 2 << "--run does not go with --file";
        // The file is refused as a whole, because its formatVersion is 2.
        QTest::newRow("a file the loader refuses")
            << QByteArray(good).replace("\"formatVersion\": 1", "\"formatVersion\": 2")
            << QStringList{"--set", "0", "hfi", "3"} << 2 << "written in format 2 by a newer tool";
        QTest::newRow("a hostile key") << QByteArray(good).replace("\"hfi\"", "\"hfi\\u001b[31m\"")
                                       << QStringList{"--get", "0", "dcShift"} << 2
                                       << "\"hfi\\e[31m\" is no such setting";
    }

    void refused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        const QString file = fresh(QStringLiteral("refused.json"), content);
        const ProgramRun run = runTool(QStringList{"--file", file} + arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
        // No raw escape byte may reach stderr.
        QVERIFY(!run.err.contains(QChar(0x1b)));
        QCOMPARE(run.out, QString());
        // A refused run leaves the file byte for byte as written, even a file the loader refused.
        QCOMPARE(readBytes(file), content);
    }

    // From the kitchen table to the layout: a backup, two values changed in the file,
    // and the restore writes those two and nothing else.
    void theRestoreOfAnEditedFileWritesOnlyTheEditedValues()
    {
        // The simulator writes the frames it receives to this log, which is how the restore's
        // writes are counted.
        const QString log = dir_.filePath(QStringLiteral("sim.log"));
        SimProcess sim(QStringLiteral(VELMAR_SIM_BINARY),
                       {QStringLiteral("--system"), QStringLiteral(VELMAR_SOURCE_DIR "/systems/demo.json"),
                        QStringLiteral("--log"), log});
        QVERIFY2(sim.started(), qPrintable(sim.error()));
        const QStringList port{QStringLiteral("--port"), QStringLiteral("1=") + sim.device()};
        const QString file = dir_.filePath(QStringLiteral("layout-backup.json"));
        // The backup reads the simulator. The file is then edited twice, without a port, before
        // the restore.
        const ProgramRun backup = runTool(port + QStringList{"--backup", file});
        QVERIFY2(backup.exitCode == 0, qPrintable(backup.err));
        for (const QStringList& set :
             {QStringList{"0", "hfi", "11"}, QStringList{"fz1", "timing.5", "99", "--permanent"}}) {
            const ProgramRun edited = runTool(QStringList{"--file", file, "--set"} + set);
            QVERIFY2(edited.exitCode == 0, qPrintable(edited.err));
        }
        // The count of frames received so far, taken so only the restore's frames are looked at.
        const auto before = ReceivedFramesInLog(log).size();
        const ProgramRun restore = runTool(port + QStringList{"--restore", file, "--yes"});
        QVERIFY2(restore.exitCode == 0, qPrintable(restore.err));

        const auto frames = ReceivedFramesInLog(log);
        std::vector<std::vector<std::uint8_t>> writes;
        for (auto frame = frames.begin() + static_cast<std::ptrdiff_t>(before); frame != frames.end(); ++frame) {
            const auto& f = *frame;
            // Keeps two shapes of frame. The first is five bytes, with byte 1 in 32..47 and the
            // low four bits of byte 2 equal to 8. The second is at least four bytes, with byte 1
            // in 64..71 and the low six bits of byte 2 equal to 32 or 40. For {0, 65, 96, 5, 99},
            // 96 & 63 is 32, so it counts.
            const bool trackSet = f.size() == 5 && f[1] >= 32 && f[1] < 48 && (f[2] & 15) == 8;
            const bool powerWrite =
                f.size() >= 4 && f[1] >= 64 && f[1] < 72 && ((f[2] & 63) == 32 || (f[2] & 63) == 40);
            if (trackSet || powerWrite)
                writes.push_back(f);
        }
        // Track 0's HFI level (parameter 1, active); FzAq 1's device 5 timing, permanent.
        const std::vector<std::vector<std::uint8_t>> expected{{0, 32, 8, 1, 11}, {0, 65, 96, 5, 99}};
        // Exactly these two writes, in this order. Rewriting any unedited value would add a frame.
        QCOMPARE(writes, expected);
    }
};

QTEST_GUILESS_MAIN(LayoutFileCommandTest)
#include "layout_file_command_test.moc"
