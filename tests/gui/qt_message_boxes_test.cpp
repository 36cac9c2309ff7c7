// Message boxes on screen: a box whose question has gone by is taken away unanswered,
// and only the box with that text.
#include "widgets/qt_message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace velmar;

class QtMessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void aWithdrawnBoxReturnsUnanswered()
    {
        QtMessageBoxes boxes;
        const QString question = QStringLiteral("Port 1 is back. Open it again?");
        QStringList seen;
        // While the question waits: another text is left alone, then the question goes.
        QTimer::singleShot(50, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                seen << box->text();
            boxes.withdraw(QStringLiteral("Port 2 is back. Open it again?"));
            QTimer::singleShot(50, [&] {
                seen << (QApplication::activeModalWidget() ? QStringLiteral("still shown") : QString());
                boxes.withdraw(question);
            });
        });
        QTimer guard; // a box that stayed would hang the test: answer it Yes so the check below fails
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        guard.start(5000);
        QCOMPARE(boxes.show(question, MessageIcon::None, MessageButtons::YesNo, {}), MessageAnswer::No);
        QCOMPARE(seen, (QStringList{question, QStringLiteral("still shown")}));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(QtMessageBoxesTest)
#include "qt_message_boxes_test.moc"
