// The pure rules of the status query: versions, the view choice, the interface
// models and their panels, and the state bytes of the module answers.
#include "link/module_kinds.h"
#include "link/module_state.h"
#include "link/version_rules.h"
#include "status/display_steps.h"
#include "status/opening_exchanges.h"
#include "status/status_words.h"

#include <QTest>

using namespace velmar;

Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(ModuleFamily)

class StatusRulesTest : public QObject {
    Q_OBJECT
private slots:
    // QFETCH and addColumn carry only types known to the meta-type system, so the button, modifier
    // and module-family columns need these declarations.
    void decodeVersion_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("version");

        QTest::newRow("3100") << 25 << 0 << 3100;
        QTest::newRow("3101") << 25 << 1 << 3101;
        QTest::newRow("1020") << 8 << 16 << 1020;
        QTest::newRow("1011") << 8 << 9 << 1011;
        QTest::newRow("1777: every octal digit at its top") << 15 << 63 << 1777;
        QTest::newRow("zero") << 0 << 0 << 0;
        QTest::newRow("ten thousand and more") << 80 << 3 << 10003;
        QTest::newRow("largest pair") << 127 << 127 << 15857;
    }

    void decodeVersion()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, version);
        QCOMPARE(DecodeVersion(a, b), version);
    }

    // The version is padded to at least four digits. Its first three digits become d.dd, and its
    // last digit, when not 0, adds a letter counting from A for 1. So 3101 gives 3.10 A and 1019
    // gives 1.01 I.
    void versionText_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("text");

        QTest::newRow("3100") << 3100 << "3.10";
        QTest::newRow("3101 has revision A") << 3101 << "3.10 A";
        QTest::newRow("1020") << 1020 << "1.02";
        // 905 pads to 0905: the first three digits give 0.90 and the 5 gives E.
        QTest::newRow("905 is padded to four digits") << 905 << "0.90 E";
        QTest::newRow("revision H") << 1018 << "1.01 H";
        QTest::newRow("revision I") << 1019 << "1.01 I";
        QTest::newRow("zero") << 0 << "0.00";
        QTest::newRow("single digit") << 7 << "0.00 G";
        // 12340 keeps 1.23; its fourth digit 4 is dropped and the final 0 adds no letter.
        QTest::newRow("five digits: the first three show") << 12340 << "1.23";
        QTest::newRow("five digits with a revision") << 10003 << "1.00 C";
        QTest::newRow("largest decodable") << 15857 << "1.58 G";
    }

    void versionText()
    {
        QFETCH(int, version);
        QFETCH(QString, text);
        QCOMPARE(VersionText(version), text);
    }

    // The classic view is expected whenever the protocol version is 3100 or absent (-1), whatever
    // is clicked. At 3101 only a left click with Shift as the sole modifier chooses it. A right
    // click with Shift does not, and Ctrl or Alt added to Shift cancel it, while the keypad flag
    // is ignored.
    void viewChoice_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("classic");

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        QTest::newRow("left, 3101") << Qt::LeftButton << none << 3101 << false;
        QTest::newRow("left, 3100") << Qt::LeftButton << none << 3100 << true;
        QTest::newRow("left, no protocol version") << Qt::LeftButton << none << -1 << true;
        QTest::newRow("right, 3101") << Qt::RightButton << none << 3101 << false;
        QTest::newRow("middle, 3100") << Qt::MiddleButton << none << 3100 << true;
        QTest::newRow("Shift+left, 3101") << Qt::LeftButton << shift << 3101 << true;
        QTest::newRow("Shift+right, 3101") << Qt::RightButton << shift << 3101 << false;
        QTest::newRow("Shift+Ctrl+left, 3101") << Qt::LeftButton << (shift | Qt::ControlModifier) << 3101 << false;
        QTest::newRow("Shift+Alt+left, 3101") << Qt::LeftButton << (shift | Qt::AltModifier) << 3101 << false;
        QTest::newRow("Ctrl+left, 3101") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier) << 3101
                                         << false;
        QTest::newRow("Shift on the keypad still counts as Shift alone")
            << Qt::LeftButton << (shift | Qt::KeypadModifier) << 3101 << true;
    }

    void viewChoice()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, keys);
        QFETCH(int, protocol);
        QFETCH(bool, classic);
        QCOMPARE(ClassicViewChosen(ClassicFlag(button, keys), protocol), classic);
    }

    // Type 1 is Wb-E, 2 Wb-L, 3 Wb-G and 10 Nebo, and any other value, -1 included, is Unknown
    // with every frame flag on. Wb-E alone has config off, and extended is off for Wb-E and Nebo.
    // Newer turns on between 1010 and 1011 for Wb-L and Wb-G, and between 1020 and 1021 for Nebo.
    void interfaceModels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("systemVersion");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("sysVer"); // the system-version box when no version came
        QTest::addColumn<bool>("config");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<bool>("newer");

        QTest::newRow("Wb-E") << 1 << 1013 << "Wb-E"
                              << "Wb-E" << false << false << false;
        // The known models other than Wb-E show a trailing space in the system-version box; Wb-E
        // and Unknown do not.
        QTest::newRow("Wb-L 1010") << 2 << 1010 << "Wb-L"
                                   << "Wb-L " << true << true << false;
        QTest::newRow("Wb-L 1011") << 2 << 1011 << "Wb-L"
                                   << "Wb-L " << true << true << true;
        QTest::newRow("Wb-G 1010") << 3 << 1010 << "Wb-G"
                                   << "Wb-G " << true << true << false;
        QTest::newRow("Wb-G 1011") << 3 << 1011 << "Wb-G"
                                   << "Wb-G " << true << true << true;
        QTest::newRow("Nebo 1020") << 10 << 1020 << "Nebo"
                                   << "Nebo " << true << false << false;
        QTest::newRow("Nebo 1021") << 10 << 1021 << "Nebo"
                                   << "Nebo " << true << false << true;
        QTest::newRow("unknown type") << 4 << 1011 << "Unknown"
                                      << "Unknown" << true << true << true;
        QTest::newRow("no type received") << -1 << -1 << "Unknown"
                                          << "Unknown" << true << true << true;
    }

    void interfaceModels()
    {
        QFETCH(int, type);
        QFETCH(int, systemVersion);
        QFETCH(QString, caption);
        QFETCH(QString, sysVer);
        QFETCH(bool, config);
        QFETCH(bool, extended);
        QFETCH(bool, newer);

        QCOMPARE(InterfaceModelName(type), caption);
        // A default OpeningAnswers holds no system version, so setting just the type gives the box
        // text used when no version came.
        OpeningAnswers answers;
        answers.interfaceType = type;
        QCOMPARE(SystemStatusWords(answers).sysVer.text(), sysVer);
        QCOMPARE(WbFramesFor(type, systemVersion), (WbFrameFlags{config, extended, newer}));
    }

    // The codes read as two bits: 1 alone is Hold, 2 alone is Fault, and 3, both bits, is
    // Fault+Hold.
    void systemStatus()
    {
        QCOMPARE((QStringList{SystemStatusText(0), SystemStatusText(1), SystemStatusText(2), SystemStatusText(3)}),
                 (QStringList{"OK", "Hold", "Fault", "Fault+Hold"}));
    }

    // Bit 3 (value 8) alone decides presence: 7 and 48 lack it. Bit 4 (16) gives Idle in every
    // family and wins over bit 5 (32), as 56 shows. Bit 5 without bit 4 gives Fault for track,
    // Hold for power, and nothing for Gy, which stays Active.
    void stateBytes_data()
    {
        QTest::addColumn<ModuleFamily>("family");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("text");

        const auto track = kTrackModules;
        const auto power = kPowerModules;
        const auto gy = kGyModules;
        QTest::newRow("track 0: not there") << track << 0 << false << QString();
        QTest::newRow("track 7: type bits without bit 3") << track << 7 << false << QString();
        QTest::newRow("track 48: idle and fault without bit 3") << track << 48 << false << QString();
        QTest::newRow("track 8") << track << 8 << true << "Active";
        QTest::newRow("track 9") << track << 9 << true << "Active";
        QTest::newRow("track 25") << track << 25 << true << "Idle";
        QTest::newRow("track 40") << track << 40 << true << "Fault";
        QTest::newRow("track 56: idle is tested first") << track << 56 << true << "Idle";
        QTest::newRow("power 8") << power << 8 << true << "Active";
        QTest::newRow("power 24") << power << 24 << true << "Idle";
        QTest::newRow("power 40") << power << 40 << true << "Hold";
        QTest::newRow("power 56") << power << 56 << true << "Idle";
        QTest::newRow("gy 8") << gy << 8 << true << "Active";
        QTest::newRow("gy 24") << gy << 24 << true << "Idle";
        QTest::newRow("gy 40: no fault bit") << gy << 40 << true << "Active";
        QTest::newRow("gy 56") << gy << 56 << true << "Idle";
    }

    void stateBytes()
    {
        QFETCH(ModuleFamily, family);
        QFETCH(int, state);
        QFETCH(bool, present);
        QFETCH(QString, text);

        // An absent module reads Not Found whatever its family, so the text column matters only on
        // present rows.
        QCOMPARE(ModulePresent(static_cast<std::uint8_t>(state)), present);
        QCOMPARE(ModuleStateText(family, static_cast<std::uint8_t>(state)),
                 present ? text : QStringLiteral("Not Found"));
    }

    // The kind code is the low three bits of the state, so 42, which is 32+8+2, keeps code 2
    // despite the fault bit. The KvType numbers differ from the codes: code 1 gives type 3 and
    // code 2 gives type 2. Codes 3 and 7 give Unknown with type 0.
    void trackTypes_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");

        QTest::newRow("8: code 0") << 8 << "Kv-E" << 1;
        QTest::newRow("9: code 1") << 9 << "KvAx" << 3;
        QTest::newRow("42: code 2 with fault") << 42 << "Nebo-r" << 2;
        QTest::newRow("11: code 3") << 11 << "Unknown" << 0;
        QTest::newRow("15: code 7") << 15 << "Unknown" << 0;
    }

    void trackTypes()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(int, type);

        const KvTypeOfState result = KvTypeFromState(static_cast<std::uint8_t>(state));
        QCOMPARE(result.text, text);
        QCOMPARE(static_cast<int>(result.type), type);
    }

    // Unlike VersionText, which turns 0 into 0.00, a module version of 0 reads Unknown; other
    // values format the same way, as 3101 shows.
    void moduleVersionZeroIsUnknown()
    {
        QCOMPARE(ModuleVersionText(0), QStringLiteral("Unknown"));
        QCOMPARE(ModuleVersionText(3101), QStringLiteral("3.10 A"));
    }
};

// QTEST_APPLESS_MAIN creates no Qt application object, so every rule tested here must work without
// one.
QTEST_APPLESS_MAIN(StatusRulesTest)
#include "status_rules_test.moc"
