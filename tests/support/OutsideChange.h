#pragma once

#include "support/TestEnvironment.h"

#include <QFile>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

// What another program (a sync tool, a second copy) does to a data file the program
// has open.
enum class Outside { ReplacedByRename, GrownInPlace, RewrittenInPlace, Removed };

inline void changeOutside(const TestEnvironment &env, const QString &name, Outside how, const QByteArray &content)
{
    const QString path = env.path(name);
    switch (how) {
    case Outside::ReplacedByRename:
        env.writeFile(name + ".sync-tmp", content);
        QVERIFY(std::rename(QFile::encodeName(path + ".sync-tmp").constData(), QFile::encodeName(path).constData()) == 0);
        break;
    case Outside::GrownInPlace: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        QCOMPARE(file.write(content), content.size());
        break;
    }
    case Outside::RewrittenInPlace: {
        // Other bytes over ours, the size kept, and within the second of our own last
        // write: only the nanoseconds of the modification time tell.
        const QByteArray name = QFile::encodeName(path);
        struct stat before;
        QVERIFY(::stat(name.constData(), &before) == 0);
        QVERIFY(content.size() <= before.st_size);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(content), content.size());
        file.close();
        timespec times[2] = {before.st_atim, before.st_mtim};
        times[1].tv_nsec = (before.st_mtim.tv_nsec + 1) % 1000000000;
        QVERIFY(::utimensat(AT_FDCWD, name.constData(), times, 0) == 0);
        struct stat after;
        QVERIFY(::stat(name.constData(), &after) == 0);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QVERIFY2(after.st_mtim.tv_nsec != before.st_mtim.tv_nsec, "the file system keeps no nanoseconds");
        break;
    }
    case Outside::Removed:
        QVERIFY(QFile::remove(path));
        break;
    }
}

// The rows of a test run once per kind of outside change, in the int column "how".
inline void addOutsideRows()
{
    QTest::addColumn<int>("how");
    QTest::newRow("replaced by rename") << int(Outside::ReplacedByRename);
    QTest::newRow("grown in place") << int(Outside::GrownInPlace);
    QTest::newRow("rewritten in place, same size") << int(Outside::RewrittenInPlace);
    QTest::newRow("removed") << int(Outside::Removed);
}
