/*
 * Checks how the program explains a serial port it cannot open. DialoutHint walks a catalog of
 * devices with a callback that says whether each may be opened, and suggests the dialout group
 * only when every device was refused and no port was given. OpenFailureText turns an OpenFailure,
 * built by hand here, into one sentence for the user, with extra advice only for some problems.
 * DiagnoseOpenFailure builds that OpenFailure from a real path, a lock folder and the system's
 * error text. The lock and permission checks run against ordinary files made with chosen
 * permissions in temporary folders.
 */
#include "ports/serial_permission.h"

#include "hostile_text.h"

#include <QCoreApplication>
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
        // Each device string carries its answer in its first character; mid(1) strips that to the
        // path, and only "+" paths go into the list the callback consults.
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<bool>("portsGiven");
        QTest::addColumn<bool>("hint");
        // No devices means nothing was refused, so no hint; one device that opens anywhere in the
        // list is enough to stay silent.
        QTest::newRow("no devices") << QStringList{} << false << false;
        QTest::newRow("one closed") << QStringList{"-/dev/ttyS0"} << false << true;
        QTest::newRow("all closed") << QStringList{"-/dev/ttyUSB0", "-/dev/ttyS0", "-/dev/ttyS1"} << false << true;
        QTest::newRow("one of several open")
            << QStringList{"-/dev/ttyS0", "+/dev/ttyUSB0", "-/dev/ttyS1"} << false << false;
        QTest::newRow("all open") << QStringList{"+/dev/ttyUSB0"} << false << false;
        // A port given by the user suppresses the hint even when every device is closed.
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
        // fillFrom loads the devices into the catalog that DialoutHint walks.
        catalog.fillFrom(found);

        QStringList asked;
        // The callback records every path it is asked about, so the test can check the hint came
        // only after all were tried.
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
            // Two sentences would contain ". " between them, so a count of zero, with the final
            // period checked above, means one sentence.
            QCOMPARE(said->count(QStringLiteral(". ")), 0); // one sentence
        }
    }

    // The sentence for each reason a port cannot be opened: only a permission problem
    // sends the user to the dialout group.
    void saysWhyAPortCannotBeOpened_data()
    {
        using Problem = OpenFailure::Problem;
        // The sentence column holds the whole text, or only its start where advice follows; the
        // two flags say whether dialout or ModemManager advice must appear.
        QTest::addColumn<OpenFailure>("failure");
        QTest::addColumn<QString>("sentence"); // the whole sentence, or how it starts
        QTest::addColumn<bool>("dialout");
        QTest::addColumn<bool>("modemManager");
        const QString usb = QStringLiteral("/dev/ttyUSB0");
        // The holder carries the process id, the name the running process reports and the name the
        // lock file gives; when these agree only the process name is shown.
        QTest::newRow("locked") << OpenFailure{.problem = Problem::Locked,
                                               .device = usb,
                                               .holder = {20885, QStringLiteral("velmarconfig"),
                                                          QStringLiteral("velmarconfig")}}
                                << "Port 1 (/dev/ttyUSB0) is in use by \"velmarconfig\" (process 20885)." << false
                                << false;
        // A lock naming the program by a path ending in the process name counts as agreeing, so no
        // extra clause is added.
        QTest::newRow("lock names a path to the program")
            << OpenFailure{.problem = Problem::Locked,
                           .device = usb,
                           .holder = {20885, QStringLiteral("minicom"), QStringLiteral("/usr/bin/minicom")}}
            << "Port 1 (/dev/ttyUSB0) is in use by \"minicom\" (process 20885)." << false << false;
        // When the names differ, a clause adds the lock's name in quotes after the process name.
        QTest::newRow("lock names another program")
            << OpenFailure{.problem = Problem::Locked,
                           .device = usb,
                           .holder = {31920, QStringLiteral("sleep"), QStringLiteral("velmarconfig")}}
            << "Port 1 (/dev/ttyUSB0) is in use by \"sleep\" (process 31920), though its lock file names "
               "\"velmarconfig\"."
            << false << false;
        // The lock's name is quoted the same way as kHostileQuoted, so whatever the lock holds
        // reaches the message only in quoted form.
        QTest::newRow("lock names hostile text")
            << OpenFailure{.problem = Problem::Locked,
                           .device = usb,
                           .holder = {31920, QStringLiteral("sleep"), kHostile}}
            << "Port 1 (/dev/ttyUSB0) is in use by \"sleep\" (process 31920), though its lock file names " +
                   kHostileQuoted + "."
            << false << false;
        // With no readable process name the holder is "another program", and the lock's name is
        // left out.
        QTest::newRow("process name unreadable")
            << OpenFailure{.problem = Problem::Locked,
                           .device = usb,
                           .holder = {31920, {}, QStringLiteral("velmarconfig")}}
            << "Port 1 (/dev/ttyUSB0) is in use by another program (process 31920)." << false << false;
        // A lock naming no running program sends the user to remove the file, quoting its full
        // path.
        QTest::newRow("foreign lock")
            << OpenFailure{.problem = Problem::ForeignLock,
                           .device = usb,
                           .lockFile = QStringLiteral("/run/lock/LCK..ttyUSB0")}
            << "Port 1 (/dev/ttyUSB0) is locked by the file \"/run/lock/LCK..ttyUSB0\", which names no program "
               "running on this computer; if no program uses the port, remove that file."
            << false << false;
        // A permission problem outside the dialout group names owner and group and gives no group
        // advice.
        QTest::newRow("no permission, pseudo-terminal of root")
            << OpenFailure{.problem = Problem::NoPermission,
                           .device = QStringLiteral("/dev/pts/4"),
                           .group = QStringLiteral("tty"),
                           .owner = QStringLiteral("root")}
            << "No permission to use port 1 (/dev/pts/4): it belongs to \"root\" (group \"tty\"), and this user "
               "may not read and write it."
            << false << false;
        // A device in the dialout group gets the advice to join it; the row checks only the start
        // of that text.
        QTest::newRow("no permission, dialout device")
            << OpenFailure{.problem = Problem::NoPermission,
                           .device = usb,
                           .group = QStringLiteral("dialout"),
                           .owner = QStringLiteral("root")}
            << "No permission to use port 1 (/dev/ttyUSB0): your user must be in the group" << true << false;
        QTest::newRow("busy") << OpenFailure{.problem = Problem::Busy, .device = usb}
                              << "Port 1 (/dev/ttyUSB0) is in use by another program." << false << false;
        // Only the ACM device gets a second sentence naming ModemManager, which is why the
        // expected start ends in ". "; the USB device in the row above gets none.
        QTest::newRow("busy ACM") << OpenFailure{.problem = Problem::Busy, .device = QStringLiteral("/dev/ttyACM0")}
                                  << "Port 1 (/dev/ttyACM0) is in use by another program. " << false << true;
        // With no owner or group known, a permission problem still gets the dialout advice.
        QTest::newRow("no permission") << OpenFailure{.problem = Problem::NoPermission, .device = usb}
                                       << "No permission to use port 1 (/dev/ttyUSB0): your user must be in the group"
                                       << true << false;
        QTest::newRow("missing") << OpenFailure{.problem = Problem::Missing, .device = usb}
                                 << "Port 1 (/dev/ttyUSB0) does not exist (is the adapter plugged in?)." << false
                                 << false;
        // Any other problem repeats the system's own error text after a colon.
        QTest::newRow("other") << OpenFailure{.problem = Problem::Other,
                                              .device = usb,
                                              .systemText = QStringLiteral("Input/output error")}
                               << "Port 1 (/dev/ttyUSB0) cannot be opened: Input/output error." << false << false;
    }
    void saysWhyAPortCannotBeOpened()
    {
        QFETCH(OpenFailure, failure);
        QFETCH(QString, sentence);
        QFETCH(bool, dialout);
        QFETCH(bool, modemManager);
        const QString text = OpenFailureText(1, failure);
        // The full text is printed if the start does not match, which shows the difference at
        // once.
        QVERIFY2(text.startsWith(sentence), qPrintable(text));
        QVERIFY(text.endsWith(QLatin1Char('.')));
        QCOMPARE(text.contains(QStringLiteral("dialout")), dialout);
        QCOMPARE(text.contains(QStringLiteral("ModemManager")), modemManager);
        // Without advice the sentence must be the whole text, not just its start.
        if (!dialout && !modemManager)
            QCOMPARE(text, sentence);
    }

    // What is found on the machine: a lock in the given lock folder names the holder,
    // a device that opens is no permission problem.
    void findsOutWhyFromTheDevice()
    {
        using Problem = OpenFailure::Problem;
        QTemporaryDir dir, locks;
        QVERIFY(dir.isValid() && locks.isValid());
        const QString device = makeDevice(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QString said = QStringLiteral("Permission error while locking the device");

        // A path that does not exist is Missing, whatever error text came with it.
        const OpenFailure missing = DiagnoseOpenFailure(dir.filePath(QStringLiteral("ttyUSB7")), said, {locks.path()});
        QCOMPARE(missing.problem, Problem::Missing);

        // A device that exists, opens and has no lock cannot be explained, so it is Other and
        // keeps the system's text word for word.
        const OpenFailure unexplained = DiagnoseOpenFailure(device, said, {locks.path()});
        QCOMPARE(unexplained.problem, Problem::Other);
        QCOMPARE(unexplained.systemText, said);

        // This test's own process holds it, by the name the lock gives.
        QFile lock(locks.filePath(QStringLiteral("LCK..") + LockFileNames(device).first()));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // This lock is in text form: the process id, a newline, then the program's name.
        lock.write(QByteArray::number(QCoreApplication::applicationPid()) + "\nvelmarconfig\n");
        lock.close();
        const OpenFailure locked = DiagnoseOpenFailure(device, said, {locks.path()});
        QCOMPARE(locked.problem, Problem::Locked);
        QCOMPARE(locked.holder.pid, QCoreApplication::applicationPid());
        // Named by the process itself; the lock's word for it is kept beside.
        QCOMPARE(locked.holder.program, QCoreApplication::applicationName().left(15));
        QCOMPARE(locked.holder.lockNames, QStringLiteral("velmarconfig"));
        QCOMPARE(locked.device, device);

        // A lock that names no process of this machine keeps a device closed that opens.
        QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Text with no process id in it names no process, which gives ForeignLock with the lock's
        // full path.
        lock.write("locked by someone\n");
        lock.close();
        const OpenFailure foreign = DiagnoseOpenFailure(device, said, {locks.path()});
        QCOMPARE(foreign.problem, Problem::ForeignLock);
        QCOMPARE(foreign.lockFile, lock.fileName());

        // Root may open a file without read and write rights, so this step runs only for an
        // ordinary user; the lock is removed first so it is not what gets found.
        if (geteuid() != 0) {
            QVERIFY(QFile::remove(lock.fileName()));
            // Owner read only means the device cannot be opened for reading and writing, which
            // must be diagnosed as NoPermission.
            QVERIFY(QFile::setPermissions(device, QFileDevice::ReadOwner));
            QCOMPARE(DiagnoseOpenFailure(device, said, {locks.path()}).problem, Problem::NoPermission);
        }
    }

    void looksAtTheDeviceFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A readable, writable file may be opened; a path that does not exist may not.
        QVERIFY(MayOpenDevice(makeDevice(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner)));
        QVERIFY(!MayOpenDevice(dir.filePath(QStringLiteral("ttyUSB9"))));
    }

    void refusesADeviceThisUserMayNotWrite()
    {
        if (geteuid() == 0)
            QSKIP("root may write every file; this needs an ordinary user");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A file the user may read but not write counts as one that cannot be opened.
        QVERIFY(!MayOpenDevice(makeDevice(dir, QFileDevice::ReadOwner)));
    }

private:
    // Opening the file for writing creates it, and the permissions are set only after that; if
    // either step fails, qFatal ends the whole run, since every later check would test nothing.
    // The file is closed when it goes out of scope, and only its path is returned.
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
