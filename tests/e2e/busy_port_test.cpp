// A port that another program holds, on pseudo-terminals: the real command line and
// the real window say who has it, and a lock left by a program that died does not
// keep the port closed. The test runs itself as the other program ("--hold DEVICE").
#include "dialog_answerer.h"
#include "library_lock_path.h"
#include "pseudo_terminal.h"

#include "app/desktop_tool.h"
#include "link/link.h"
#include "ports/port_lock.h"
#include "ports/serial_port.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QSysInfo>
#include <QTest>

#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

using namespace velmar;

namespace {

// This test program, holding the device with the serial port library, as another
// copy of the tool would.
class Holder {
public:
    explicit Holder(const QString& device) : device_(device)
    {
        process_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), device});
        process_.waitForReadyRead(10000);
        held_ = process_.readLine().trimmed() == "held";
    }
    ~Holder()
    {
        end();
        RemoveStaleLocks(device_, DefaultLockFolders()); // the lock it left in the machine's lock folder
    }
    bool held() const { return held_; }
    qint64 pid() const { return process_.processId(); }
    // Killed, so its lock stays behind.
    void end()
    {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QString device_;
    QProcess process_;
    bool held_ = false;
};

struct Run {
    int exitCode;
    QString err;
};

// The command line's backup on port 1; as an ordinary user when `ordinary` is set and
// this test runs as root, who may open every device.
Run backupOn(const QString& device, bool ordinary = false)
{
    QStringList arguments{QStringLiteral("--port"), QStringLiteral("1=") + device, QStringLiteral("--backup"),
                          QDir::temp().filePath(QStringLiteral("velmar-busy-port-never-written.json"))};
    QString program = QStringLiteral(VELMAR_TOOL_BINARY);
    if (ordinary && geteuid() == 0) {
        arguments.prepend(program);
        arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                QStringLiteral("--clear-groups")} +
                    arguments;
        program = QStringLiteral("setpriv");
    }
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished(20000);
    return {tool.exitCode(), QString::fromLocal8Bit(tool.readAllStandardError())};
}

// What the tool says of port 1 on `device` while the holder `pid` has it: the name the
// process goes by, as far as the kernel keeps it.
QString heldSentence(const QString& device, qint64 pid)
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15);
    return QStringLiteral("Port 1 (%1) is in use by \"%2\" (process %3).").arg(device, program).arg(pid);
}

} // namespace

