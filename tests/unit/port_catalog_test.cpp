/*
 * Checks how --port option values are parsed into a port number and a device path, and how
 * PortCatalog numbers devices. A refused value must leave no result and an error that names
 * --port. The catalog cases reserve one number with map before fillFrom numbers the scanned
 * devices. They then read entries(), which the tests expect as number and device pairs in
 * ascending number order.
 */
#include "ports/port_catalog.h"

#include <QTest>

using namespace velmar;

class PortCatalogTest : public QObject {
    Q_OBJECT
private slots:
    void parsesPortOptions_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("number"); // 0: refused
        QTest::addColumn<QString>("device");
        QTest::newRow("plain") << "1=/dev/ttyUSB0" << 1 << "/dev/ttyUSB0";
        QTest::newRow("sixteen") << "16=/dev/pts/3" << 16 << "/dev/pts/3";
        // Only the first '=' splits the value, so the remaining '=' stays part of the device path.
        QTest::newRow("device with =") << "2=/tmp/a=b" << 2 << "/tmp/a=b";
        // The numbers just outside the accepted 1 and 16, a negative number and a word are all
        // refused, like a value with no device or no '='.
        QTest::newRow("zero") << "0=/dev/ttyS0" << 0 << "";
        QTest::newRow("seventeen") << "17=/dev/ttyS0" << 0 << "";
        QTest::newRow("negative") << "-1=/dev/ttyS0" << 0 << "";
        QTest::newRow("not a number") << "one=/dev/ttyS0" << 0 << "";
        QTest::newRow("no device") << "3=" << 0 << "";
        QTest::newRow("no equals") << "/dev/ttyUSB0" << 0 << "";
        QTest::newRow("empty") << "" << 0 << "";
    }
    void parsesPortOptions()
    {
        QFETCH(QString, value);
        QFETCH(int, number);
        QFETCH(QString, device);
        QString error;
        const auto parsed = ParsePortOption(value, error);
        // The table uses number 0 for a refusal, so has_value must be false in exactly those rows.
        QCOMPARE(parsed.has_value(), number != 0);
        if (parsed) {
            QCOMPARE(parsed->number, number);
            QCOMPARE(parsed->device, device);
        } else {
            // Every refusal must say which option was wrong, whatever the cause.
            QVERIFY(error.contains(QStringLiteral("--port")));
        }
    }

    void numbersAdaptersFirstInAStableOrder()
    {
        PortCatalog catalog;
        // Number 2 is reserved before filling, so the scan must give no other device number 2 and
        // must not number /dev/pts/7 a second time, although it also appears in the scanned list.
        catalog.map(2, {QStringLiteral("/dev/pts/7"), {}});
        catalog.fillFrom({{QStringLiteral("/dev/ttyS1"), {}},
                          {QStringLiteral("/dev/ttyUSB10"), {}},
                          {QStringLiteral("/dev/ttyS0"), {}},
                          {QStringLiteral("/dev/ttyACM0"), {}},
                          {QStringLiteral("/dev/ttyUSB9"), {}},
                          {QStringLiteral("/dev/pts/7"), {}}});
        // The numbers run ttyUSB9 as 1, the mapped pts/7 as 2, then ttyUSB10, ttyACM0, ttyS0 and
        // ttyS1. USB adapters come first, digits compare as numbers (9 before 10), and the input
        // order is ignored.
        const QStringList expected{QStringLiteral("/dev/ttyUSB9"),  QStringLiteral("/dev/pts/7"),
                                   QStringLiteral("/dev/ttyUSB10"), QStringLiteral("/dev/ttyACM0"),
                                   QStringLiteral("/dev/ttyS0"),    QStringLiteral("/dev/ttyS1")};
        QStringList paths;
        for (const auto& [number, device] : catalog.entries())
            paths << device.path;
        QCOMPARE(paths, expected);
    }

    void neverNumbersBeyondSixteen()
    {
        PortCatalog catalog;
        std::vector<PortDevice> many;
        for (int i = 0; i < 40; ++i)
            many.push_back({QStringLiteral("/dev/ttyS%1").arg(i), {}});
        catalog.fillFrom(many);
        // Forty devices are offered but only sixteen get a number, the last entry is 16, and 17
        // has no device.
        QCOMPARE(catalog.entries().size(), std::size_t{16});
        QCOMPARE(catalog.entries().rbegin()->first, 16);
        QVERIFY(!catalog.device(17));
    }
};

QTEST_APPLESS_MAIN(PortCatalogTest)
#include "port_catalog_test.moc"
