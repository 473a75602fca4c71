/*
 * Tests the two locks on a data file. A Mark is claimed by one program while it has the file open
 * and records its pid, host and program name in a lock file beside the data. A WriteLock is held
 * only during a write and waits a given time for another writer. LockHolder forks a child that
 * takes one of them and then sleeps until it is killed, so the tests can see how a lock left by a
 * hung or killed process is treated. Each test uses its own temporary folder and a new empty data
 * file.
 */
#include "common/Errors.h"
#include "common/FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A separate process that holds a lock until it is killed, as a writer that hangs or
// dies in the middle of its work.
class LockHolder {
public:
    // Mark makes the child claim a mark; WriteLock makes it take a write lock with a wait of 0.
    enum class Kind { Mark, WriteLock };
    LockHolder(Kind kind, const QString &path)
    {
        // The child sends one byte, 'y' on success, so the constructor returns only once the lock
        // is really held.
        int ready[2];
        if (::pipe(ready) != 0)
            qFatal("pipe failed");
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            // A mark is made for both kinds, but for WriteLock it is never claimed.
            FileLock::Mark mark(path, QStringLiteral("fortavo-cli"));
            std::unique_ptr<FileLock::WriteLock> write;
            char ok = 'n';
            if (kind == Kind::Mark)
                ok = mark.claim() ? 'y' : 'n';
            else {
                // If this constructor throws, the child ends before it writes to the pipe; the
                // parent then reads nothing and stops with qFatal.
                write = std::make_unique<FileLock::WriteLock>(path, 0);
                ok = 'y';
            }
            if (::write(ready[1], &ok, 1) != 1)
                ::_exit(1);
            // pause returns only after a handled signal, so the loop keeps the child alive until
            // kill() ends it.
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char ok = 0;
        const bool told = ::read(ready[0], &ok, 1) == 1;
        ::close(ready[0]);
        if (!told || ok != 'y')
            qFatal("the holder could not lock");
    }
    ~LockHolder() { kill(); }
    pid_t pid() const { return m_pid; }
    // Sends the signal, SIGKILL by default, and reaps the child; setting m_pid to -1 turns a
    // second call, such as the destructor's, into a no-op.
    void kill(int signal = SIGKILL)
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, signal);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
};
}

class TestFileLock : public QObject {
    Q_OBJECT

