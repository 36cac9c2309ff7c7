// What the status query's values read as: the listing `--status` prints (which modules
// are there, what went unanswered) and the design's words of each view.
#include "status/status_listing.h"
#include "status/status_words.h"

#include <QTest>

using namespace velmar;

namespace {

// A module that answered as present, with a kind and a state. The default version -1 lists as an
// empty version field.
ModuleStatus there(KvType kind, std::optional<ModuleState> state, int version = -1)
{
    ModuleStatus status;
    status.presence = Presence::There;
    status.kind = kind;
    status.state = state;
    status.version = version;
    return status;
}

// Only presence is set; every other field keeps ModuleStatus's defaults.
ModuleStatus with(Presence presence)
{
    ModuleStatus status;
    status.presence = presence;
    return status;
}

// Each listed module as "name kind state version", in the words `--status` prints.
QStringList listed(const StatusListing& listing)
{
    QStringList rows;
    for (const ListedModule& module : listing.modules) {
        // Only track modules get a kind word, and power and Gy rows show "-". The name takes
        // twoParts, so a KvAx reads "Track 3.0" while a single-part module reads "Track 7".
        const QString kind = module.module.family == kTrackModules ? TrackKindWord(module.kind, listing.view).text()
                                                                   : QStringLiteral("-");
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(module.module.name(module.twoParts), kind, ModuleStateWord(module.status, listing.view).text(),
                         ToldVersion(module.status));
    }
    return rows;
}

// Starts from a newer-view result with every entry NotFound, which the listing leaves out, so a
// test sets only the entries it checks.
StatusResult newerResult()
{
    StatusResult result;
    result.view = StatusView::Newer;
    for (int address = 0; address < kTrackAddresses; ++address)
        result.track[address].presence = Presence::NotFound;
    for (ModuleStatus& module : result.power)
        module.presence = Presence::NotFound;
    for (ModuleStatus& module : result.gy)
        module.presence = Presence::NotFound;
    return result;
}

} // namespace

// Builds StatusResult and answer values by hand and checks the words ListStatus and the word
// functions produce, with no link involved.
class StatusListingTest : public QObject {
    Q_OBJECT
private slots:
    void newerView()
    {
        StatusResult result = newerResult();
        // A KvAx address lists both of its parts, so its rows are named 3.0 and 3.1.
        result.track[3] = there(kKvAx, ModuleState::Active, 3102);
        // A secondary part that answered as another kind is listed as faulty, without a version.
        result.track[ModuleRef::track(3, 1).trackIndex()] = with(Presence::WrongKind);
        // NoAnswer entries are left out of the module rows and named in unanswered instead.
        result.track[5] = with(Presence::NoAnswer);
        result.track[7] = there(kKvUnknown, ModuleState::Fault, 2000);
        // The secondary part of a Kv-E is never asked and never listed.
        result.track[ModuleRef::track(7, 1).trackIndex()] = with(Presence::NotAsked);
        // Power modules list as "FzAq", with "-" for kind.
        result.power[4] = there(kKvNone, ModuleState::Hold, 2104);
        result.gy[2] = with(Presence::NoAnswer);
        // Version 0: the module does not tell it.
        result.gy[7] = there(kKvNone, ModuleState::Idle, 0);

        // Rows come out as track, then power, then Gy, each in address order. An untold version
        // leaves the trailing space.
        const StatusListing listing = ListStatus(result);
        QCOMPARE(listed(listing), (QStringList{"Track 3.0 KvAx Active 3.10 B", "Track 3.1 KvAx Error ",
                                               "Track 7 Unknown Fault 2.00", "FzAq 4 - Hold 2.10 D", "Gy 7 - Idle "}));
        QCOMPARE(listing.unanswered, (QStringList{"Track 5", "Gy 2"}));
    }

    void classicView_data()
    {
        QTest::addColumn<bool>("presenceAnswered");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("powerAnswered");
        QTest::addColumn<QStringList>("modules");
        QTest::addColumn<QStringList>("unanswered");

        QTest::newRow("all answered") << true << true << true
                                      << QStringList{"Track 0 Kv-E OK ", "Track 2 KvRd Active ", "FzAq 1 - OK "}
                                      << QStringList{};
        QTest::newRow("types not told") << true << false << true
                                        << QStringList{"Track 0 Unknown OK ", "Track 2 Unknown Active ", "FzAq 1 - OK "}
                                        << QStringList{"track module types"};
        // Without presence answers nothing is listed, and each family is named once in unanswered
        // rather than per address.
        QTest::newRow("no presence answers")
            << false << true << false << QStringList{} << QStringList{"track modules", "FzAq modules"};
    }

