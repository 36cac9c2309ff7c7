// The one row per track setting: its key in a backup file, its parameter number and its
// caption agree, and which kinds and parts have it, read it and set it follows the page.
#include "link/protocol.h"
#include "modules/track/kv_setting_table.h"

#include <QTest>

using namespace velmar;

class KvSettingRowTest : public QObject {
    Q_OBJECT
private slots:
    // Each row ties a backup key to its parameter number, its caption and the text of its accepted
    // values.
    void keyParameterAndCaptionAgree_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("accepted");
        // Parameters run 1 to 15 in the order of these rows.
        QTest::newRow("hfi") << "hfi" << 1 << "HFI-level"
                             << "0..15";
        QTest::newRow("alarm off") << "alarmOffDelay" << 2 << "Alarm-delay (Off)"
                                   << "0..127";
        QTest::newRow("alarm on") << "alarmOnDelay" << 3 << "Alarm-delay (On)"
                                  << "0..127";
        QTest::newRow("switch off bank 0") << "switchOffDelayBank0" << 4 << "Switch-delay (Off, Bank 0)"
                                           << "0..7";
        QTest::newRow("switch off bank 1") << "switchOffDelayBank1" << 5 << "Switch-delay (Off, Bank 1)"
                                           << "0..7";
        QTest::newRow("switch on bank 0") << "switchOnDelayBank0" << 6 << "Switch-delay (On, Bank 0)"
                                          << "0..7";
        QTest::newRow("switch on bank 1") << "switchOnDelayBank1" << 7 << "Switch-delay (On, Bank 1)"
                                          << "0..7";
        QTest::newRow("dc shift") << "dcShift" << 8 << "DC-Shift"
                                  << "0..7";
        // PWM-Mult. accepts only the listed values, so its text is a list rather than a range.
        QTest::newRow("pwm") << "pwmMultiplier" << 9 << "PWM-Mult."
                             << "2, 4, 8, 16, 32";
        QTest::newRow("ocd") << "ocdMode" << 10 << "OCD-mode"
                             << "0, 1, 2";
        QTest::newRow("master/slave") << "masterSlave" << 11 << "MS-mode"
                                      << "0, 1, 2";
        QTest::newRow("power control") << "powerControl" << 12 << "Power CTL"
                                       << "0, 1";
        QTest::newRow("loop A") << "loopCurrentA" << 13 << "Loop Current (Loop A)"
                                << "20..70";
        QTest::newRow("loop B") << "loopCurrentB" << 14 << "Loop Current (Loop B)"
                                << "20..70";
        QTest::newRow("address") << "address" << 15 << "Address"
                                 << "0..15";
    }
    void keyParameterAndCaptionAgree()
    {
        QFETCH(QString, key);
        QFETCH(int, parameter);
        QFETCH(QString, caption);
        QFETCH(QString, accepted);
        const auto byKey = KvSettingByKey(key);
        const auto byParameter = KvSettingByParameter(parameter);
        // Both lookups must find a row, and each must lead back to the other's key and number.
        QVERIFY(byKey && byParameter);
        QCOMPARE(byKey->parameter, parameter);
        QCOMPARE(byParameter->key(), key);
        QCOMPARE(byKey->caption(), caption);
        // The accepted-values text comes from the row the key led to.
        QCOMPARE(KvAcceptedValuesText(*byKey->row), accepted);
        // The page's parameter byte is built from the same variant.
        QCOMPARE(int{ParameterByte(*byKey->row, true, byKey->variants())}, 64 + parameter);
    }

    void unknownKeysAndParametersAreNone()
    {
        // Lookup by key is case-sensitive: "HFI" finds nothing, though "hfi" does. An empty key
        // also finds nothing.
        QVERIFY(!KvSettingByKey(u"HFI"));
        QVERIFY(!KvSettingByKey(u""));
        // 0 and 16 lie just outside the numbers 1 to 15.
        QVERIFY(!KvSettingByParameter(0));
        QVERIFY(!KvSettingByParameter(16));
        // There are exactly 15 variants, one for each row of the first test.
        QCOMPARE(static_cast<int>(KvSettingVariants().size()), 15);
    }

    // shown / readable / settable, as the page offers them with one module selected.
    void whatAKindHasReadsAndSets_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("key");
        // use lists the flags in the order shown, readable, settable; an empty text means the kind
        // lacks the setting.
        QTest::addColumn<QString>("use");
        QTest::newRow("Kv-E hfi") << int{kKvE} << 0 << "hfi"
                                  << "shown readable settable";
        QTest::newRow("Kv-E master/slave") << int{kKvE} << 0 << "masterSlave"
                                           << "shown readable settable";
        QTest::newRow("Kv-E bank 1") << int{kKvE} << 0 << "switchOnDelayBank1"
                                     << "shown readable settable";
        // Kv-E has neither the address nor the loop currents.
        QTest::newRow("Kv-E address") << int{kKvE} << 0 << "address"
                                      << "";
        QTest::newRow("Kv-E loop current") << int{kKvE} << 0 << "loopCurrentA"
                                           << "";
        // On KvAx, master/slave can be shown and read but not set, in the first part and the
        // secondary one alike.
        QTest::newRow("KvAx master/slave") << int{kKvAx} << 0 << "masterSlave"
                                           << "shown readable";
        QTest::newRow("KvAx secondary master/slave") << int{kKvAx} << 1 << "masterSlave"
                                                     << "shown readable";
        QTest::newRow("KvAx secondary hfi") << int{kKvAx} << 1 << "hfi"
                                            << "shown readable settable";
        QTest::newRow("KvAx power control") << int{kKvAx} << 0 << "powerControl"
                                            << "";
        // KvAx has bank 0 of the switch delay but not bank 1.
        QTest::newRow("KvAx bank 1") << int{kKvAx} << 0 << "switchOffDelayBank1"
                                     << "";
        QTest::newRow("KvAx bank 0") << int{kKvAx} << 0 << "switchOffDelayBank0"
                                     << "shown readable settable";
        // On Nebo-r the address can be set without being readable.
        QTest::newRow("Nebo-r address") << int{kNeboR} << 0 << "address"
                                        << "shown settable";
        QTest::newRow("Nebo-r hfi") << int{kNeboR} << 0 << "hfi"
                                    << "";
        // Part 1 of a Kv-E gives nothing, since only KvAx shows a secondary part here.
        QTest::newRow("Kv-E has no secondary part") << int{kKvE} << 1 << "hfi"
                                                    << "";
        // An unknown kind is shown and settable but not readable.
        QTest::newRow("unknown kind") << int{kKvUnknown} << 0 << "hfi"
                                      << "shown settable";
    }
    void whatAKindHasReadsAndSets()
    {
        QFETCH(int, type);
        QFETCH(int, part);
        QFETCH(QString, key);
        QFETCH(QString, use);
        // The lookup is dereferenced unchecked; every key in these rows is one the first test
        // finds.
        const KvSettingUse found = KvSettingUseFor(type, part, *KvSettingByKey(key));
        QStringList words;
        // The words are added in a fixed order, so the join can equal the row's text exactly.
        if (found.shown)
            words << QStringLiteral("shown");
        if (found.readable)
            words << QStringLiteral("readable");
        if (found.settable)
            words << QStringLiteral("settable");
        QCOMPARE(words.join(QLatin1Char(' ')), use);
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application.
QTEST_GUILESS_MAIN(KvSettingRowTest)
#include "kv_setting_row_test.moc"
