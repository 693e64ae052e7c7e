#include "TestRegistry.h"

#include "store/ProgramModules.h"

#include <QTest>

namespace {

int answer()
{
    return 42;
}

} // namespace

class TestProgramModules : public QObject
{
    Q_OBJECT
private slots:
    // A module that is not there is named in the reason; one linked into the
    // program is found without looking for its file.
    void missingAndLinkedModules()
    {
        QString error;
        QVERIFY(!ProgramModules::resolve(QStringLiteral("libvesperon_nothing.so"),
                                         "vesperonNothing", &error));
        QCOMPARE(error, QStringLiteral("libvesperon_nothing.so is not installed."));

        ProgramModules::registerLinked("vesperonAnswer",
                                       reinterpret_cast<ProgramModules::Entry>(&answer));
        error.clear();
        const auto entry = reinterpret_cast<int (*)()>(ProgramModules::resolve(
            QStringLiteral("libvesperon_nothing.so"), "vesperonAnswer", &error));
        QVERIFY(entry);
        QCOMPARE(entry(), 42);
        QVERIFY(error.isEmpty());
    }
};

VESPERON_TEST(TestProgramModules);
#include "tst_programmodules.moc"
