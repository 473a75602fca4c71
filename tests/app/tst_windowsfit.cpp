// Every window of the program fits a 1366 x 768 laptop screen: opened by its key (or its
// ribbon button where it has none) it lies wholly within the screen, and the main window
// comes back onto the screen from a position saved on a larger or another monitor.

#include "app/Main.h"
#include "support/WholeProgram.h"
#include "support/WorkoutBuilder.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(QKeyCombination)

namespace {
// What is wrong with where the window lies: empty when its frame is within the free
// area of its screen.
QString outsideTheScreen(const QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (area.contains(frame))
        return {};
    return QStringLiteral("\"%1\" lies at %2,%3 %4x%5, the screen is %6x%7")
        .arg(window->windowTitle())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.width())
        .arg(area.height());
}

// A desktop around a window: its title bar and borders, and a panel along one edge.
constexpr QSize DesktopAllowance(8, 40 + 32);
}

class TestWindowsFit : public QObject {
    Q_OBJECT

    std::unique_ptr<QtWarningTrap> trap;
    std::unique_ptr<WholeProgram> program;

    void start(const QByteArray &ini = WholeProgram::DefaultIni)
    {
        program = std::make_unique<WholeProgram>(
            ini, QList<WorkoutRecord>{WorkoutBuilder::workout(QDate(2009, 3, 2), "Chest")});
        QVERIFY(program->waitUntilActive());
    }

private slots:
    void init() { trap = std::make_unique<QtWarningTrap>(); }
    void cleanup()
    {
        program.reset();
        const QStringList warnings = trap->takeWarnings();
        trap.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void theScreenIsALaptops()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
    }

    void theMainWindowFitsAtEverySize()
    {
        start();
        TfrmMain &main = program->main();
        QVERIFY2(outsideTheScreen(&main).isEmpty(), qPrintable(outsideTheScreen(&main)));
        // At its smallest it leaves room for a desktop's frame and panel.
        const QSize smallest = main.minimumSizeHint().expandedTo(main.minimumSize());
        QVERIFY2(smallest.width() + DesktopAllowance.width() <= 1366 && smallest.height() + DesktopAllowance.height() <= 768,
                 qPrintable(QStringLiteral("%1x%2").arg(smallest.width()).arg(smallest.height())));
        main.resize(smallest);
        QTRY_COMPARE(main.size(), smallest);
    }

    void eachWindowOpensWithinTheScreen_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QKeyCombination>("key"); // none: its ribbon button is clicked
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("overTheMainWindow"); // the second window is the desktop's to place
        const QKeyCombination none;
        QTest::newRow("exercise list") << QByteArray("actVjezbe") << (Qt::CTRL | Qt::Key_E) << true << true;
        QTest::newRow("goals") << QByteArray("actCiljevi") << (Qt::CTRL | Qt::Key_G) << false << true;
        QTest::newRow("settings") << QByteArray("actSettings") << QKeyCombination(Qt::Key_F2) << true << true;
        QTest::newRow("script editor") << QByteArray("actSkriptEditor") << (Qt::ALT | Qt::Key_R) << false << true;
        QTest::newRow("progress") << QByteArray("actNapredak") << (Qt::CTRL | Qt::Key_P) << false << true;
        QTest::newRow("second window") << QByteArray("mniSecondWindow") << (Qt::CTRL | Qt::Key_Return) << false << false;
        QTest::newRow("converter") << QByteArray("bitConverter") << none << true << true;
        QTest::newRow("about") << QByteArray("bitAbout") << none << true << true;
    }
    void eachWindowOpensWithinTheScreen()
    {
        QFETCH(QByteArray, command);
        QFETCH(QKeyCombination, key);
        QFETCH(bool, modal);
        QFETCH(bool, overTheMainWindow);
        start();
        TfrmMain &main = program->main();
        auto *list = main.findChild<QListWidget *>(QStringLiteral("lstProsliTreninzi"));
        list->setCurrentRow(0); // the second window shows the selected workout

        // A modal window is looked at while it waits, then closed.
        QString placement = QStringLiteral("did not open");
        QPoint centre;
        QTimer look;
        connect(&look, &QTimer::timeout, this, [&] {
            if (QWidget *window = QApplication::activeModalWidget()) {
                placement = outsideTheScreen(window);
                centre = window->frameGeometry().center();
                look.stop();
                QTimer::singleShot(0, window, [window] { window->close(); });
            }
        });
        if (modal)
            look.start(20);

        if (key == QKeyCombination()) {
            QAction *action = program->command(command.constData());
            auto *button = main.findChild<QToolButton *>(QStringLiteral("rbn") + QLatin1String(command));
            QVERIFY(action && button);
            main.findChild<QTabWidget *>(QStringLiteral("ribbon"))->setCurrentIndex(command == "bitAbout" ? 2 : 1);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        }
        if (!modal) {
            // The window that showed: the second window is one of its own and need not
            // take the keyboard.
            const auto opened = [&]() -> QWidget * {
                for (QWidget *window : QApplication::topLevelWidgets())
                    if (window != &main && window->isVisible() && !window->inherits("QMenu"))
                        return window;
                return nullptr;
            };
            QTRY_VERIFY(opened());
            QWidget *window = opened();
            placement = outsideTheScreen(window);
            centre = window->frameGeometry().center();
        }
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(placement.isEmpty(), qPrintable(placement));
        // Centred on the main window (Qt sets a dialog a little above the centre).
        const QPoint apart = centre - main.frameGeometry().center();
        if (overTheMainWindow)
            QVERIFY2(std::hypot(apart.x(), apart.y()) <= 60,
                     qPrintable(QStringLiteral("centre %1,%2").arg(centre.x()).arg(centre.y())));
    }

    void aStoredPositionOffTheScreenComesBackOntoIt_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::newRow("a larger monitor's lower right") << 1000 << 1700;
        QTest::newRow("a second monitor to the left") << 100 << -1500;
        QTest::newRow("half off the bottom") << 600 << 40;
        QTest::newRow("above the screen") << -300 << 200;
    }
    void aStoredPositionOffTheScreenComesBackOntoIt()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        start(WholeProgram::DefaultIni + QStringLiteral("Top=%1\nLeft=%2\n").arg(top).arg(left).toLatin1());
        QVERIFY2(outsideTheScreen(&program->main()).isEmpty(), qPrintable(outsideTheScreen(&program->main())));
    }

    void aStoredPositionOnTheScreenIsKept()
    {
        start(WholeProgram::DefaultIni + "Top=8\nLeft=30\n");
        QCOMPARE(program->main().pos(), QPoint(30, 8));
    }
};

QTEST_MAIN(TestWindowsFit)
#include "tst_windowsfit.moc"
