// The serial port on a real pseudo-terminal: it asks the driver for low latency when
// it opens, takes no for an answer, and clears a lock a crashed program left behind.
#include "pseudo_terminal.h"

#include "ports/port_catalog.h"
#include "ports/port_lock.h"
#include "ports/qt_serial_port.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace velmar;

// Registers the enum with Qt's meta-type system, which QTest::addColumn and QFETCH need to carry
// LowLatency values in the data rows.
Q_DECLARE_METATYPE(velmar::LowLatency)

class QtSerialPortTest : public QObject {
    Q_OBJECT
private slots:
    // Both answers of the low-latency request are covered: a granted request must end in On, a
    // refused one in NotOffered, and in both rows the port must still open and pass data.
    void asksForLowLatencyAndOpensEitherWay_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::addColumn<LowLatency>("state");
        QTest::newRow("granted") << true << LowLatency::On;
        QTest::newRow("refused") << false << LowLatency::NotOffered;
    }
    void asksForLowLatencyAndOpensEitherWay()
    {
        QFETCH(bool, granted);
        QFETCH(LowLatency, state);
        PseudoTerminal pty;
        QVERIFY(!pty.device().isEmpty());
        QTemporaryDir locks;
        PortCatalog catalog;
        catalog.map(1, {pty.device(), {}});
        QList<int> asked;
        // The callback records each descriptor it is handed and answers with the row's value, so
        // the test sees how often the port asks and about what; the last argument makes the port
        // keep its lock files in the temporary folder.
        QtSerialPort port(catalog,
                          [&](int descriptor) {
                              asked << descriptor;
                              return granted;
                          },
                          {locks.path()});
        // The state belongs to one open session: NotAsked before open, and close must put it back
        // there.
        QCOMPARE(port.lowLatency(), LowLatency::NotAsked);

        QVERIFY(port.open(1));
        // Exactly one request per open; asking twice or not at all fails here.
        QCOMPARE(asked.size(), 1);
        QVERIFY(isatty(asked.front())); // the open device itself was asked
        QCOMPARE(port.lowLatency(), state);
        // A byte sent from the other side must arrive whatever the answer was, showing a refusal
        // does not stop the port from working.
        QVERIFY(pty.send('\x5a'));
        QVERIFY(port.waitForBytes(2000));
        QCOMPARE(port.readByte(), std::uint8_t{0x5a});
        port.close();
        QCOMPARE(port.lowLatency(), LowLatency::NotAsked);
    }

    // The driver of a pseudo-terminal has no such setting: the real request says no.
    void aPseudoTerminalDoesNotOfferIt()
    {
        PseudoTerminal pty;
        // O_NOCTTY keeps the opened side from becoming the test's controlling terminal; its
        // descriptor goes straight to the real RequestLowLatency, which must answer false.
        const int slave = ::open(QFile::encodeName(pty.device()).constData(), O_RDWR | O_NOCTTY);
        QVERIFY(slave >= 0);
        QVERIFY(!RequestLowLatency(slave));
        ::close(slave);

        QTemporaryDir locks;
        PortCatalog catalog;
        catalog.map(1, {pty.device(), {}});
        QtSerialPort port(catalog, RequestLowLatency, {locks.path()});
        QVERIFY(port.open(1));
        QCOMPARE(port.lowLatency(), LowLatency::NotOffered);
    }

    void aLockOfAnEndedProcessIsClearedOnOpen()
    {
        PseudoTerminal pty;
        QTemporaryDir locks;
        // The process exits at once, so its id, kept before it ends, names a process that has
        // ended when the lock is written.
        QProcess ended;
        ended.start(QStringLiteral("true"), QStringList{});
        QVERIFY(ended.waitForStarted());
        const auto pid = static_cast<qint32>(ended.processId());
        QVERIFY(ended.waitForFinished());
        // The lock is named "LCK.." followed by the first name LockFileNames gives for the device,
        // inside the temporary lock folder the port is told to use.
        QFile lock(locks.filePath(QStringLiteral("LCK..") + LockFileNames(pty.device()).first()));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The id is written as raw binary of four bytes in host byte order, not as text.
        lock.write(reinterpret_cast<const char*>(&pid), sizeof pid);
        lock.close();

        PortCatalog catalog;
        catalog.map(1, {pty.device(), {}});
        QtSerialPort port(catalog, RequestLowLatency, {locks.path()});
        QString reason;
        // If open fails, the reason the port gives is printed with the failure.
        QVERIFY2(port.open(1, &reason), qPrintable(reason));
        // Open must have removed the lock, not just ignored it.
        QVERIFY(!lock.exists());
    }
};

QTEST_GUILESS_MAIN(QtSerialPortTest)
#include "qt_serial_port_test.moc"
