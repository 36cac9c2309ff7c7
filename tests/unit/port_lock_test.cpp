// Lock files of serial devices in the formats programs write them, who holds a device,
// and the locks a crashed program left behind, in a lock folder of the test's own.
#include "ports/port_lock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

using namespace velmar;

namespace {

QByteArray binaryPid(qint32 pid)
{
    QByteArray bytes(sizeof pid, '\0');
    std::memcpy(bytes.data(), &pid, sizeof pid);
    return bytes;
}

// A process that runs for the length of a test, and the id of one that has ended.
struct Processes {
    QProcess running;
    qint64 ended = 0;

    Processes()
    {
        running.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        running.waitForStarted();
        QProcess done;
        done.start(QStringLiteral("true"), QStringList{});
        done.waitForStarted();
        ended = done.processId(); // known only until it is reaped
        done.waitForFinished();
    }
    ~Processes()
    {
        running.kill();
        running.waitForFinished();
    }
};

} // namespace

class PortLockTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        processes_ = std::make_unique<Processes>();
        QVERIFY(processes_->running.processId() > 0);
        QVERIFY(processes_->ended > 0);
    }
    void cleanupTestCase() { processes_.reset(); }

    void readsTheFormatsInUse_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("pid"); // 0: not a lock file that can be read
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("host");
        QTest::newRow("serial port library")
            << QByteArray("20885\nvelmarconfig\nbench-pc\n3d12c7\n") << qint64(20885) << "velmarconfig"
            << "bench-pc";
        QTest::newRow("padded id") << QByteArray("     20885\n") << qint64(20885) << ""
                                   << "";
        QTest::newRow("id, program, user") << QByteArray("     20885 minicom anna\n") << qint64(20885) << "minicom"
                                           << "";
        QTest::newRow("binary int") << binaryPid(20885) << qint64(20885) << ""
                                    << "";
        QTest::newRow("four digits as text") << QByteArray("123\n") << qint64(123) << ""
                                             << "";
        QTest::newRow("empty") << QByteArray() << qint64(0) << ""
                               << "";
        QTest::newRow("words") << QByteArray("locked\n") << qint64(0) << ""
                               << "";
        QTest::newRow("id zero") << QByteArray("0\n") << qint64(0) << ""
                                 << "";
        QTest::newRow("negative binary") << binaryPid(-5) << qint64(0) << ""
                                         << "";
    }
    void readsTheFormatsInUse()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, pid);
        QFETCH(QString, program);
        QFETCH(QString, host);
        const auto lock = ParseLockFile(content);
        QCOMPARE(lock.has_value(), pid != 0);
        if (!lock)
            return;
        QCOMPARE(lock->pid, pid);
        QCOMPARE(lock->program, program);
        QCOMPARE(lock->host, host);
    }

    void namesTheLocksOfADevice()
    {
        QCOMPARE(LockFileNames(QStringLiteral("/dev/ttyUSB0")), QStringList{QStringLiteral("ttyUSB0")});
        QCOMPARE(LockFileNames(QStringLiteral("/dev/velmar-no-such/by-id")),
                 QStringList{QStringLiteral("velmar-no-such_by-id")});
        // A link outside /dev: the name of the link's path, and of the node it leads to.
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("velmar"));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), link));
        QString linkName = link;
        linkName.replace(QLatin1Char('/'), QLatin1Char('_'));
        QCOMPARE(LockFileNames(link), (QStringList{linkName, QStringLiteral("null")}));
    }

    // Each lock is written under one of the device's names in a folder of two.
    void findsTheLiveHolder_data()
    {
        QTest::addColumn<QString>("content"); // $RUNNING and $ENDED stand for the process ids
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("program");
        QTest::newRow("named in the file") << "$RUNNING\nvelmarconfig\n$HOST\n" << true << "velmarconfig";
        QTest::newRow("not named: from /proc") << "      $RUNNING\n" << true << "sleep";
        QTest::newRow("ended process") << "$ENDED\nvelmarconfig\n$HOST\n" << false << "";
        QTest::newRow("another machine") << "$RUNNING\nvelmarconfig\nother-machine-x\n" << false << "";
        QTest::newRow("unreadable") << "locked by someone" << false << "";
    }
    void findsTheLiveHolder()
    {
        QFETCH(QString, content);
        QFETCH(bool, held);
        QFETCH(QString, program);
        const Processes& processes = *processes_;
        QTemporaryDir empty, folder;
        const QString device = QStringLiteral("/dev/ttyUSB9");
        content.replace(QStringLiteral("$RUNNING"), QString::number(processes.running.processId()))
            .replace(QStringLiteral("$ENDED"), QString::number(processes.ended))
            .replace(QStringLiteral("$HOST"), QSysInfo::machineHostName());
        QFile lock(folder.filePath(QStringLiteral("LCK..ttyUSB9")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(content.toLocal8Bit());
        lock.close();

        const auto holder = LockHolderOf(device, {empty.path(), folder.path()});
        QCOMPARE(holder.has_value(), held);
        if (holder) {
            QCOMPARE(holder->pid, processes.running.processId());
            QCOMPARE(holder->program, program);
        }
        QVERIFY(!LockHolderOf(QStringLiteral("/dev/ttyUSB8"), {folder.path()}));
    }

    void clearsOnlyTheLocksOfEndedProcesses_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("removed");
        const Processes& processes = *processes_;
        const auto ended = static_cast<qint32>(processes.ended);
        const auto running = static_cast<qint32>(processes.running.processId());
        const QByteArray host = QSysInfo::machineHostName().toLocal8Bit();
        QTest::newRow("ended, binary") << binaryPid(ended) << true;
        QTest::newRow("ended, padded text") << QByteArray::number(ended).rightJustified(10) + '\n' << true;
        QTest::newRow("ended, this machine") << QByteArray::number(ended) + "\nx\n" + host + '\n' << true;
        QTest::newRow("ended, another machine") << QByteArray::number(ended) + "\nx\nother-machine-x\n" << false;
        QTest::newRow("running") << binaryPid(running) << false;
        QTest::newRow("unreadable") << QByteArray("locked by someone") << false;
    }
    void clearsOnlyTheLocksOfEndedProcesses()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, removed);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("LCK..ttyACM4"));
        QFile lock(path);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(content);
        lock.close();
        RemoveStaleLocks(QStringLiteral("/dev/ttyACM4"), {folder.path()});
        QCOMPARE(!QFile::exists(path), removed);
    }

private:
    std::unique_ptr<Processes> processes_;
};

QTEST_GUILESS_MAIN(PortLockTest)
#include "port_lock_test.moc"
