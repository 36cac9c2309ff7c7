// Lock files of serial devices in the formats programs write them, who holds a device,
// and the locks a crashed program left behind, in a lock folder of the test's own.
#include "ports/port_lock.h"
#include "ports/serial_permission.h"

#include "hostile_text.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

#include <sys/prctl.h>

using namespace velmar;

namespace {

// Lays the id out as its raw bytes in host order with no newline, the binary form of a lock file,
// as opposed to the text forms.
QByteArray binaryPid(qint32 pid)
{
    QByteArray bytes(sizeof pid, '\0');
    std::memcpy(bytes.data(), &pid, sizeof pid);
    return bytes;
}

// A name a process may give itself, as long as the kernel keeps one.
const QString kHostileCommand = kHostile.left(15);

// A process that runs for the length of a test, and the id of one that has ended.
struct Processes {
    // A sleep of 60 seconds, so its pid names a live process for every row that needs a running
    // holder.
    QProcess running;
    // The pid of a true process that is waited for in the constructor, used where a row needs the
    // id of a process that has ended.
    qint64 ended = 0;

    // The constructor starts the live process first, then runs the short one to its end. Both
    // happen once, before any row reads the ids.
    Processes()
    {
        running.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        running.waitForStarted();
        QProcess done;
        done.start(QStringLiteral("true"), QStringList{});
        done.waitForStarted();
        ended = done.processId(); // known only until it is reaped
        // Waiting reaps the child, so from here on ended no longer names one of this test's
        // processes.
        done.waitForFinished();
    }
    // Kills the sleep and waits, so it does not outlive the test run.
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
        // A single Processes serves the whole run, so every row and data function sees the same
        // two ids.
        processes_ = std::make_unique<Processes>();
        // Both ids must be real before any row writes them into a lock file.
        QVERIFY(processes_->running.processId() > 0);
        QVERIFY(processes_->ended > 0);
    }
    // Resetting runs the destructor, which stops the sleep process.
    void cleanupTestCase() { processes_.reset(); }

