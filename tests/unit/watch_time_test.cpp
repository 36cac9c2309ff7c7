// The time that begins every line of the watch: local time in ISO 8601, its offset
// from UTC always written out, also west of Greenwich and at half hours.
#include "core/watch_words.h"

#include <QTest>
#include <QTimeZone>

using namespace velmar;

class WatchTimeTest : public QObject {
    Q_OBJECT
private slots:
    void offsets_data()
    {
        QTest::addColumn<int>("offsetSeconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTC") << 0 << "2026-05-17T21:40:03.120+00:00";
        QTest::newRow("east") << 2 * 3600 << "2026-05-17T21:40:03.120+02:00";
        QTest::newRow("west, half an hour") << -(3 * 3600 + 1800) << "2026-05-17T21:40:03.120-03:30";
        QTest::newRow("far east, a quarter") << 12 * 3600 + 2700 << "2026-05-17T21:40:03.120+12:45";
    }

    void offsets()
    {
        QFETCH(int, offsetSeconds);
        QFETCH(QString, text);
        const QDateTime time(QDate(2026, 5, 17), QTime(21, 40, 3, 120), QTimeZone(offsetSeconds));
        QCOMPARE(WatchTimeText(time), text);
    }
};

QTEST_GUILESS_MAIN(WatchTimeTest)
#include "watch_time_test.moc"