    QString dataFile(const QTemporaryDir &dir)
    {
        // Creating the file is all that matters; QFile closes it when the function returns.
        const QString path = dir.filePath(QStringLiteral("workouts.dat"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the fixture");
        return path;
    }

private slots:
    void lockFileLiesBesideTheFileItsLinkNames()
    {
        QTemporaryDir dir;
        const QString path = dataFile(dir);
        // The lock file has the data file's name with a leading dot and a ".lock" suffix, in the
        // same folder.
        QCOMPARE(FileLock::lockFileName(path), dir.path() + "/.workouts.dat.lock");
        QDir(dir.path()).mkdir("links");
        QVERIFY(QFile::link(path, dir.filePath("links/log.dat")));
        // Through the link the name still resolves to the real file's folder and name, so two
        // paths to one file share one lock file.
        QCOMPARE(FileLock::lockFileName(dir.filePath("links/log.dat")), dir.path() + "/.workouts.dat.lock");
    }

    void aSecondMarkIsRefusedAndNamesTheHolder()
    {
        QTemporaryDir dir;
        const QString path = dataFile(dir);
        FileLock::Mark first(path, QStringLiteral("Fortavo"));
        QVERIFY(first.claim());
        FileLock::Mark second(path, QStringLiteral("fortavo-cli"));
        QVERIFY(!second.claim());
        // The refused mark reads its holder back from the lock file; both marks live in this
        // process, so the pid is the test's own.
        QCOMPARE(second.holder().pid, qint64(::getpid()));
        QCOMPARE(second.holder().program, QStringLiteral("Fortavo"));
        QCOMPARE(second.holder().host, FileLock::thisHost());
        QVERIFY(second.note().isEmpty());

        first.release();
        // Once the only claimant releases, the lock file must be gone, and the next claim carries
        // no note.
        QVERIFY2(!QFileInfo::exists(FileLock::lockFileName(path)), "the last holder removes the lock file");
        QVERIFY(second.claim());
        QVERIFY2(second.note().isEmpty(), "a mark released in order is no stale mark");
    }

    void aMarkOfAKilledProcessIsTakenOverWithANote()
    {
        QTemporaryDir dir;
        const QString path = dataFile(dir);
        LockHolder holder(LockHolder::Kind::Mark, path);
        const qint64 pid = holder.pid();
        FileLock::Mark mark(path, QStringLiteral("Fortavo"));
        QVERIFY(!mark.claim());
        QCOMPARE(mark.holder().pid, pid);
        QCOMPARE(mark.holder().program, QStringLiteral("fortavo-cli"));

        // SIGKILL lets no cleanup run in the holder, so the next claim must decide from the
        // recorded pid alone that the holder is gone.
        holder.kill(); // kill -9: the lock file stays behind with its text
        QVERIFY(QFileInfo::exists(FileLock::lockFileName(path)));
        QVERIFY(mark.claim());
        QVERIFY2(mark.note().contains(QStringLiteral("process %1 on").arg(pid)), qPrintable(mark.note()));
        QVERIFY(mark.note().contains("no longer running"));
    }

    // A program ended by the session closing, its display going away or Ctrl+C clears
    // its marks on the way out: the next start finds nothing to take over.
    void aMarkIsClearedWhenTheProgramEnds_data()
    {
        // A signal of 0 means the child ends through std::exit instead of being sent a signal.
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("exit()") << 0;
    }
    void aMarkIsClearedWhenTheProgramEnds()
    {
        QFETCH(int, signal);
        QTemporaryDir dir;
        const QString path = dataFile(dir);
        if (signal != 0) {
            LockHolder holder(LockHolder::Kind::Mark, path);
            // kill waits for the holder to end, so by the check below the lock file must already
            // be removed by the ended program itself.
            holder.kill(signal);
        } else {
            int told[2];
            QVERIFY(::pipe(told) == 0);
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(told[0]);
                FileLock::Mark mark(path, QStringLiteral("Fortavo"));
                const char claimed = mark.claim() ? 'y' : 'n';
                if (::write(told[1], &claimed, 1) != 1)
                    ::_exit(1);
                // std::exit runs atexit handlers and static destructors but not the destructors of
                // locals, so only cleanup tied to process exit can remove the lock file here.
                std::exit(0); // no unwinding: the mark's destructor never runs
            }
            ::close(told[1]);
            char claimed = 0;
            const bool read = ::read(told[0], &claimed, 1) == 1;
            ::close(told[0]);
            ::waitpid(pid, nullptr, 0); // its status: the leak checker may set its own
            QVERIFY2(read && claimed == 'y', "the child could not claim the mark");
        }
        QVERIFY2(!QFileInfo::exists(FileLock::lockFileName(path)), "the ended program left its lock file");
        FileLock::Mark mark(path, QStringLiteral("Fortavo"));
        QVERIFY(mark.claim());
        QVERIFY2(mark.note().isEmpty(), qPrintable(mark.note()));
    }

    // A lock file removed under a writer in another process would let the next writer
    // lock a new file of that name and write alongside it.
    void aReleaseLeavesTheLockFileWhileAnotherProcessWrites()
    {
        QTemporaryDir dir;
        const QString path = dataFile(dir);
        // The other process holds a write lock but no mark; the release must see that the lock
        // file is in use and keep it.
        LockHolder writer(LockHolder::Kind::WriteLock, path);
        FileLock::Mark mark(path, QStringLiteral("Fortavo"));
        QVERIFY(mark.claim());
        mark.release();
        QVERIFY2(QFileInfo::exists(FileLock::lockFileName(path)), "the lock file went while another process wrote");
        // While the other process still holds its write lock, a write lock that waits 100 ms fails
        // with IoError.
        QVERIFY_THROWS_EXCEPTION(IoError, FileLock::WriteLock(path, 100));

        writer.kill();
        QVERIFY(mark.claim());
        mark.release();
        QVERIFY2(!QFileInfo::exists(FileLock::lockFileName(path)), "the last holder removes the lock file");
    }

    void anUnlockedMarkOfAnotherHostIsNotTakenOver()
    {
        QTemporaryDir dir;
        const QString path = dataFile(dir);
        QFile lock(FileLock::lockFileName(path));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The text is the pid, the host and the program, one per line. It names another host and
        // no process holds a lock, yet the claim is still refused, and holder() reports that host
        // and pid.
        lock.write("4242\nsome-other-host.invalid\nFortavo\n");
        lock.close();
        FileLock::Mark mark(path, QStringLiteral("fortavo-cli"));
        QVERIFY(!mark.claim());
        QCOMPARE(mark.holder().host, QStringLiteral("some-other-host.invalid"));
        QCOMPARE(mark.holder().pid, qint64(4242));
    }

    void writersWaitForEachOtherAndAKilledWriterBlocksNobody()
    {
        QTemporaryDir dir;
        const QString path = dataFile(dir);
        LockHolder holder(LockHolder::Kind::WriteLock, path);
        try {
            // The 200 ms wait runs out while the child holds the lock; the message must name the
            // file in native separators.
            FileLock::WriteLock lock(path, 200);
            QFAIL("a second writer got the lock");
        } catch (const IoError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("another program has been writing it")), qPrintable(e.message()));
            QVERIFY(e.message().contains(QDir::toNativeSeparators(path)));
        }
        holder.kill();
        FileLock::WriteLock lock(path, 0); // kill -9 of the writer: the next one proceeds
        FileLock::WriteLock nested(path, 0); // a writer that locks again inside its write does not wait for itself
    }

    void markAndWriteLockAreIndependent()
    {
        QTemporaryDir dir;
        const QString path = dataFile(dir);
        FileLock::Mark mark(path, QStringLiteral("Fortavo"));
        // A claimed mark does not block a write lock in the same process, and the end of the write
        // leaves the mark claimed.
        QVERIFY(mark.claim());
        {
            // The holder of the mark writes, and so may a forced fortavo-cli.
            FileLock::WriteLock lock(path, 0);
        }
        QVERIFY2(QFileInfo::exists(FileLock::lockFileName(path)), "the mark keeps its lock file");
        FileLock::Mark other(path, QStringLiteral("fortavo-cli"));
        QVERIFY2(!other.claim(), "the end of a write leaves the mark in place");
    }
};

QTEST_GUILESS_MAIN(TestFileLock)
#include "tst_filelock.moc"