    // The rows cover text locks with leading spaces, extra lines or words after the pid, and a raw
    // binary int. In this table a pid of 0 means ParseLockFile must return nothing.
    void readsTheFormatsInUse_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("pid"); // 0: not a lock file that can be read
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("host");
        // Pid, program and host are read from the first three lines, and the fourth line is not
        // among the fields checked.
        QTest::newRow("serial port library")
            << QByteArray("20885\nvelmarconfig\nbench-pc\n3d12c7\n") << qint64(20885) << "velmarconfig"
            << "bench-pc";
        QTest::newRow("padded id") << QByteArray("     20885\n") << qint64(20885) << ""
                                   << "";
        // In the one-line form the word after the pid is the program, and the third word is not
        // taken as a host.
        QTest::newRow("id, program, user") << QByteArray("     20885 minicom anna\n") << qint64(20885) << "minicom"
                                           << "";
        // Four raw bytes are read as a binary pid, which carries no program or host.
        QTest::newRow("binary int") << binaryPid(20885) << qint64(20885) << ""
                                    << "";
        // The text 123 plus a newline is four bytes, the same size as a binary int, yet it must
        // still be read as text.
        QTest::newRow("four digits as text") << QByteArray("123\n") << qint64(123) << ""
                                             << "";
        QTest::newRow("empty") << QByteArray() << qint64(0) << ""
                               << "";
        QTest::newRow("words") << QByteArray("locked\n") << qint64(0) << ""
                               << "";
        // An id of 0 and a negative binary id name no process, so both are refused.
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
        // A node directly under /dev gives its last part. A deeper path that does not exist joins
        // its parts below /dev with '_'.
        QCOMPARE(LockFileNames(QStringLiteral("/dev/ttyUSB0")), QStringList{QStringLiteral("ttyUSB0")});
        QCOMPARE(LockFileNames(QStringLiteral("/dev/velmar-no-such/by-id")),
                 QStringList{QStringLiteral("velmar-no-such_by-id")});
        // A link outside /dev: the name of the link's path, and of the node it leads to.
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("velmar"));
        // The link leads to /dev/null, so its resolved node has a name under /dev.
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), link));
        QString linkName = link;
        linkName.replace(QLatin1Char('/'), QLatin1Char('_'));
        // Outside /dev the whole link path, with '/' turned into '_', comes first, then the name
        // of the node it resolves to, here null.
        QCOMPARE(LockFileNames(link), (QStringList{linkName, QStringLiteral("null")}));
    }

    // Each lock is written under one of the device's names in a folder of two. The holder
    // is named by its process; the lock's own word for it is only reported beside.
    void findsTheLiveHolder_data()
    {
        QTest::addColumn<QString>("content"); // $RUNNING, $ENDED and $SELF stand for process ids
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("lockNames");
        QTest::addColumn<QString>("said"); // $PID: the holder's id
        // Every held row's expected message starts like this, then adds either a period or a note
        // on the name the lock gives.
        const QString sleepSaid = QStringLiteral("Port 1 (/dev/ttyUSB9) is in use by \"sleep\" (process $PID)");
        QTest::newRow("named rightly") << "$RUNNING\nsleep\n$HOST\n"
                                       << true << "sleep"
                                       << "sleep" << sleepSaid + ".";
        // A lock that names the program by its path matches the process by file name, so no note
        // is added.
        QTest::newRow("named by its path") << "$RUNNING\n/usr/bin/sleep\n$HOST\n"
                                           << true << "sleep"
                                           << "/usr/bin/sleep" << sleepSaid + ".";
        // The process's own name is reported. The lock's differing name appears only in the
        // trailing note.
        QTest::newRow("another program named")
            << "$RUNNING\nvelmarconfig\n$HOST\n"
            << true << "sleep"
            << "velmarconfig" << sleepSaid + ", though its lock file names \"velmarconfig\".";
        // A padded id on its own gives an empty lock name and no note.
        QTest::newRow("not named") << "      $RUNNING\n"
                                   << true << "sleep"
                                   << "" << sleepSaid + ".";
        QTest::newRow("hostile name in the lock")
            << "$RUNNING " + kHostile << true << "sleep" << kHostile.left(kHostile.indexOf(QLatin1Char('\r')))
            << sleepSaid + ", though its lock file names \"hfi\\e[31mRED\\e[0m\\a\".";
        // $SELF makes this test's own process the holder, so its name can be changed for the
        // duration of the lookup.
        QTest::newRow("hostile process name")
            << "$SELF\nvelmarconfig\n$HOST\n"
            << true << kHostileCommand << "velmarconfig"
            << "Port 1 (/dev/ttyUSB9) is in use by \"hfi\\e[31mRED\\e[0m\" (process $PID), though its lock file "
               "names \"velmarconfig\".";
        // A lock whose process has ended, one written on another machine, and one that cannot be
        // parsed all give no holder.
        QTest::newRow("ended process") << "$ENDED\nvelmarconfig\n$HOST\n"
                                       << false << ""
                                       << ""
                                       << "";
        QTest::newRow("another machine") << "$RUNNING\nvelmarconfig\nother-machine-x\n"
                                         << false << ""
                                         << ""
                                         << "";
        QTest::newRow("unreadable") << "locked by someone" << false << ""
                                    << ""
                                    << "";
    }
    void findsTheLiveHolder()
    {
        QFETCH(QString, content);
        QFETCH(bool, held);
        QFETCH(QString, program);
        QFETCH(QString, lockNames);
        QFETCH(QString, said);
        const Processes& processes = *processes_;
        const bool self = content.startsWith(QLatin1String("$SELF"));
        // The expected holder is this test's own process for $SELF rows and the sleep process
        // otherwise.
        const qint64 holderId = self ? QCoreApplication::applicationPid() : processes.running.processId();
        // The first folder stays empty, so LockHolderOf must keep looking after a folder with no
        // lock.
        QTemporaryDir empty, folder;
        const QString device = QStringLiteral("/dev/ttyUSB9");
        // The placeholders become real ids and this machine's host name before writing, so the
        // $HOST rows pass the host comparison.
        content.replace(QStringLiteral("$RUNNING"), QString::number(processes.running.processId()))
            .replace(QStringLiteral("$SELF"), QString::number(QCoreApplication::applicationPid()))
            .replace(QStringLiteral("$ENDED"), QString::number(processes.ended))
            .replace(QStringLiteral("$HOST"), QSysInfo::machineHostName());
        // The lock file is named LCK.. followed by the device's lock name, ttyUSB9.
        QFile lock(folder.filePath(QStringLiteral("LCK..ttyUSB9")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(content.toLocal8Bit());
        lock.close();

        // This test's own process goes by a hostile name while it is asked.
        char ownName[16] = {};
        // PR_GET_NAME writes up to 16 bytes, so the zeroed buffer of 16 holds the current name for
        // restoring after the lookup.
        QCOMPARE(prctl(PR_GET_NAME, ownName), 0);
        if (self)
            QCOMPARE(prctl(PR_SET_NAME, kHostileCommand.toLatin1().constData()), 0);
        const auto holder = LockHolderOf(device, {empty.path(), folder.path()});
        // The name is restored before any QCOMPARE can return early, so a failing row does not
        // leave the process renamed for later rows.
        prctl(PR_SET_NAME, ownName);

        QCOMPARE(holder.has_value(), held);
        if (holder) {
            QCOMPARE(holder->pid, holderId);
            QCOMPARE(holder->program, program);
            QCOMPARE(holder->lockNames, lockNames);
            // The same holder also drives the failure text for port 1. $PID in the expected text
            // is replaced by the holder's id before comparing.
            QCOMPARE(OpenFailureText(1, {.problem = OpenFailure::Problem::Locked, .device = device, .holder = *holder}),
                     QString(said).replace(QStringLiteral("$PID"), QString::number(holderId)));
        }
        // A device with no lock file in the folder has no holder, even though another lock sits
        // beside it.
        QVERIFY(!LockHolderOf(QStringLiteral("/dev/ttyUSB8"), {folder.path()}));
    }

    // A lock that this machine's programs cannot have written is told, not taken for one.
    void findsALockOfNoProgramHere_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("foreign");
        // This test's own pid serves as a live local holder without needing the sleep process.
        const QByteArray running = QByteArray::number(QCoreApplication::applicationPid());
        // A lock from another machine, one that cannot be parsed and an empty file are each
        // reported as foreign.
        QTest::newRow("another machine's") << QByteArray(running + "\nminicom\nother-machine-x\n") << true;
        QTest::newRow("another format") << QByteArray("locked by someone") << true;
        QTest::newRow("empty") << QByteArray() << true;
        // A parsed local lock with a live pid is not foreign, so the empty string is expected.
        QTest::newRow("this machine's, live") << QByteArray(running + "\n") << false;
    }
    void findsALockOfNoProgramHere()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, foreign);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("LCK..ttyACM4"));
        QFile lock(path);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(content);
        lock.close();
        // ForeignLockOf returns the path of the foreign lock file, or an empty string when there
        // is none.
        QCOMPARE(ForeignLockOf(QStringLiteral("/dev/ttyACM4"), {folder.path()}), foreign ? path : QString());
        // A device with no lock of its own reports nothing, even in a folder that holds another
        // device's lock.
        QCOMPARE(ForeignLockOf(QStringLiteral("/dev/ttyACM5"), {folder.path()}), QString());
    }

    void clearsOnlyTheLocksOfEndedProcesses_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("removed");
        // processes_ is already set here, because data functions run after initTestCase. The ids
        // are narrowed to 32 bits to match binaryPid.
        const Processes& processes = *processes_;
        const auto ended = static_cast<qint32>(processes.ended);
        const auto running = static_cast<qint32>(processes.running.processId());
        const QByteArray host = QSysInfo::machineHostName().toLocal8Bit();
        QTest::newRow("ended, binary") << binaryPid(ended) << true;
        // The padded text form: the pid right-justified in ten columns, then a newline.
        QTest::newRow("ended, padded text") << QByteArray::number(ended).rightJustified(10) + '\n' << true;
        QTest::newRow("ended, this machine") << QByteArray::number(ended) + "\nx\n" + host + '\n' << true;
        // Only locks of this machine are removed. A lock naming another host stays, even though
        // its pid has ended here.
        QTest::newRow("ended, another machine") << QByteArray::number(ended) + "\nx\nother-machine-x\n" << false;
        QTest::newRow("running") << binaryPid(running) << false;
        // A live holder's lock and a lock that cannot be parsed both stay.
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
        // The result is judged only by whether the file still exists afterwards.
        RemoveStaleLocks(QStringLiteral("/dev/ttyACM4"), {folder.path()});
        QCOMPARE(!QFile::exists(path), removed);
    }

private:
    // Created in initTestCase and released in cleanupTestCase. It is read both by test slots and
    // by a data function.
    std::unique_ptr<Processes> processes_;
};

QTEST_GUILESS_MAIN(PortLockTest)
#include "port_lock_test.moc"
