#pragma once

#include "support/TestEnvironment.h"

#include <QFile>
#include <QTest>

#include <cstdio>

// What another program (a sync tool, a second copy) does to a data file the program
// has open.
enum class Outside { ReplacedByRename, GrownInPlace, Removed };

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
    QTest::newRow("removed") << int(Outside::Removed);
}
