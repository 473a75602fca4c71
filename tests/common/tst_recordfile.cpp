/*
 * Tests RecordFile, a file of fixed-size records that notices changes made by other programs,
 * refuses every change to a file changed outside or claimed by another copy, and can reopen while
 * keeping a record position. Files are written through TestEnvironment and altered with
 * changeOutside, whose Outside kinds include growth in place, rewriting in place, replacement by
 * rename and removal. changes() lists the four kinds of write, and the tests run them in order
 * against one file.
 */
#include "common/Errors.h"
#include "common/RecordFile.h"
#include "support/OutsideChange.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

namespace {
// Record size in bytes: every record in these tests is four letters.
constexpr int Size = 4;

// The third text is the message FileChangedError must carry, and the fourth is the read-only
// reason that later refusals contain.
RecordFile::Texts texts()
{
    return {QStringLiteral("test file"), QStringLiteral("No test file is open."),
            QStringLiteral("The test file was changed outside Fortavo."), QStringLiteral("the test file is open read-only")};
}

// Every kind of change the protocol makes, each expected to be refused the same way.
QList<std::pair<const char *, std::function<void(RecordFile &)>>> changes()
{
    // Run in this order on "aaaabbbb" they give "wwwwbbbb", then "wwwwbbbbwwww", then an empty
    // file, then "rrrrrrrr".
    return {
        {"write a record", [](RecordFile &f) { f.writeAt(0, "wwww"); }},
        {"add a record", [](RecordFile &f) { f.writeAt(f.size(), "wwww"); }},
        {"truncate", [](RecordFile &f) { f.truncate(0); }},
        {"replace", [](RecordFile &f) { f.replace(QByteArray("rrrrrrrr")); }},
    };
}
}

class TestRecordFile : public QObject {
    Q_OBJECT

private slots:
    // Our own changes leave the file ours; after any outside change every change is
    // refused with the file's own message, the handler runs first, nothing is written.
    void noChangeGoesIntoAFileChangedOutside_data() { addOutsideRows(); }
    void noChangeGoesIntoAFileChangedOutside()
    {
        // how is an Outside kind stored as an int, one row for each kind that addOutsideRows adds.
        QFETCH(int, how);
        TestEnvironment env;
        env.writeFile("r.dat", "aaaabbbb");
        RecordFile file(Size, texts());
        file.open(env.path("r.dat"));
        QVERIFY(file.claim());
        int handled = 0;
        // The handler counts refusals; the file's own changes must leave the count at 0.
        file.setOutsideChangeHandler([&] { ++handled; });
        for (const auto &[name, change] : changes()) {
            change(file);
            QVERIFY2(!file.changedOutside(), name);
        }
        QCOMPARE(handled, 0);
        const QByteArray ours = env.readFile("r.dat");
        QCOMPARE(ours, QByteArray("rrrrrrrr"));

        // From here on each of the four changes must throw FileChangedError, and the handler runs
        // once for each.
        changeOutside(env, "r.dat", Outside(how), "oooo");
        QVERIFY(file.changedOutside());
        for (const auto &[name, change] : changes()) {
            try {
                change(file);
                QFAIL(name);
            } catch (const FileChangedError &e) {
                QCOMPARE(e.message(), QStringLiteral("The test file was changed outside Fortavo."));
            }
        }
        QCOMPARE(handled, int(changes().size()));
        // What the other program left stays as it left it.
        const QByteArray left = Outside(how) == Outside::GrownInPlace       ? ours + "oooo"
                                : Outside(how) == Outside::RewrittenInPlace ? "oooo" + ours.mid(4)
                                                                            : QByteArray("oooo");
        // Starting from ours = "rrrrrrrr": growth in place appends "oooo" for twelve bytes,
        // rewriting in place gives "oooorrrr", and the other kinds that leave a file leave just
        // "oooo".
        if (Outside(how) == Outside::Removed)
            QVERIFY(!QFileInfo::exists(env.path("r.dat")));
        else
            QCOMPARE(env.readFile("r.dat"), left);
    }

