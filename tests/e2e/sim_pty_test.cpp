// velmar-sim as a process: frames over its pseudo-terminal with plain termios, a client
// that disconnects and reconnects, the frame log, and a clean stop on SIGTERM.

#include "frames.h"
#include "sim_exchange.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// One serial client on the simulator's device, as a program that knows nothing of Qt would be.
class TerminalClient {
public:
    // On failure fd_ stays -1, and isOpen() is false.
    explicit TerminalClient(const QString& device)
    {
        // O_NOCTTY keeps the device from becoming the controlling terminal of the test process.
        fd_ = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY);
        if (fd_ < 0)
            return;
        // Raw mode at 19200 baud in both directions; the flush drops any bytes left from an
        // earlier client.
        termios tio{};
        ::tcgetattr(fd_, &tio);
        ::cfmakeraw(&tio);
        ::cfsetispeed(&tio, B19200);
        ::cfsetospeed(&tio, B19200);
        ::tcsetattr(fd_, TCSANOW, &tio);
        ::tcflush(fd_, TCIOFLUSH);
    }
    ~TerminalClient()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool isOpen() const { return fd_ >= 0; }

    // Writes the frame and reads until the tool's collector has a whole reply (2 s at most).
    SimReply exchange(const Bytes& values)
    {
        // seq_ switches between 0 and 1 with each frame, the empty frames included.
        const Bytes frame = requestFrame(values, true, seq_);
        seq_ ^= 1;
        // A short or failed write gives an empty reply that is neither complete nor checked.
        if (::write(fd_, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size()))
            return {};
        Bytes received;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        for (;;) {
            // The collector is run again over all bytes received so far, until it has a whole
            // reply.
            SimReply reply = collectReply({velmar::sim::Emission{0, received}});
            if (reply.complete)
                return reply;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            // Past the 2 s deadline the reply is returned incomplete.
            if (left.count() <= 0)
                return reply;
            pollfd p{fd_, POLLIN, 0};
            // A poll with nothing to read loops back, and the deadline check then ends the wait.
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                continue;
            std::uint8_t buffer[64];
            // At most 64 bytes per read; a partial reply builds up in received.
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n > 0)
                received.insert(received.end(), buffer, buffer + n);
        }
    }

private:
    int fd_ = -1;
    std::uint8_t seq_ = 0;
};

} // namespace

class SimPtyTest : public QObject {
    Q_OBJECT

private slots:
    void servesFramesAndSurvivesReconnects();
    void wrongSystemFileEndsWithItsReason();
    void helpExplainsTheStopBit();
};

