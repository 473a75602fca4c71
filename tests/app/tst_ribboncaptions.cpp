/*
 * A data-driven test fills the ribbon's Tools tab with 12 commands in 5 groups and shows the
 * window at 1180 and at 500 pixels wide. It checks that the window keeps the width it was given
 * and that the tab page is a QScrollArea. It also checks that each button is at least as wide as
 * its size hint and, once scrolled into view, lies wholly inside the viewport and the window.
 */
#include "app/Ribbon.h"

#include <QAction>
#include <QMainWindow>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// Ribbon buttons keep their whole captions however narrow the window is: a tab wider
// than the window scrolls, and every button scrolled into view shows whole.
class TestRibbonCaptions : public QObject {
    Q_OBJECT
private slots:
    // One row per window width; each runs captionsShowWhole once.
    void captionsShowWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("the program's default width") << 1180;
        QTest::newRow("a narrow window") << 500;
    }
    void captionsShowWhole()
    {
        QFETCH(int, width);
        QMainWindow window;
        // The window owns the ribbon and every action created below.
        auto *ribbon = new Ribbon(&window);
        window.setMenuWidget(ribbon);
        // The Tools tab as the program fills it.
        const QList<QPair<QString, QStringList>> groups = {
            {"Export", {"Export to a text file", "Export to a HTML file", "Export all week analysises",
                        "Import workouts", "Export to CSV"}},
            {"Workout analysis", {"Workout density", "Density for the enitre day"}},
            {"Training analysis", {"Analysis of a week", "Training analysis"}},
            {"Scripting", {"Run a script", "Script editor"}},
            {"Converter", {"Format converter"}},
        };
        // 5 + 2 + 2 + 2 + 1 = 12 commands, the count checked after layout.
        for (const auto &[group, texts] : groups)
            for (const QString &text : texts)
                ribbon->addCommand(Ribbon::ToolsTab, group, new QAction(text, &window));
        window.resize(width, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The tab widget inside the ribbon is found by its object name; index 1 is taken as the
        // Tools tab.
        auto *tabs = ribbon->findChild<QTabWidget *>(QStringLiteral("ribbon"));
        tabs->setCurrentIndex(1);
        // Lets the layout settle before sizes are read.
        QCoreApplication::processEvents();
        const QList<QToolButton *> buttons = tabs->currentWidget()->findChildren<QToolButton *>();
        QCOMPARE(buttons.size(), 12);
        QCOMPARE(window.width(), width); // the ribbon does not hold the window wider
        auto *scroller = qobject_cast<QScrollArea *>(tabs->currentWidget());
        QVERIFY(scroller);
        for (QToolButton *button : buttons) {
            // A button narrower than its size hint would cut its caption.
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
            // Scrolls just far enough to bring the button into view, with no margins.
            scroller->ensureWidgetVisible(button, 0, 0);
            const QRect shown(button->mapTo(scroller->viewport(), QPoint()), button->size());
            QVERIFY2(scroller->viewport()->rect().contains(shown), qPrintable(button->text()));
            // The button's right edge, in window coordinates, must not pass the window's width.
            QVERIFY2(button->mapTo(&window, QPoint(button->width(), 0)).x() <= window.width(), qPrintable(button->text()));
        }
    }
};

QTEST_MAIN(TestRibbonCaptions)
#include "tst_ribboncaptions.moc"
