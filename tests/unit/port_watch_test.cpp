// Devices that come and go, on a made-up device folder: numbers stay with their
// device for the whole run, --port numbers never move, nothing is opened.
#include "device_folder.h"

#include "ports/port_catalog.h"
#include "ports/port_watch.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace velmar;

namespace {

QList<int> numbers(const QSignalSpy& spy)
{
    QList<int> all;
    for (const QList<QVariant>& call : spy)
        all << call.at(0).toInt();
    return all;
}

} // namespace

class PortWatchTest : public QObject {
    Q_OBJECT
private slots:
    void numbersStayWithTheirDevices()
    {
        DeviceFolder dev;
        const QString mapped = dev.path(QStringLiteral("velmar"));
        PortCatalog catalog;
        catalog.map(1, {mapped, {}});
        dev.plug(QStringLiteral("ttyUSB0"), QStringLiteral("usb-FTDI_A1-if00-port0"));
        PortWatch watch(catalog, dev.root());
        QSignalSpy appeared(&watch, &PortWatch::appeared);
        QSignalSpy disappeared(&watch, &PortWatch::disappeared);

        watch.look();
        QCOMPARE(numbers(appeared), QList<int>{2});
        QCOMPARE(catalog.device(2)->path, dev.byId(QStringLiteral("usb-FTDI_A1-if00-port0")));

        // Out, then back under another node name: the same by-id name, the same number.
        dev.unplug(QStringLiteral("ttyUSB0"), QStringLiteral("usb-FTDI_A1-if00-port0"));
        watch.look();
        QCOMPARE(numbers(disappeared), QList<int>{2});
        dev.plug(QStringLiteral("ttyACM0"));
        dev.plug(QStringLiteral("ttyUSB1"), QStringLiteral("usb-FTDI_A1-if00-port0"));
        QFile::link(dev.path(QStringLiteral("no-such-node")), mapped); // a --port device that is a dangling link
        watch.look();
        QCOMPARE(numbers(appeared), (QList<int>{2, 2, 3}));
        QCOMPARE(catalog.device(3)->path, dev.path(QStringLiteral("ttyACM0")));
        QCOMPARE(catalog.device(1)->path, mapped);

        // The --port device shows up: it keeps the number it was given.
        QFile::remove(mapped);
        dev.plug(QStringLiteral("velmar"));
        watch.look();
        QCOMPARE(numbers(appeared), (QList<int>{2, 2, 3, 1}));
        watch.look(); // nothing changed, nothing told
        QCOMPARE(appeared.size(), 4);
        QCOMPARE(disappeared.size(), 1);
    }

    void aLostDeviceIsBackOnlyWhenSeenAgain()
    {
        DeviceFolder dev;
        dev.plug(QStringLiteral("ttyUSB0"));
        PortCatalog catalog;
        PortWatch watch(catalog, dev.root());
        watch.look();
        QSignalSpy appeared(&watch, &PortWatch::appeared);
        bool busy = true;
        watch.setBusyCheck([&] { return busy; });

        watch.markGone(1); // its port was lost, though the node is still there
        QVERIFY(!watch.isPresent(1));
        watch.look(); // an exchange runs: nothing is looked at yet
        QVERIFY(appeared.isEmpty());
        busy = false;
        watch.look();
        QCOMPARE(numbers(appeared), QList<int>{1});
    }

    void aChangeInTheFolderIsSeenWithoutBeingAskedFor()
    {
        DeviceFolder dev;
        PortCatalog catalog;
        PortWatch watch(catalog, dev.root());
        QSignalSpy appeared(&watch, &PortWatch::appeared);
        dev.plug(QStringLiteral("ttyACM3"), QStringLiteral("usb-Arduino_1234-if00"));
        QVERIFY(appeared.wait(5000)); // the folder notification, then the settling pause
        QCOMPARE(numbers(appeared), QList<int>{1});
    }
};

QTEST_GUILESS_MAIN(PortWatchTest)
#include "port_watch_test.moc"
