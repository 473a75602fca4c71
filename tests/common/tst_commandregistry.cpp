/*
 * Tests a command registry that builds QActions from specs, keeps each key sequence on at most one
 * command, shows keys in pop-up menus and runs bound work through an optional runner. The refusal
 * of a taken key runs in a forked child, because a debug build is expected to abort at that point
 * and the parent must survive to read the child's standard error. The other tests drive the
 * registry in the test process, with a plain QWidget as the window that parents its actions.
 */
#include "common/CommandRegistry.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QStyleHints>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Three Delete keys that differ only by modifier, so one move can swap them among several
// commands.
const QKeySequence Del(Qt::Key_Delete), CtrlDel(Qt::CTRL | Qt::Key_Delete), AltDel(Qt::ALT | Qt::Key_Delete);

// Builds a spec whose name and text are both the given name, with the last two members left
// default-constructed and a window shortcut as the default context.
CommandSpec spec(const char *name, QList<QKeySequence> keys, Qt::ShortcutContext context = Qt::WindowShortcut)
{
    return {QLatin1String(name), QLatin1String(name), std::move(keys), context, {}, {}};
}

// A menu that tells what each of its items shows.
class ShownMenu : public QMenu {
public:
    using QMenu::QMenu;
    // initStyleOption is protected in QMenu, so this subclass exposes the text the style would
    // draw for an item; a key follows a tab, as in "Delete\t" plus the native key text.
    QString shownText(const QAction *action) const
    {
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        return option.text;
    }
};

// aborted is set only when SIGABRT ended the child; status is the exit code, or -1 when the child
// did not exit normally; err holds all it wrote to standard error.
struct ChildEnd {
    bool aborted = false;
    int status = -1;
    QByteArray err;
};

// Runs work in a forked child with its standard error caught.
ChildEnd inChild(const std::function<void()> &work)
{
    // The child writes its standard error into channel[1] and the parent reads channel[0] until
    // end of file.
    int channel[2];
    if (::pipe(channel) != 0)
        qFatal("pipe failed");
    // fork copies the whole test process, so work can reach the registry and window by reference
    // in the child without touching the parent's copies.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Qt's own message handler and the default abort, not the test framework's.
        qInstallMessageHandler(nullptr);
        // With the default SIGABRT action an assertion really ends the child, which WIFSIGNALED
        // can then see.
        std::signal(SIGABRT, SIG_DFL);
        ::dup2(channel[1], STDERR_FILENO);
        ::close(channel[0]);
        // work normally ends with its own _exit; the _exit(0) after it only covers work that
        // returns.
        work();
        ::_exit(0);
    }
    ::close(channel[1]);
    ChildEnd end;
    char buffer[4096];
    // read returns 0 only after every write end is closed, so the parent closes its own copy first
    // and then reads until the child has exited.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        end.err.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    end.aborted = WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT;
    end.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return end;
}
}

class TestCommandRegistry : public QObject {
    Q_OBJECT

private slots:
    // how picks the way the conflict arises: 0 adds a command that names a taken key, 1 moves a
    // free command onto it, 2 lists one key twice in a single spec.
    void aKeyAlreadyTakenIsRefused_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("holder"); // who keeps the key
        QTest::newRow("a second command asks for it") << 0 << QKeySequence(Qt::CTRL | Qt::Key_E) << "actVjezbe";
        QTest::newRow("a key move gives it to a second command") << 1 << QKeySequence(Qt::CTRL | Qt::Key_E) << "actVjezbe";
        QTest::newRow("a command lists it twice") << 2 << QKeySequence(Qt::CTRL | Qt::Key_T) << "actTwice";
    }
    void aKeyAlreadyTakenIsRefused()
    {
        QFETCH(int, how);
        QFETCH(QKeySequence, key);
        QFETCH(QString, holder);
        QWidget window;
        window.setObjectName("frmTest");
        CommandRegistry registry(&window);
        registry.add(spec("actVjezbe", {QKeySequence(Qt::CTRL | Qt::Key_E)}));
        registry.add(spec("actFree", {}));
        // Exit code 3 means a release build refused the key and the holder kept exactly one
        // shortcut; 4 means it did not.
        const ChildEnd end = inChild([&] {
            if (how == 0)
                registry.add(spec("actOther", {QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_E)}));
            else if (how == 1)
                registry.assignKeys({{"actFree", QKeySequence(Qt::CTRL | Qt::Key_E)}});
            else
                registry.add(spec("actTwice", {QKeySequence(Qt::CTRL | Qt::Key_T), QKeySequence(Qt::CTRL | Qt::Key_T)}));
            // Without the assertion (a release build) the command goes without the key.
            const bool refused = registry.holderOf(key) == holder && registry.action(holder)->shortcuts().size() == 1;
            ::_exit(refused ? 3 : 4);
        });
        // Both kinds of build must print the key and the holder's name to standard error before
        // they abort or go on.
        QVERIFY2(end.err.contains(key.toString().toUtf8()), end.err.constData());
        QVERIFY2(end.err.contains("already taken by " + holder.toUtf8()), end.err.constData());
#ifdef QT_NO_DEBUG
        // Without assertions the child reaches its own _exit, so its exit code tells whether the
        // key was refused.
        QCOMPARE(end.status, 3);
#else
        // With assertions the message is followed by an abort.
        QVERIFY2(end.aborted, end.err.constData());
