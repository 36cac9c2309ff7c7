// The frame exchange on the real main window, against a far end that answers from a
// script, so every reply byte and every time-out is exact and costs no real time.
#include "frames.h"
#include "queued_input.h"
#include "scripted_window.h"

#include "link/link.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace velmar;

namespace {

// The log text a sent reset frame begins with. Fifteen spaces pad its 14 characters to 29, the
// same width as ">> 28 58" plus 21 spaces in the empty-frame test, so the reply part "  << …"
// starts at one fixed column, and the tests compare the line character for character.
const QString kResetSent = QStringLiteral(">> 2A 01 00 55") + QString(15, QLatin1Char(' '));

// `link` is bound in the member initializer after the `ScriptedWindow` base has built `window`, so
// it stays valid exactly as long as that window does.
struct Tool : ScriptedWindow {
    Link& link = window->link();

    // Port 1 is opened here so each test can send at once; the scripted port gives back the reply
    // queued before each write.
    Tool() { port.open(1); }

    // Returns null when no child of the main window has that object name and type, so a renamed
    // control shows up as a crash in the test.
    template <typename T>
    T* find(const QString& name) const
    {
        return window->findChild<T*>(name);
    }
    // Shown and active, with the decoder panel's two boxes empty and the first of them focused.
    QLineEdit* showWithEmptyBoxes()
    {
        // The decoder panel is shown before the window so that its two boxes are visible and can
        // take focus once the window is active.
        find<QWidget>(QStringLiteral("Frame_Test"))->show();
        window->show();
        // A window that never becomes active yields null, which callers check with `QVERIFY`, so
        // typed keys are never sent to a window without focus.
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        for (const char* name : {"Text_Block", "Text_Decoder"})
            find<QLineEdit>(QLatin1String(name))->clear();
        auto* first = find<QLineEdit>(QStringLiteral("Text_Block"));
        first->setFocus();
        return first;
    }
};

} // namespace

class LinkExchangeTest : public QObject {
    Q_OBJECT
private slots:
    void answeredFrameIsLoggedOnOneLine()
    {
        Tool tool;
        tool.port.queueReply(ReplyFrame({}));
        QVERIFY(tool.link.SendFrame({1, 0}));
        // The written frame is compared whole, including its last byte, so any change in framing
        // or in the sequence toggle shows up here.
        QCOMPARE(tool.port.written().back(), (Bytes{42, 129, 128, 213}));
        // The sent and received parts share one line, with the reply after the padded sent part
        // and a single newline at the end.
        QCOMPARE(tool.link.log().text(), kResetSent + QStringLiteral("  << 08 78\n"));
        QVERIFY(tool.link.Timer1().isActive());
        // The toggle starts at 0 (as the refused-values test shows) and one exchange turns it to
        // 1.
        QCOMPARE(tool.link.seqToggle(), std::uint8_t{1});
        QVERIFY(tool.messages.shown().isEmpty());
    }

    void silenceFailsAfterTwoSecondsAndStopsTheKeepAlive()
    {
        Tool tool;
        // The timer is started first so that the test can see the failed exchange stop it.
        tool.link.Timer1().start();
        tool.port.queueSilence();
        const double start = tool.clock.now();
        QVERIFY(!tool.link.SendFrame({1, 0}));
        QCOMPARE(tool.messages.texts(), QStringList{QStringLiteral("Geen antwoord van Velmar")});
        QCOMPARE(tool.messages.shown().front().icon, MessageIcon::Exclamation);
        // On the fake clock the wait ends at least 2.0 s after the send and less than 30 ms past
        // that.
        QVERIFY(tool.clock.now() - start >= 2.0);
        QVERIFY(tool.clock.now() - start < 2.03);
        // Without an answer, only the sent part and the newline reach the log; no "<<" part is
        // written.
        QCOMPARE(tool.link.log().text(), kResetSent + QStringLiteral("\n"));
        QVERIFY(!tool.link.Timer1().isActive());
        QCOMPARE(tool.link.seqToggle(), std::uint8_t{1}); // flips whatever the outcome
    }

    void waitsAreMonotonicAcrossMidnight()
    {
        Tool tool;
        // The reply comes 1.9 s later, at 86400.9 s, past the 86400 s of one day; it must still
        // count as 1.9 s after the send, inside the 2 s time-out.
        tool.clock.set(86399.0); // one second before midnight, in seconds since midnight
        tool.port.queueReply(ReplyFrame({}), 1.9);
        QVERIFY(tool.link.SendFrame({1, 0}));
        QVERIFY(tool.messages.shown().isEmpty());
    }

