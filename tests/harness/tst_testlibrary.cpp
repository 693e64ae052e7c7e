#include "TestLibrary.h"
#include "TestRegistry.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {
// SQLite counts the transactions committed to a file in its header.
quint32 fileChangeCounter(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray header = file.read(100);
    return header.size() == 100 ? qFromBigEndian<quint32>(header.constData() + 24) : 0;
}
} // namespace

class TestFixtureLibrary : public QObject
{
    Q_OBJECT
private slots:
    // Schema and content go to the disk in one commit, not one per statement.
    void builtInOneCommit_data()
    {
        QTest::addColumn<int>("content");
        QTest::newRow("empty") << int(TestLibrary::Content::Empty);
        QTest::newRow("minimal") << int(TestLibrary::Content::Minimal);
        QTest::newRow("starter") << int(TestLibrary::Content::Starter);
    }
    void builtInOneCommit()
    {
        QFETCH(int, content);
        TestLibrary lib{TestLibrary::Content(content)};
        QCOMPARE(fileChangeCounter(lib.path()), 1u);
        // Builders after the constructor still write at once.
        lib.addSchedule("Sunday");
        QCOMPARE(fileChangeCounter(lib.path()), 2u);
    }
};

VESPERON_TEST(TestFixtureLibrary);
#include "tst_testlibrary.moc"
