// Every value packed into a frame comes back from its values unchanged, over its whole
// range, and a value that no packing makes is not taken for one.
#include "link/protocol.h"

#include <QTest>

using namespace velmar;

// Each slot packs every input in its range, checks the result fits a data value, and unpacks it.
// It then scans all values from 0 to kMaxDataValue to count the ones that decode.
class ProtocolPackingTest : public QObject {
    Q_OBJECT
private slots:
    // Both parts of every track index with every command, and back; of all data values
    // exactly the sixteen addresses name a track module.
    void trackModuleValues()
    {
        // Every track index is split into an address value and a part carried beside the command
        // in the command value.
        for (int index = 0; index < kTrackIndices; ++index) {
            for (int command = 0; command < kSecondaryPartFlag; ++command) {
                const std::uint8_t addressValue = TrackAddressValue(index);
                const std::uint8_t commandValue = TrackCommandValue(index, static_cast<std::uint8_t>(command));
                QVERIFY(addressValue <= kMaxDataValue && commandValue <= kMaxDataValue);
                // The index comes back as address index % kTrackAddresses and part index /
                // kTrackAddresses.
                QCOMPARE(TrackAddressOf(addressValue), index % kTrackAddresses);
                QCOMPARE(TrackPartOf(commandValue), index / kTrackAddresses);
                QCOMPARE(TrackCommandOf(commandValue), command);
            }
        }
        int addresses = 0;
        // The reverse check: every value TrackAddressOf accepts packs back to itself, and exactly
        // kTrackAddresses values are accepted.
        for (int value = 0; value <= kMaxDataValue; ++value) {
            if (const std::optional<int> address = TrackAddressOf(value)) {
                QCOMPARE(TrackAddressValue(*address), value);
                ++addresses;
            }
        }
        QCOMPARE(addresses, kTrackAddresses);
    }

    void powerModuleValues()
    {
        for (int address = 0; address < kPowerAddresses; ++address)
            QCOMPARE(PowerAddressOf(PowerAddressValue(address)), address);
        // The same reverse scan for power modules: only kPowerAddresses values decode, each back
        // to itself.
        int addresses = 0;
        for (int value = 0; value <= kMaxDataValue; ++value) {
            if (const std::optional<int> address = PowerAddressOf(value)) {
                QCOMPARE(PowerAddressValue(*address), value);
                ++addresses;
            }
        }
        QCOMPARE(addresses, kPowerAddresses);
    }

    void permanentFlag()
    {
        for (int base = 0; base < kPermanentFlag; ++base) {
            for (const bool permanent : {false, true}) {
                // PermanentFlag gives either nothing or the flag, added to a base below
                // kPermanentFlag. Removing and detecting the flag must leave the base intact.
                const int value = PermanentFlag(permanent) + base;
                QVERIFY(value <= kMaxDataValue);
                QCOMPARE(WithoutPermanentFlag(value), base);
                QCOMPARE(CarriesPermanentFlag(value), permanent);
            }
        }
    }

    // One value below 128, two from there on, low value first.
    void decoderNumbers()
    {
        // Numbers below kDataValueSpan take one value with high left at 0. From kDataValueSpan on
        // they take two.
        for (int decoder = 0; decoder <= kMaxDecoderNumber; ++decoder) {
            const DecoderNumberValues values = DecoderNumberToValues(decoder);
            QVERIFY(values.low <= kMaxDataValue && values.high <= kMaxDataValue);
            QCOMPARE(values.count, decoder < kDataValueSpan ? 1 : 2);
            if (values.count == 1)
                QCOMPARE(values.high, 0);
            // For a one-value number, high is passed as 0, the same as when only one value was
            // read.
            QCOMPARE(DecoderNumberOf(values.low, values.count == 2 ? values.high : 0), decoder);
        }
    }

    void basicFunctionGroups()
    {
        for (const DccFunctionInstruction group : {kDccF0toF4, kDccF5toF8, kDccF9toF12}) {
            // 1 << DccBasicFunctionCount covers every on and off pattern of the group's functions.
            for (int pattern = 0; pattern < (1 << DccBasicFunctionCount(group)); ++pattern) {
                const std::uint8_t instruction = DccBasicInstruction(group, static_cast<std::uint8_t>(pattern));
                QCOMPARE(DccBasicFunctionsOf(instruction), (DccFunctions{group, static_cast<std::uint8_t>(pattern)}));
            }
        }
        // The three groups share the values below 64 between them; nothing above is one.
        for (int instruction = 0; instruction <= kMaxDataValue; ++instruction) {
            const std::optional<DccFunctions> functions = DccBasicFunctionsOf(instruction);
            // Only instructions below 64 decode, and each decodes back to itself, so no value
            // belongs to two groups.
            QCOMPARE(functions.has_value(), instruction < 64);
            if (functions)
                QCOMPARE(DccBasicInstruction(functions->group, functions->pattern), instruction);
        }
    }

    void expandedFunctionGroups()
    {
        for (const DccFunctionInstruction group : {kDccF13toF20, kDccF21toF28}) {
            // All 256 eight-bit patterns split into a selector value and a bits value, each within
            // data range.
            for (int pattern = 0; pattern < 256; ++pattern) {
                const DccExpandedValues values = DccExpandedFunctionValues(group, static_cast<std::uint8_t>(pattern));
                QVERIFY(values.selector <= kMaxDataValue && values.bits <= kMaxDataValue);
                QCOMPARE(DccExpandedFunctionsOf(values.selector, values.bits),
                         (DccFunctions{group, static_cast<std::uint8_t>(pattern)}));
            }
        }
        int selectors = 0;
        // With bits 0, exactly four selector values across the data range are accepted.
        for (int selector = 0; selector <= kMaxDataValue; ++selector)
            selectors += DccExpandedFunctionsOf(selector, 0).has_value() ? 1 : 0;
        QCOMPARE(selectors, 4);
    }

    // Eight bits in two values of four; only the low four bits of each value count.
    void configuration()
    {
        // Every pattern of kConfigurationBits bits splits into a low value and a high value, both
        // below 16.
        for (int bits = 0; bits < (1 << kConfigurationBits); ++bits) {
            const ConfigurationValues values = ConfigurationToValues(static_cast<std::uint8_t>(bits));
            QVERIFY(values.low < 16 && values.high < 16);
            QCOMPARE(ConfigurationBitsOf(values.low, values.high), bits);
        }
        // Bits above the low four are ignored: 19 and 33 read as low 3 and high 1, which gives 16
        // + 3 = 19.
        QCOMPARE(ConfigurationBitsOf(16 + 3, 32 + 1), 16 + 3);
        for (const bool permanent : {false, true}) {
            // Both forms of the configuration command are recognized, and only the permanent one
            // reports itself as permanent.
            QVERIFY(IsConfigurationCommand(ConfigurationCommand(permanent)));
            QCOMPARE(ConfigurationCommandIsPermanent(ConfigurationCommand(permanent)), permanent);
        }
        // kWriteOptions and kWriteConfiguration + 2 are not configuration commands.
        QVERIFY(!IsConfigurationCommand(kWriteOptions));
        QVERIFY(!IsConfigurationCommand(kWriteConfiguration + 2));
    }
};

// No application object is created, because the packing functions need none.
QTEST_APPLESS_MAIN(ProtocolPackingTest)
#include "protocol_packing_test.moc"
