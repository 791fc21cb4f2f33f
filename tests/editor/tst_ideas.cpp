// The ideas window: its fixed texts, its web link, and one window however often it is asked for.

#include "Asker.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "ideas.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using editor::ideas;

// Checks the ideas window through the widgets a user sees: its labels, its web button and its
// close button. A scripted asker records the page that would be opened. The last test follows
// showIdeas() through two calls that must give the same window, a close, and a third call that
// must show a window again.
class TestIdeas : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsShown();
    void clickHereOpensTheStationeryPage();
    void secondAskBringsTheOpenWindowForward();

private:
    TestFolders m_folders;
    ask::ScriptedAsker m_asker;
};

void TestIdeas::everyTextIsShown()
{
    ideas window(testContext());
    QStringList texts;
    for (QLabel *label : window.findChildren<QLabel *>()) {
        // Plain text keeps Qt from reading a label's words as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        texts.append(label->text());
    }
    const QStringList wanted = QStringList { "Ideas and Tips", "Holiday Newsletters", "Event Newsletters",
        "Periodic Newsletters", "Invitation Ideas", "Order Stationery Online" }
        + ideas::holidays() + ideas::events() + ideas::periodic() + ideas::invitations();
    for (const QString &text : wanted)
        QVERIFY2(texts.contains(text), qPrintable(text));
    // The loop above is content with a single label for a text, so the two texts that must appear
    // twice are counted as well.
    QCOMPARE(texts.count("Wedding"), 2);
    QCOMPARE(texts.count("Anniversary"), 2);
    QCOMPARE(ideas::holidays().size(), 14);
    QCOMPARE(ideas::invitations().size(), 16);
    QCOMPARE(window.windowTitle(), QStringLiteral("Newsletter Ideas and Tips"));
    QVERIFY(!window.isModal());
}

void TestIdeas::clickHereOpensTheStationeryPage()
{
    ideas window(testContext());
    QTest::mouseClick(window.findChild<QPushButton *>("clickhere"), Qt::LeftButton);
    const QStringList pages = m_asker.texts("web");
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages.first().endsWith("/newsletteraccessories.htm"), qPrintable(pages.first()));
}

void TestIdeas::secondAskBringsTheOpenWindowForward()
{
    ideas *first = ideas::showIdeas(testContext(), nullptr);
    QVERIFY(first->isVisible());
    ideas *second = ideas::showIdeas(testContext(), nullptr);
    QCOMPARE(second, first);
    int open = 0;
    // The condition adds 1 for each visible ideas window and 0 for any other top-level widget.
    for (QWidget *window : QApplication::topLevelWidgets())
        open += window->objectName() == QLatin1String("ideas") && window->isVisible();
    QCOMPARE(open, 1);
    QTest::mouseClick(first->findChild<QPushButton *>("close"), Qt::LeftButton);
    // A deferred delete normally waits for the event loop, which is not running here. Sending it
    // by hand finishes the closing before the next call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ideas *third = ideas::showIdeas(testContext(), nullptr); // after closing, a new one
    QVERIFY(third->isVisible());
    third->close();
}

QTEST_MAIN(TestIdeas)
#include "tst_ideas.moc"