    void badCheckCountsAsNoAnswerAndKeepsTheRejectedBytes()
    {
        Tool tool;
        Bytes reply = ReplyFrame({1, 2, 25, 1});
        // Flipping the lowest bit of the last byte spoils the frame's check and leaves every other
        // byte as it was.
        reply.back() ^= 1;
        tool.port.queueReply(reply);
        QVERIFY(!tool.link.SendFrame({1, 2}));
        QCOMPARE(tool.messages.texts(), QStringList{QStringLiteral("Geen antwoord van Velmar")});
        // The first byte of the reply is the header at index 0 and the values follow from index 1,
        // so the 25 of {1, 2, 25, 1} lies at index 3, and is kept although the frame was refused.
        QCOMPARE(tool.link.replyBytes()[3], std::uint8_t{25});
    }

    void noiseWithoutEndStillTimesOut()
    {
        Tool tool;
        // A long stream of bytes that never completes a frame must still end in the time-out, with
        // exactly one message.
        tool.port.queueReply(Bytes(5000, 0x81), 0.0005);
        QVERIFY(!tool.link.SendFrame({1, 0}));
        QCOMPARE(tool.messages.shown().size(), 1);
    }

    void staleBytesAreDrainedBeforeWriting()
    {
        Tool tool;
        // These bytes already wait in the port before the send; the reply read afterwards starts
        // with 8, the first byte of the queued reply (as in "<< 08 78" above), and not with the
        // injected 9.
        tool.port.inject({9, 133, 242});
        tool.port.queueReply(ReplyFrame({}));
        QVERIFY(tool.link.SendFrame({1, 0}));
        QCOMPARE(tool.link.replyBytes()[0], std::uint8_t{8});
    }

    void refusesValuesThatCannotBeFramed()
    {
        Tool tool;
        // One of the values cannot be framed, so nothing is written, the toggle stays 0 and no box
        // appears; only the log tells of the refusal.
        QVERIFY(!tool.link.SendFrame(3, DataValues{1, 200, 0}));
        QVERIFY(tool.port.written().empty());
        QCOMPARE(tool.link.seqToggle(), std::uint8_t{0});
        QVERIFY(tool.messages.shown().isEmpty());
        QVERIFY(tool.link.log().text().contains(QStringLiteral("refused")));
    }

    // From the rows: only a reply of five values whose first is 0 and second lies in 32..63
    // reaches the handler; any reply with data is logged, and one with header and check only
    // leaves the log empty.
    void emptyFrameReplies_data()
    {
        QTest::addColumn<Bytes>("values");
        QTest::addColumn<bool>("logged");
        QTest::addColumn<bool>("decoded");
        QTest::newRow("header and check only") << Bytes{} << false << false;
        QTest::newRow("track answer") << Bytes{0, 35, 10, 8, 5} << true << true;
        QTest::newRow("secondary part answer") << Bytes{0, 63, 26, 8, 5} << true << true;
        QTest::newRow("four values") << Bytes{0, 35, 10, 8} << true << false;
        QTest::newRow("first value not 0") << Bytes{1, 35, 10, 8, 5} << true << false;
        QTest::newRow("second value outside 32..63") << Bytes{0, 64, 10, 8, 5} << true << false;
        QTest::newRow("one data value") << Bytes{7} << true << false;
    }
    void emptyFrameReplies()
    {
        QFETCH(Bytes, values);
        QFETCH(bool, logged);
        QFETCH(bool, decoded);
        Tool tool;
        int decodeCalls = 0;
        // The handler only counts its calls, so the test sees whether the reply was decoded and
        // how often.
        tool.link.setKvReplyHandler([&] { ++decodeCalls; });
        tool.port.queueReply(ReplyFrame(values));
        QVERIFY(tool.link.sendEmptyFrame());
        QCOMPARE(!tool.link.log().text().isEmpty(), logged);
        if (logged)
            QVERIFY(tool.link.log().text().startsWith(QStringLiteral(">> 28 58") + QString(21, QLatin1Char(' ')) +
                                                      QStringLiteral("  <<")));
        QCOMPARE(decodeCalls, decoded ? 1 : 0);

        // The same reply to a frame with data is never decoded.
        tool.port.queueReply(ReplyFrame(values));
        // The same reply to a frame with data leaves the count where it was.
        QVERIFY(tool.link.SendFrame({1, 0}));
        QCOMPARE(decodeCalls, decoded ? 1 : 0);
    }

    void unansweredEmptyFrameLeavesAnEmptyLine()
    {
        Tool tool;
        tool.port.queueSilence();
        QVERIFY(!tool.link.sendEmptyFrame());
        // An unanswered empty frame still ends its line, so the log holds just a newline.
        QCOMPARE(tool.link.log().text(), QStringLiteral("\n"));
    }

    void inputDuringAnExchangeIsHandledAfterwardsInOrder()
    {
        Tool tool;
        QLineEdit* block = tool.showWithEmptyBoxes();
        QVERIFY(block);
        auto* decoder = tool.find<QLineEdit>(QStringLiteral("Text_Decoder"));
        // A slow answer: the wait repaints the windows many times before it comes.
        tool.port.queueReply(ReplyFrame({}), 0.5);
        // The keys and the click are queued before the send, so they arrive while the exchange
        // waits 0.5 s for its reply.
        queued_input::typeText(tool.window.get(), QStringLiteral("12"));
        queued_input::click(decoder);
        queued_input::typeText(tool.window.get(), QStringLiteral("7"));
        QVERIFY(tool.link.SendFrame({1, 0}));
        QCOMPARE(block->text(), QString()); // nothing is handled inside the exchange

        // After the exchange they are handled in order: "12" goes to the focused block box, the
        // click moves focus, and "7" goes to the decoder box.
        QTRY_COMPARE(decoder->text(), QStringLiteral("7"));
        QCOMPARE(block->text(), QStringLiteral("12"));
        QCOMPARE(QApplication::focusWidget(), decoder);
    }