#endif
    }

    // A pop-up menu's items show their commands' keys, also on a desktop that hides
    // keys in pop-up menus unless a program asks for them.
    void popUpItemsShowTheirKeys()
    {
        // Turns on both the attribute and the style hint that hide keys in context menus, so the
        // test shows that the registry makes its items show keys anyway; the scope guard resets
        // them even when a QCOMPARE returns early.
        QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, true);
        QGuiApplication::styleHints()->setShowShortcutsInContextMenus(false);
        const auto restore = qScopeGuard([] {
            QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, false);
            QGuiApplication::styleHints()->setShowShortcutsInContextMenus(true);
        });
        QWidget window;
        auto *popup = new ShownMenu(&window);
        popup->setObjectName("pmnLista");
        CommandRegistry registry(&window);
        // The last member of each row names menus by object name; each action is expected to be
        // appended to "pmnLista" in table order.
        registry.addTable({{"actObrisi", "Delete", {Del}, Qt::WindowShortcut, {}, {}, {}, {"pmnLista"}},
                           {"actNovi", "New", {}, Qt::WindowShortcut, {}, {}, {}, {"pmnLista"}}});
        QCOMPARE(popup->actions(), (QList<QAction *>{registry.action("actObrisi"), registry.action("actNovi")}));
        QCOMPARE(popup->shownText(registry.action("actObrisi")), "Delete\t" + Del.toString(QKeySequence::NativeText));
        QCOMPARE(popup->shownText(registry.action("actNovi")), QStringLiteral("New"));
    }

    void keysMoveBetweenCommandsWithoutEverBeingHeldTwice()
    {
        QWidget window;
        CommandRegistry registry(&window);
        registry.add(spec("actObrisi", {Del, QKeySequence(Qt::Key_F9)}));
        registry.add(spec("actObrisiRed", {CtrlDel}));
        registry.add(spec("actObrisiKardio", {AltDel}));
        int changes = 0;
        // Each change of any action checks at that moment that no key has two holders, so a move
        // that gave a key before taking it from its old holder fails here.
        for (QAction *action : registry.actions())
            connect(action, &QAction::changed, this, [&] {
                // At every step of the move each key has at most one holder.
                for (const QKeySequence &key : {Del, CtrlDel, AltDel}) {
                    int holders = 0;
                    for (QAction *a : registry.actions())
                        holders += a->shortcuts().contains(key);
                    QVERIFY(holders <= 1);
                }
                ++changes;
            });
        // Del goes from actObrisi to actObrisiRed while CtrlDel goes the other way, so each key
        // being given is still held by another command in the same move.
        registry.assignKeys({{"actObrisiRed", Del}, {"actObrisi", CtrlDel}, {"actObrisiKardio", AltDel}});
        QVERIFY(changes > 0);
        QCOMPARE(registry.holderOf(Del), QStringLiteral("actObrisiRed"));
        QCOMPARE(registry.holderOf(CtrlDel), QStringLiteral("actObrisi"));
        QCOMPARE(registry.holderOf(AltDel), QStringLiteral("actObrisiKardio"));
        // A key outside the move stays where it was.
        QCOMPARE(registry.action("actObrisi")->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::Key_F9), CtrlDel}));
        QCOMPARE(registry.action("actObrisiRed")->shortcuts(), QList<QKeySequence>{Del});
    }

    void windowKeysLeaveOutFocusedWidgetKeysAndDisabledCommands()
    {
        QWidget window, list(&window);
        CommandRegistry registry(&window);
        registry.add(spec("actVjezbe", {QKeySequence(Qt::CTRL | Qt::Key_E)}));
        // The second argument makes list the owner of the command and of its key.
        registry.add(spec("bitCut", {QKeySequence(Qt::CTRL | Qt::Key_X)}, Qt::WidgetShortcut), &list);
        registry.add(spec("actWebsite", {QKeySequence(Qt::Key_F8)}))->setEnabled(false);
        // Only Ctrl+E is counted: Ctrl+X belongs to a widget command and F8's command is disabled.
        QCOMPARE(registry.windowKeys(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_E)});
        // The keys of a widget command belong to that widget.
        QVERIFY(list.actions().contains(registry.action("bitCut")));
        QVERIFY(!window.actions().contains(registry.action("bitCut")));
        QVERIFY(window.actions().contains(registry.action("actVjezbe")));
    }

    void aTriggeredCommandRunsItsBoundWorkThroughTheRunner()
    {
        QWidget window;
        QStringList log;
        // The runner wraps every bound call; it logs "guard" before it calls work, so the log
        // shows the order.
        CommandRegistry registry(&window, [&log](const std::function<void()> &work) {
            log << "guard";
            work();
        });
        QAction *action = registry.add(spec("actNovi", {QKeySequence(Qt::CTRL | Qt::Key_N)}));
        // With nothing bound the runner is not called at all, so the log stays empty.
        action->trigger(); // nothing bound yet: nothing runs
        QCOMPARE(log, QStringList());
        registry.bind("actNovi", [&log] { log << "first"; });
        action->trigger();
        // A second bind replaces the first rather than adding to it: one trigger logs only
        // "second".
        registry.bind("actNovi", [&log] { log << "second"; });
        action->trigger();
        QCOMPARE(log, (QStringList{"guard", "first", "guard", "second"}));
    }
};

QTEST_MAIN(TestCommandRegistry)
#include "tst_commandregistry.moc"