    void classicView()
    {
        QFETCH(bool, presenceAnswered);
        QFETCH(bool, typed);
        QFETCH(bool, powerAnswered);
        QFETCH(QStringList, modules);
        QFETCH(QStringList, unanswered);

        StatusResult result;
        result.view = StatusView::Classic;
        for (int address = 0; address < kTrackAddresses; ++address) {
            // presenceAnswered picks NotFound or NoAnswer for every address, and typed puts
            // kKvNone or kKvUnknown on all of them.
            result.track[address] = with(presenceAnswered ? Presence::NotFound : Presence::NoAnswer);
            result.track[address].kind = typed ? kKvNone : kKvUnknown;
        }
        if (presenceAnswered) {
            // The state question tells whether a module has a fault; without it only that it is there.
            result.track[0] = there(typed ? kKvE : kKvUnknown, ModuleState::Active);
            // With no state answer, a present module reads "Active" in the classic view, and
            // kNeboR is worded "KvRd" there.
            result.track[2] = there(typed ? kNeboR : kKvUnknown, std::nullopt);
        }
        for (int address = 0; address < kPowerAddresses; ++address)
            result.power[address] = with(powerAnswered ? Presence::NotFound : Presence::NoAnswer);
        if (powerAnswered)
            result.power[1] = there(kKvNone, ModuleState::Active);

        const StatusListing listing = ListStatus(result);
        QCOMPARE(listed(listing), modules);
        QCOMPARE(listing.unanswered, unanswered);
    }

    // An entry without an answer is worded per view: newer prints "-" where classic prints
    // "Unknown", and the two views capitalise "Not found" differently.
    void viewSpellings_data()
    {
        QTest::addColumn<int>("presence");
        QTest::addColumn<QString>("newer");
        QTest::addColumn<QString>("classic");

        QTest::newRow("not asked") << int(Presence::NotAsked) << "-"
                                   << "Unknown";
        QTest::newRow("no answer") << int(Presence::NoAnswer) << "-"
                                   << "Unknown";
        QTest::newRow("not found") << int(Presence::NotFound) << "Not Found"
                                   << "Not found";
    }

    void viewSpellings()
    {
        QFETCH(int, presence);
        QFETCH(QString, newer);
        QFETCH(QString, classic);

        const ModuleStatus status = with(static_cast<Presence>(presence));
        QCOMPARE(ModuleStateWord(status, StatusView::Newer).text(), newer);
        QCOMPARE(ModuleStateWord(status, StatusView::Classic).text(), classic);
        // With no version told, the version word reads "-", and so does the newer type box.
        QCOMPARE(ModuleVersionWord(status).text(), QStringLiteral("-"));
        QCOMPARE(TrackTypeBoxWord(status, StatusView::Newer).text(), QStringLiteral("-"));
    }

    void systemWords_data()
    {
        QTest::addColumn<int>("interfaceType");
        QTest::addColumn<int>("systemVersion");
        QTest::addColumn<QString>("sysVer");

        QTest::newRow("model and version") << int(kWbL) << 1011 << "Wb-L 1.01 A";
        // Wb-E is joined to its version with no space. 1010 lists as "1.01" with no letter, while
        // 1011 gives "Wb-L 1.01 A".
        QTest::newRow("Wb-E takes no space") << int(kWbE) << 1010 << "Wb-E1.01";
        QTest::newRow("model, no version") << int(kNebo) << -1 << "Nebo ";
        // The version follows the word for an unknown model directly.
        QTest::newRow("unknown model") << 9 << 1010 << "Unknown1.01";
        // -1 in both fields means nothing was told, giving "Unknown" alone.
        QTest::newRow("nothing told") << -1 << -1 << "Unknown";
    }

    void systemWords()
    {
        QFETCH(int, interfaceType);
        QFETCH(int, systemVersion);
        QFETCH(QString, sysVer);

        // Only interface type and system version are set, so protocol version and licence keep
        // their defaults, which read "Unknown", and the system word reads "OK".
        OpeningAnswers answers;
        answers.interfaceType = interfaceType;
        answers.systemVersion = systemVersion;
        const SystemWords words = SystemStatusWords(answers);
        QCOMPARE(words.sysVer.text(), sysVer);
        QCOMPARE(words.protVer.text(), QStringLiteral("Unknown"));
        QCOMPARE(words.license.text(), QStringLiteral("Unknown"));
        QCOMPARE(words.system.text(), QStringLiteral("OK"));
    }
};

// Builds a main that runs every slot without creating a GUI application.
QTEST_GUILESS_MAIN(StatusListingTest)
#include "status_listing_test.moc"
