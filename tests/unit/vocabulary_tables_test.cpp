// The tables that name the power-module settings and the module kinds: every row is
// found again by what a frame, an answer or a file carries of it.
#include "backup/system_backup.h"
#include "link/fz_setting_table.h"
#include "link/module_kinds.h"

#include <QTest>

using namespace velmar;

class VocabularyTablesTest : public QObject {
    Q_OBJECT
private slots:
    // Two settings sharing a code and a length could not be told apart on the line.
    void powerSettingsFoundByTheirCodes()
    {
        for (const FzSettingRow& row : FzSettingTable()) {
            const int device = row.perDevice ? 1 : 0;
            QCOMPARE(&FzSettingRowOf(row.setting), &row);
            QCOMPARE(FzSettingByAnswer(row.answerCode, row.answerValues()), &row);
            QCOMPARE(FzSettingByAsk(row.askCommand, 3 + device), &row);
            QCOMPARE(FzSettingByWrite(row.writeCommand, 4 + device), &row);
        }
        // The default timing's codes with a device too many are no setting's.
        const FzSettingRow& defaultTiming = FzSettingRowOf(FzSetting::DefaultTiming);
        QCOMPARE(FzSettingByWrite(kWritePower, 4), nullptr);
        QCOMPARE(FzSettingByAnswer(defaultTiming.answerCode, 5), nullptr);
    }

    // A set holds as many values as the read asks for, each in a place of its own.
    void everyPowerValueVisitedOnce()
    {
        PowerSettings settings;
        int visits = 0;
        ForEachFzValue([&](const FzSettingRow& row, int device) {
            ++visits;
            QCOMPARE(FzValueIndex(row.setting, device), visits - 1);
            settings.at(row.setting, device) = ReadValue::of(visits);
        });
        QCOMPARE(visits, FzValueCount());
        QCOMPARE(settings.valuesHeld(), FzValueCount());
        int seen = 0;
        ForEachFzValue([&](const FzSettingRow& row, int device) {
            QCOMPARE(settings.at(row.setting, device).value.value_or(0), ++seen);
        });
        QCOMPARE(settings.at(FzSetting::DefaultTiming, 0).value.value_or(0), 1);
        QCOMPARE(settings.at(FzSetting::DeviceTiming, 0).value.value_or(0), 2);
        QCOMPARE(settings.at(FzSetting::DevicePower, 0).value.value_or(0), 3);
        QCOMPARE(settings.at(FzLastDeviceSetting().setting, kPowerDevices - 1).value.value_or(0), FzValueCount());
    }

    // A backup file names a kind once and for ever; the classic query's names are not
    // a file's.
    void trackKindsReadBackFromTheirNames()
    {
        for (const ModuleKindRow& row : ModuleKindTable()) {
            if (row.family != kTrackModules)
                continue;
            QCOMPARE(&TrackKind(row.registryValue), &row);
            QCOMPARE(TrackKindByFileName(QString::fromLatin1(row.fileName)), &row);
            if (row.modelCode >= 0)
                QCOMPARE(&TrackKindOfModel(row.modelCode), &row);
        }
        QCOMPARE(TrackKindByFileName(u"KvRd"), nullptr);
        QCOMPARE(TrackKindName(kKvNone), QStringLiteral("Unknown"));
        QCOMPARE(TrackKindOfModel(7).registryValue, kKvUnknown);
    }
};

QTEST_GUILESS_MAIN(VocabularyTablesTest)
#include "vocabulary_tables_test.moc"