    // A file another copy of the program has claimed takes no change from this one,
    // whether it was opened before the claim was refused or read-only for it.
    void aFileClaimedElsewhereTakesNoChange()
    {
        TestEnvironment env;
        env.writeFile("r.dat", "aaaa");
        RecordFile holder(Size, texts()), other(Size, texts());
        holder.open(env.path("r.dat"));
        QVERIFY(holder.claim());
        other.open(env.path("r.dat"));
        // Both objects are in one process, so the refused claim reports this process's pid and the
        // holder's program name.
        QVERIFY(!other.claim());
        QVERIFY(other.heldElsewhere());
        QCOMPARE(other.heldBy().program, QStringLiteral("Fortavo"));
        QCOMPARE(other.heldBy().pid, qint64(::getpid()));
        // Every change on other must throw IoError that contains expected, never FileChangedError,
        // and the file must stay "aaaa".
        const auto refused = [&](const char *expected) {
            for (const auto &[name, change] : changes()) {
                try {
                    change(other);
                    QFAIL(name);
                } catch (const FileChangedError &) {
                    QFAIL(name);
                } catch (const IoError &e) {
                    QVERIFY2(e.message().contains(expected), qPrintable(e.message()));
                }
            }
            QCOMPARE(env.readFile("r.dat"), QByteArray("aaaa"));
        };
        refused("open in another copy of Fortavo");

        // While the mark is held, openForEditing falls back to read-only, and later refusals give
        // the read-only text instead.
        QCOMPARE(other.openForEditing(env.path("r.dat")), RecordFile::Access::ReadOnly);
        QVERIFY2(other.readOnlyReason().contains("open in another copy of Fortavo"), qPrintable(other.readOnlyReason()));
        refused("the test file is open read-only");
        QVERIFY(!holder.changedOutside());

        // Once the holder closes, its mark is gone and the next openForEditing gets read-write.
        holder.close();
        QCOMPARE(other.openForEditing(env.path("r.dat")), RecordFile::Access::ReadWrite);
        other.writeAt(0, "wwww");
        QCOMPARE(env.readFile("r.dat"), QByteArray("wwww"));
    }

    void reopenKeepsAPositionOnlyOnAnUnchangedRecord_data()
    {
        // position is a record index passed by reference; expected is what reopenKeeping leaves in
        // it, and moved is its return value.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("moved");
        // Before: aaaa bbbb. After: aaaa cccc dddd (the second record changed).
        QTest::newRow("unchanged record") << 0 << 0 << false;
        // Record 1 changed from "bbbb" to "cccc", so the position moves to 3, the new record
        // count, and moved is true; record 2 did not exist before, so it also goes to 3 but counts
        // as not moved.
        QTest::newRow("changed record") << 1 << 3 << true;
        QTest::newRow("new record") << 2 << 3 << false;
    }
    void reopenKeepsAPositionOnlyOnAnUnchangedRecord()
    {
        QFETCH(int, position);
        QFETCH(int, expected);
        QFETCH(bool, moved);
        TestEnvironment env;
        env.writeFile("r.dat", "aaaabbbb");
        RecordFile file(Size, texts());
        file.open(env.path("r.dat"));
        changeOutside(env, "r.dat", Outside::ReplacedByRename, "aaaaccccdddd");
        // Reopening must also clear changedOutside, so the write below is allowed.
        QCOMPARE(file.reopenKeeping(position), moved);
        QCOMPARE(position, expected);
        QVERIFY(!file.changedOutside());
        // At record 0 the write overwrites "aaaa" and leaves "ccccdddd" after it; at record 3 it
        // appends a fourth record with nothing after it.
        file.writeAt(qint64(position) * Size, "ffff");
        QCOMPARE(env.readFile("r.dat").mid(position * Size), QByteArray("ffff").append(expected == 0 ? "ccccdddd" : ""));
    }

    // The watch tells each outside change, not this object's own writes, and follows
    // the file through replacements and to a file opened later.
    void theWatchTellsOutsideChanges()
    {
        TestEnvironment env;
        env.writeFile("a.dat", "aaaa");
        env.writeFile("b.dat", "bbbb");
        RecordFile file(Size, texts());
        file.open(env.path("a.dat"));
        int noticed = 0;
        file.watch([&] {
            ++noticed;
            file.reopen();
        });
        // The object's own writes, including a replace, must not reach the watch; the 400 ms wait
        // gives a wrong notice time to arrive.
        file.writeAt(4, "wwww");
        file.replace(QByteArray("rrrr"));
        QTest::qWait(400);
        QCOMPARE(noticed, 0);

        changeOutside(env, "a.dat", Outside::ReplacedByRename, "oooo");
        QTRY_COMPARE(noticed, 1);
        changeOutside(env, "a.dat", Outside::GrownInPlace, "pppp");
        QTRY_COMPARE(noticed, 2);

        // Opening b.dat moves the watch: its outside changes are reported, and a later change to
        // a.dat is not.
        file.open(env.path("b.dat"));
        changeOutside(env, "b.dat", Outside::ReplacedByRename, "qqqq");
        QTRY_COMPARE(noticed, 3);
        changeOutside(env, "a.dat", Outside::ReplacedByRename, "ssss");
        QTest::qWait(400);
        QCOMPARE(noticed, 3);
    }
};

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