class BusyPortTest : public QObject {
    Q_OBJECT
private slots:
    void theCommandLineNamesTheProgramThatHoldsThePort()
    {
        PseudoTerminal pty;
        Holder holder(pty.device());
        QVERIFY(holder.held());
        const Run run = backupOn(pty.device());
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(heldSentence(pty.device(), holder.pid())), qPrintable(run.err));
        QVERIFY(!run.err.contains(QStringLiteral("dialout")));
    }

    void theWindowNamesItInTheListAndInTheBox()
    {
        PseudoTerminal pty;
        auto holder = std::make_unique<Holder>(pty.device());
        QVERIFY(holder->held());
        const QString sentence = heldSentence(pty.device(), holder->pid());
        QStringList warnings;
        DesktopTool tool({QStringLiteral("1=") + pty.device()}, warnings, DesktopTool::Devices::MappedOnly);
        DialogAnswerer dialogs;
        auto* ports = tool.window().findChild<QComboBox*>(QStringLiteral("cboPort"));
        QCOMPARE(ports->findText(QStringLiteral(" 1")), -1);
        QVERIFY2(ports->toolTip().contains(sentence), qPrintable(ports->toolTip()));

        // The holder dies and leaves its lock: the port is listed and opens.
        holder->end();
        tool.window().findChild<QAbstractButton*>(QStringLiteral("cmdRefresh"))->click();
        QVERIFY(ports->findText(QStringLiteral(" 1")) >= 0);
        QVERIFY(!ports->toolTip().contains(QStringLiteral("in use")));

        // Taken again between the scan and the user's choice.
        holder = std::make_unique<Holder>(pty.device());
        QVERIFY(holder->held());
        const int entry = ports->findText(QStringLiteral(" 1"));
        ports->setCurrentIndex(entry);
        emit ports->activated(entry);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Fout bij openen COM poort")});
        QCOMPARE(dialogs.informativeTexts(), QStringList{heldSentence(pty.device(), holder->pid())});
        QVERIFY(!tool.window().link().port().isOpen());
    }

    // Locks a program left when it died, in the lock folder the serial port library uses.
    void aLockOfAProgramThatDiedDoesNotKeepThePortClosed_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("serial port library") << "library";
        QTest::newRow("binary id") << "binary";
        QTest::newRow("padded text") << "text";
    }
    void aLockOfAProgramThatDiedDoesNotKeepThePortClosed()
    {
        QFETCH(QString, format);
        PseudoTerminal pty;
        const QString path = LibraryLockPath(pty.device());
        if (path.isEmpty())
            QSKIP("no lock folder may be written here");
        QProcess died;
        died.start(QStringLiteral("true"), QStringList{});
        QVERIFY(died.waitForStarted());
        const auto pid = static_cast<qint32>(died.processId());
        QVERIFY(died.waitForFinished());
        QByteArray content;
        if (format == QLatin1String("library"))
            content = QByteArray::number(pid) + "\nvelmarconfig\n" + QSysInfo::machineHostName().toLocal8Bit() + "\n";
        else if (format == QLatin1String("binary"))
            content = QByteArray(reinterpret_cast<const char*>(&pid), sizeof pid);
        else
            content = QByteArray::number(pid).rightJustified(10) + '\n';
        QFile lock(path);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(content);
        lock.close();

        QStringList warnings;
        DesktopTool tool({QStringLiteral("1=") + pty.device()}, warnings, DesktopTool::Devices::MappedOnly);
        auto* ports = tool.window().findChild<QComboBox*>(QStringLiteral("cboPort"));
        QCOMPARE(ports->findText(QStringLiteral(" 1")), 0);
        DialogAnswerer dialogs;
        ports->setCurrentIndex(0);
        emit ports->activated(0);
        QVERIFY(dialogs.texts().isEmpty());
        QVERIFY(tool.window().link().port().isOpen());
        tool.window().link().port().close();
        QFile::remove(path);
    }

    // Locks of a program that runs, in the lock folder the serial port library uses: in
    // every format the port stays closed and the lock stays.
    void aLockOfARunningProgramKeepsThePortClosed_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("lockNames"); // the program the lock names, beside the process's own name
        QTest::newRow("padded id alone") << "text"
                                         << "";
        QTest::newRow("binary id") << "binary"
                                   << "";
        QTest::newRow("id, program, user") << "named"
                                           << "minicom";
        QTest::newRow("serial port library") << "library"
                                             << "velmarconfig";
    }
    void aLockOfARunningProgramKeepsThePortClosed()
    {
        QFETCH(QString, format);
        QFETCH(QString, lockNames);
        PseudoTerminal pty;
        const QString path = LibraryLockPath(pty.device());
        if (path.isEmpty())
            QSKIP("no lock folder may be written here");
        QProcess running;
        running.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(running.waitForStarted());
        const auto pid = static_cast<qint32>(running.processId());
        const QByteArray padded = QByteArray::number(pid).rightJustified(10);
        QByteArray content;
        if (format == QLatin1String("library"))
            content = QByteArray::number(pid) + "\nvelmarconfig\n" + QSysInfo::machineHostName().toLocal8Bit() + "\n";
        else if (format == QLatin1String("binary"))
            content = QByteArray(reinterpret_cast<const char*>(&pid), sizeof pid);
        else if (format == QLatin1String("named"))
            content = padded + " minicom root\n";
        else
            content = padded + '\n';
        QFile lock(path);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(content);
        lock.close();

        const Run run = backupOn(pty.device());
        const bool kept = QFile::exists(path);
        QFile::remove(path);
        running.kill();
        running.waitForFinished();
        QCOMPARE(run.exitCode, 1);
        const QString sentence =
            QStringLiteral("Port 1 (%1) is in use by \"sleep\" (process %2)%3.")
                .arg(pty.device())
                .arg(pid)
                .arg(lockNames.isEmpty() ? QString()
                                         : QStringLiteral(", though its lock file names \"%1\"").arg(lockNames));
        QVERIFY2(run.err.contains(sentence), qPrintable(run.err));
        QVERIFY(kept);
    }

    // A lock that no program of this machine can have written keeps the port closed,
    // and the user is told which file does.
    void aLockOfNoProgramHereIsNamed_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("another format") << QByteArray("locked by someone\n");
        QTest::newRow("another machine") << QByteArray::number(QCoreApplication::applicationPid()) +
                                                "\nminicom\nother-machine-x\n";
    }
    void aLockOfNoProgramHereIsNamed()
    {
        QFETCH(QByteArray, content);
        PseudoTerminal pty;
        const QString path = LibraryLockPath(pty.device());
        if (path.isEmpty())
            QSKIP("no lock folder may be written here");
        QFile lock(path);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(content);
        lock.close();
        const Run run = backupOn(pty.device());
        const bool kept = QFile::exists(path);
        QFile::remove(path);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err.trimmed(),
                 QStringLiteral("velmarconfig: Port 1 (%1) is locked by the file \"%2\", which names no program "
                                "running on this computer; if no program uses the port, remove that file.")
                     .arg(pty.device(), path));
        QVERIFY(kept);
    }

    // A device held with no lock file, and one this user may not use: a pseudo-terminal
    // is its maker's, and joining dialout would not help.
    void aPseudoTerminalGetsNoDialoutAdvice_data()
    {
        QTest::addColumn<bool>("exclusive");
        QTest::addColumn<QString>("said");
        QTest::newRow("opened exclusively") << true << "Port 1 (%1) is in use by another program.";
        QTest::newRow("not this user's") << false << "No permission to use port 1 (%1): it belongs to \"";
    }
    void aPseudoTerminalGetsNoDialoutAdvice()
    {
        QFETCH(bool, exclusive);
        QFETCH(QString, said);
        PseudoTerminal pty;
        const QByteArray device = QFile::encodeName(pty.device());
        if (exclusive) {
            QVERIFY(pty.openExclusively());
            QCOMPARE(::chmod(device.constData(), 0666), 0);
        } else {
            QCOMPARE(::chmod(device.constData(), geteuid() == 0 ? 0600 : 0), 0);
        }
        const Run run = backupOn(pty.device(), true);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(said.arg(pty.device())), qPrintable(run.err));
        QVERIFY2(!run.err.contains(QStringLiteral("dialout")), qPrintable(run.err));
    }
};

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--hold") == 0) {
        QCoreApplication app(argc, argv);
        QSerialPort port(QString::fromLocal8Bit(argv[2]));
        if (!port.open(QIODevice::ReadWrite))
            return 1;
        std::puts("held");
        std::fflush(stdout);
        return app.exec();
    }
    QApplication app(argc, argv);
    BusyPortTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "busy_port_test.moc"
