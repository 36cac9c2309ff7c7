#include "link/serial_permission.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace velmar;

class SerialPermissionTest : public QObject {
    Q_OBJECT
private slots:
    // Devices: "+" marks one this user may open, "-" one that is closed to them.
    void hintsOnlyWhenEveryDeviceIsClosed_data()
    {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<bool>("portsGiven");
        QTest::addColumn<bool>("hint");
        QTest::newRow("no devices") << QStringList{} << false << false;
        QTest::newRow("one closed") << QStringList{"-/dev/ttyS0"} << false << true;
        QTest::newRow("all closed") << QStringList{"-/dev/ttyUSB0", "-/dev/ttyS0", "-/dev/ttyS1"} << false << true;
        QTest::newRow("one of several open") << QStringList{"-/dev/ttyS0", "+/dev/ttyUSB0", "-/dev/ttyS1"} << false
                                             << false;
        QTest::newRow("all open") << QStringList{"+/dev/ttyUSB0"} << false << false;
        QTest::newRow("closed, but --port given") << QStringList{"-/dev/ttyS0"} << true << false;
    }
    void hintsOnlyWhenEveryDeviceIsClosed()
    {
        QFETCH(QStringList, devices);
        QFETCH(bool, portsGiven);
        QFETCH(bool, hint);
        PortCatalog catalog;
        QStringList open;
        std::vector<PortDevice> found;
        for (const QString& device : devices) {
            found.push_back({device.mid(1), {}});
            if (device.startsWith(QLatin1Char('+')))
                open << device.mid(1);
        }
        catalog.fillFrom(found);

        QStringList asked;
        const auto said = DialoutHint(catalog, portsGiven, [&](const QString& path) {
            asked << path;
            return open.contains(path);
        });
        QCOMPARE(said.has_value(), hint);
        if (hint) {
            // Every device was looked at before the user is told none will do.
            QCOMPARE(asked.size(), devices.size());
            QVERIFY(said->contains(QStringLiteral("'dialout'")));
            QVERIFY(said->contains(QStringLiteral("sudo usermod -aG dialout $USER")));
            QVERIFY(said->contains(QStringLiteral("log out and in again")));
            QVERIFY(said->endsWith(QLatin1Char('.')));
            QCOMPARE(said->count(QStringLiteral(". ")), 0); // one sentence
        }
    }

    void looksAtTheDeviceFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(MayOpenDevice(makeDevice(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner)));
        QVERIFY(!MayOpenDevice(dir.filePath(QStringLiteral("ttyUSB9"))));
    }

    void refusesADeviceThisUserMayNotWrite()
    {
        if (geteuid() == 0)
            QSKIP("root may write every file; this needs an ordinary user");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(!MayOpenDevice(makeDevice(dir, QFileDevice::ReadOwner)));
    }

private:
    static QString makeDevice(const QTemporaryDir& dir, QFileDevice::Permissions permissions)
    {
        QFile file(dir.filePath(QStringLiteral("ttyUSB0")));
        if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(permissions))
            qFatal("cannot make a stand-in device file");
        return file.fileName();
    }
};

QTEST_GUILESS_MAIN(SerialPermissionTest)
#include "serial_permission_test.moc"
