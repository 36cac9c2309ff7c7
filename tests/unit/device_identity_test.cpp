// What an adapter is, read from a made-up device folder and sysfs, and whether a device
// that comes back under a port's name is the one that left.
#include "device_folder.h"

#include "ports/device_identity.h"

#include <QFile>
#include <QTest>

using namespace velmar;

namespace {

// This is a made-up USB adapter with vendor and product id, serial number, place on the bus and
// product name, as the checks below read them back.
const DeviceFolder::Usb kFtdiA{QStringLiteral("0403"), QStringLiteral("6001"), QStringLiteral("A10K4B2C"),
                               QStringLiteral("1-1.2"), QStringLiteral("FT232R USB UART")};
// This is the by-id link name the adapter gets in the device folder.
const QString kFtdiAId = QStringLiteral("usb-FTDI_FT232R_USB_UART_A10K4B2C-if00-port0");

} // namespace

class DeviceIdentityTest : public QObject {
    Q_OBJECT
private slots:
    void readsWhatTheMachineSays()
    {
        // IdentifyDevice reads the device tree and sysfs under the two roots it is given, here the
        // folder's.
        DeviceFolder dev;
        dev.plugUsb(QStringLiteral("ttyUSB0"), kFtdiA, kFtdiAId);
        const DeviceIdentity byNode = IdentifyDevice(dev.path(QStringLiteral("ttyUSB0")), dev.root(), dev.sysRoot());
        QCOMPARE(byNode.byId, kFtdiAId);
        // The USB text carries the serial number when there is one, and text() prefers the by-id
        // name.
        QCOMPARE(byNode.usb, QStringLiteral("0403:6001 serial A10K4B2C"));
        QCOMPARE(byNode.usbText, QStringLiteral("FT232R USB UART (USB 0403:6001, serial A10K4B2C)"));
        QCOMPARE(byNode.text(), kFtdiAId);
        // Opened by its by-id name, it is the same device.
        const DeviceIdentity byLink = IdentifyDevice(dev.byId(kFtdiAId), dev.root(), dev.sysRoot());
        // Opened through the link, the device gives back the same by-id name and USB text.
        QCOMPARE(byLink.byId, byNode.byId);
        QCOMPARE(byLink.usb, byNode.usb);

        // No serial number and no by-id link yet: its place on the bus tells it apart.
        dev.plugUsb(QStringLiteral("ttyUSB1"),
                    {QStringLiteral("1a86"), QStringLiteral("7523"), {}, QStringLiteral("1-1.3")});
        // Without a serial number, the USB text falls back to the bus place, 1-1.3. With no by-id
        // name, text() builds on that.
        const DeviceIdentity cheap = IdentifyDevice(dev.path(QStringLiteral("ttyUSB1")), dev.root(), dev.sysRoot());
        QVERIFY(cheap.byId.isEmpty());
        QCOMPARE(cheap.usb, QStringLiteral("1a86:7523 at 1-1.3"));
        QCOMPARE(cheap.text(), QStringLiteral("USB 1a86:7523, at 1-1.3"));

        // A built-in port or a pseudo-terminal has nothing to say, nor has a missing device.
        dev.plug(QStringLiteral("ttyS0"));
        // known() is false both for a node with no USB data and for one that was never plugged.
        QVERIFY(!IdentifyDevice(dev.path(QStringLiteral("ttyS0")), dev.root(), dev.sysRoot()).known());
        QVERIFY(!IdentifyDevice(dev.path(QStringLiteral("ttyUSB7")), dev.root(), dev.sysRoot()).known());
    }

    // The rows set the rule. By-id names decide when both sides have one; when the new side lacks
    // one, the USB texts decide, so two chips of one kind at different bus places differ. A side
    // that now says nothing is Different, and nothing known before gives Unknown.
    void tellsTheSameAdapterFromAnother_data()
    {
        QTest::addColumn<QString>("beforeById");
        QTest::addColumn<QString>("beforeUsb");
        QTest::addColumn<QString>("nowById");
        QTest::addColumn<QString>("nowUsb");
        QTest::addColumn<DeviceMatch>("match");
        const QString a = kFtdiAId;
        const QString x = QStringLiteral("usb-FTDI_FT232R_USB_UART_X99-if00-port0");
        const QString usbA = QStringLiteral("0403:6001 serial A10K4B2C");
        const QString usbX = QStringLiteral("0403:6001 serial X99");
        QTest::newRow("same by-id") << a << usbA << a << usbA << DeviceMatch::Same;
        QTest::newRow("other by-id") << a << usbA << x << usbX << DeviceMatch::Different;
        QTest::newRow("by-id not made yet, same USB") << a << usbA << QString() << usbA << DeviceMatch::Same;
        QTest::newRow("by-id not made yet, other USB") << a << usbA << QString() << usbX << DeviceMatch::Different;
        QTest::newRow("same chip, other bus port")
            << QString() << "1a86:7523 at 1-1.3" << QString() << "1a86:7523 at 1-1.4" << DeviceMatch::Different;
        QTest::newRow("now says nothing") << a << usbA << QString() << QString() << DeviceMatch::Different;
        QTest::newRow("nothing known before") << QString() << QString() << x << usbX << DeviceMatch::Unknown;
    }
    void tellsTheSameAdapterFromAnother()
    {
        QFETCH(QString, beforeById);
        QFETCH(QString, beforeUsb);
        QFETCH(QString, nowById);
        QFETCH(QString, nowUsb);
        QFETCH(DeviceMatch, match);
        // Only the by-id name and USB text are filled; the third member is left empty on both
        // sides.
        QCOMPARE(MatchDevices({beforeById, beforeUsb, {}}, {nowById, nowUsb, {}}), match);
    }
};

QTEST_GUILESS_MAIN(DeviceIdentityTest)
#include "device_identity_test.moc"