void SimPtyTest::servesFramesAndSurvivesReconnects()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("sim.log"));
    const QString link = dir.filePath(QStringLiteral("velmar-tty"));
    QProcess sim;
    sim.start(QStringLiteral(VELMAR_SIM_BINARY),
              {QStringLiteral("--system"), QStringLiteral(VELMAR_SOURCE_DIR "/systems/demo.json"),
               QStringLiteral("--log"), log, QStringLiteral("--link"), link});
    QVERIFY(sim.waitForStarted());
    // The simulator prints its device path as its first line on standard output.
    QVERIFY(sim.waitForReadyRead(10000));
    QVERIFY(sim.canReadLine() || sim.waitForReadyRead(5000));
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QVERIFY2(device.startsWith(QStringLiteral("/dev/")), qPrintable(device));
    // --link makes a symbolic link to the device, which the second client uses.
    QCOMPARE(QFile::symLinkTarget(link), device);

    {
        // This block closes the first client before the second one opens the same device.
        TerminalClient client(device);
        QVERIFY(client.isOpen());
        // Status: the opening exchanges.
        const SimReply protocol = client.exchange({1, 2});
        QVERIFY(protocol.checkOk);
        QCOMPARE(protocol.values, (Bytes{1, 2, 25, 1}));
        QCOMPARE(protocol.status(), 1); // held by the stop bit
        QCOMPARE(client.exchange({1, 10}).values, (Bytes{1, 10, 2, 8, 9}));
        QCOMPARE(client.exchange({1, 3, 31}).values, (Bytes{1, 3, 31, 42}));
        // Get DC-Shift of the KvAx at 3: the answer rides on the next empty frame.
        QVERIFY(client.exchange({0, 35, 8, 8}).values.empty());
        QCOMPARE(client.exchange({}).values, (Bytes{0, 35, 10, 8, 5}));
    }

    // A second client on the same device name, after the first one has gone.
    TerminalClient client(link);
    QVERIFY(client.isOpen());
    QCOMPARE(client.exchange({1, 11, 35}).values, (Bytes{1, 11, 35, 9, 25, 2}));
    // The configuration report of the FzAq at 1: default timing, then every device.
    QVERIFY(client.exchange({0, 65, 48}).values.empty());
    QCOMPARE(client.exchange({}).values, (Bytes{0, 65, 49, 12}));
    Frames answers;
    // 64 devices × 2 queries = 128 requests. Each answer comes one exchange late, so the first
    // request returns empty and the final empty frame collects the last answer, giving 128
    // answers.
    for (std::uint8_t d = 0; d < 64; ++d) {
        for (std::uint8_t query : {48, 56}) {
            const SimReply r = client.exchange({0, 65, query, d});
            QVERIFY(r.checkOk);
            if (!r.values.empty())
                answers.push_back(r.values);
        }
    }
    answers.push_back(client.exchange({}).values);
    QCOMPARE(answers.size(), std::size_t{128});
    // answers[0] is query 48 for device 0, answers[3] query 56 for device 1, and answers[127]
    // query 56 for device 63.
    QCOMPARE(answers[0], (Bytes{0, 65, 50, 0, 0}));
    QCOMPARE(answers[3], (Bytes{0, 65, 58, 1, 1}));
    QCOMPARE(answers[127], (Bytes{0, 65, 58, 63, 3}));

    // terminate() sends SIGTERM; the simulator must exit normally with code 0 and remove its link.
    sim.terminate();
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
    QVERIFY(!QFileInfo(link).isSymLink());

    QFile logFile(log);
    QVERIFY(logFile.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(logFile.readAll());
    // With MultilineOption, ^ and $ match each log line: a time with milliseconds, "in" and two
    // spaces, then the bytes in hex.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral(R"(^\d\d:\d\d:\d\d\.\d\d\d in  2A 81 82 D3$)"),
                                              QRegularExpression::MultilineOption)),
             qPrintable(text.left(400)));
    QVERIFY(text.contains(QStringLiteral(" out 1C 81 82 99 81 C7\n")));
    QVERIFY(text.contains(QStringLiteral(" in  6C 80 A3 88 88 E1\n")));
}

void SimPtyTest::wrongSystemFileEndsWithItsReason()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wrong.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An hfi of 200 in a track module, outside the range 0..127.
    file.write(R"({"trackModules": [{"address": 3, "type": "Kv-E", "settings": {"hfi": 200}}]})");
    file.close();

    QProcess sim;
    sim.start(QStringLiteral(VELMAR_SIM_BINARY), {QStringLiteral("--system"), path});
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitCode(), 1);
    QVERIFY(sim.readAllStandardOutput().isEmpty());
    // The message names the file, the JSON path of the bad value and the allowed range, and it is
    // the whole of standard error.
    QCOMPARE(QString::fromLocal8Bit(sim.readAllStandardError()).trimmed(),
             QStringLiteral("velmar-sim: %1: trackModules[0].settings.hfi: out of range: 200 is not within 0..127")
                 .arg(path));
}

void SimPtyTest::helpExplainsTheStopBit()
{
    QProcess sim;
    sim.start(QStringLiteral(VELMAR_SIM_BINARY), {QStringLiteral("--help")});
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitCode(), 0);
    const QString help = QString::fromLocal8Bit(sim.readAllStandardOutput());
    // Each word must appear in the help text, and a word that is missing is shown as the failure
    // message.
    for (const char* word : {"Stop bit", "--system", "--log", "--link", "--wire-time", "--silent", "--bad-check",
                             "--stray-bytes", "--split", "--restart"})
        QVERIFY2(help.contains(QLatin1String(word)), word);
}

QTEST_GUILESS_MAIN(SimPtyTest)
#include "sim_pty_test.moc"