    void aClickDuringAnExchangeStartsItsOwnExchangeAfterIt()
    {
        Tool tool;
        QVERIFY(tool.showWithEmptyBoxes());
        // Block 0 and decoder 1 fix which frame the button's click will send.
        tool.find<QLineEdit>(QStringLiteral("Text_Block"))->setText(QStringLiteral("0"));
        tool.find<QLineEdit>(QStringLiteral("Text_Decoder"))->setText(QStringLiteral("1"));
        // The slow reply is for `SendFrame` below; the second reply is for the frame the click
        // sends afterwards.
        tool.port.queueReply(ReplyFrame({}), 0.5);
        tool.port.queueReply(ReplyFrame({}));
        queued_input::click(tool.find<QPushButton>(QStringLiteral("Command1(0)")));

        QVERIFY(tool.link.SendFrame({1, 0}));
        // Only one frame was written when `SendFrame` returned, so the click was not handled
        // inside the exchange.
        QCOMPARE(tool.port.written().size(), std::size_t{1});
        tool.link.Timer1().stop(); // so that the only frame to follow is the click's
        QTRY_COMPARE(tool.port.written().size(), std::size_t{2});
        // Functions F1..F4 of decoder 1 in block 0: the frame of the clicked button.
        const Bytes second = tool.port.written().back();
        QCOMPARE(Bytes(second.begin() + 1, second.end() - 1), (Bytes{40 | 128, 128, 128, 1 | 128}));
        QVERIFY(tool.messages.shown().isEmpty());
    }

    void aTimerDuringAnExchangeCannotNestAFrame()
    {
        Tool tool;
        tool.port.queueReply(ReplyFrame({}), 0.5);
        bool nested = true;
        // A zero-delay timer fires while the reply is awaited; its nested `SendFrame` returns
        // false and writes nothing.
        QTimer::singleShot(0, tool.window.get(), [&] { nested = tool.link.SendFrame({1, 2}); });
        QVERIFY(tool.link.SendFrame({1, 0}));
        QVERIFY(!nested);
        QCOMPARE(tool.port.written().size(), std::size_t{1});
        QVERIFY(tool.messages.shown().isEmpty());
    }

    void aWindowAskedToCloseDuringASequenceClosesWhenItEnds()
    {
        Tool tool;
        QWidget other; // any window of the tool, the message log's say
        other.show();
        tool.port.queueReply(ReplyFrame({}), 0.5);
        tool.port.queueReply(ReplyFrame({}));
        // The close is posted to the other window and is delivered during the first wait for a
        // reply.
        QTimer::singleShot(0, &other, [&] { other.close(); });
        {
            auto sequence = tool.link.beginSequence();
            QVERIFY(tool.link.SendFrame({1, 0}));
            QVERIFY(other.isVisible()); // the close arrived while the reply was awaited
            QVERIFY(tool.link.SendFrame({1, 0}));
            QVERIFY(other.isVisible()); // and waits for the whole sequence
        }
        // The window closes only when the sequence object leaves its scope.
        QVERIFY(!other.isVisible());
    }

    void keepAlive()
    {
        Tool tool;
        // Port open: one empty frame per tick; unticking "Stop" changes the very next header.
        tool.port.queueReply(ReplyFrame({}));
        tool.link.Timer1_Timer();
        QCOMPARE(tool.port.written().back(), (Bytes{40, 216}));
        tool.window->findChild<QCheckBox*>(QStringLiteral("Check_Stop"))->setChecked(false);
        tool.port.queueReply(ReplyFrame({}));
        tool.link.Timer1_Timer();
        QCOMPARE(tool.port.written().back(), (Bytes{72, 184}));
        QVERIFY(tool.link.Timer1().isActive());

        // Nothing is sent while a user action runs its exchanges.
        {
            // While the sequence object lives, the tick writes nothing, and the count stays at the
            // two frames of the ticks above.
            auto sequence = tool.link.beginSequence();
            tool.link.Timer1_Timer();
            QCOMPARE(tool.port.written().size(), std::size_t{2});
        }

        // Port closed: the tick stops the timer and sends nothing.
        tool.port.close();
        tool.link.Timer1_Timer();
        QVERIFY(!tool.link.Timer1().isActive());
        QCOMPARE(tool.port.written().size(), std::size_t{2});
    }
};

QTEST_MAIN(LinkExchangeTest)
#include "link_exchange_test.moc"
