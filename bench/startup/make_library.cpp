// The start-up comparison's libraries:
//   make_library FOLDER ITEMS ENTRIES
//       prints the connect text of FOLDER/bench.sqlite, a library of ITEMS
//       items and one schedule (ID 1) of ENTRIES three-screen chord sheets;
//   make_library --show-at CONNECT LEFT TOP RIGHT BOTTOM
//       puts the library's show full screen on the display at LEFT,TOP.
#include "BenchLibrary.h"

#include "store/Database.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 6 && args.at(0) == QLatin1String("--show-at")) {
        CDatabase db;
        db.open(args.at(1));
        db.execute(QStringLiteral("UPDATE config SET [Full Screen]=1, [Left]=%1, [Top]=%2, "
                                  "[Right]=%3, [Bottom]=%4")
                       .arg(args.at(2).toInt())
                       .arg(args.at(3).toInt())
                       .arg(args.at(4).toInt())
                       .arg(args.at(5).toInt()));
        return 0;
    }
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: make_library FOLDER ITEMS ENTRIES\n"
                             "       make_library --show-at CONNECT LEFT TOP RIGHT BOTTOM\n");
        return 2;
    }
    const QString connect =
        BenchLibrary::create(args.at(0), args.at(1).toInt(), args.at(2).toInt());
    std::printf("%s\n", qPrintable(connect));
    return 0;
}
