// The remote against the show, on loopback, with a 1920x1080 display window
// and the starter schedule (clients and server in this one process, each
// side working in the same event loop):
//  - KeyToStageMessage: a key typed into the display window until a stage
//    view client has the state message it caused;
//  - RemoteNextToDisplay: a remote's "next" sent until the display window's
//    buffer holds the next screen;
//  - IdleClients: resident memory added by 32 paired clients that said hello
//    and then wait (the clients' own share included, so an upper bound for
//    the server's).
#include "BenchMain.h"
#include "RemoteTestClients.h"
#include "TestLibrary.h"

#include "app/MainFrame.h"
#include "app/RemoteLinkUi.h"
#include "app/VesperonApp.h"
#include "commands/CommandIds.h"
#include "document/VesperonDoc.h"
#include "remote/server/RemoteServer.h"
#include "show/FullScreenWnd.h"
#include "view/VesperonView.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

struct RemoteShowRun
{
    TestLibrary lib{TestLibrary::Content::Starter};
    std::unique_ptr<CVesperonDoc> doc;
    std::unique_ptr<CVesperonApp> app;
    std::unique_ptr<CMainFrame> frame;
    QString token;
    int songScreens = 0;

    RemoteShowRun()
    {
        lib.exec(QStringLiteral(
            "UPDATE config SET [Full Screen]=0, [Top]=0, [Left]=0, [Bottom]=1080, [Right]=1920"));
        doc = lib.openDocument();
        doc->SelectSchedule(1, QStringLiteral("Sunday Morning"));
        app = std::make_unique<CVesperonApp>(doc.get());
        frame = std::make_unique<CMainFrame>(doc.get(), app.get());
        frame->OnCommand(Cmd::Go);
        QTest::qWait(50);
        songScreens = doc->screens().lastScreen - 1;
        RemoteServer::Options options;
        options.port = 0;
        server().start(options);
        token = Pair(server().port(), server().pin()).json.value(QLatin1String("token")).toString();
    }
    ~RemoteShowRun() { frame->OnCommand(Cmd::Stop); }
    RemoteServer &server() { return frame->remote()->server(); }
    CVesperonView &view() { return *frame->view(); }
    // Back to the start before the end screen comes.
    void rewindIfAtEnd()
    {
        if (view().navigator().nextScreen >= songScreens) {
            view().navigator().nextScreen = 0;
        }
    }
};

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    return 0;
}

void BM_KeyToStageMessage(benchmark::State &state)
{
    RemoteShowRun run;
    WsClient stage(run.server().port());
    stage.waitConnected();
    stage.send(
        {{QStringLiteral("type"), QStringLiteral("hello")}, {QStringLiteral("token"), run.token}});
    stage.waitForType(QStringLiteral("state"));
    for (auto _ : state) {
        run.rewindIfAtEnd();
        QTest::qWait(1);
        stage.messages.clear();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(run.view().showWindow(), Qt::Key_Down);
        while (stage.messages.isEmpty() && timer.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_KeyToStageMessage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RemoteNextToDisplay(benchmark::State &state)
{
    RemoteShowRun run;
    WsClient remote(run.server().port());
    remote.waitConnected();
    int id = 0;
    for (auto _ : state) {
        run.rewindIfAtEnd();
        QTest::qWait(110); // under the ten commands a second
        const int before = run.view().composedIndex();
        QElapsedTimer timer;
        timer.start();
        remote.send({{QStringLiteral("type"), QStringLiteral("next")},
                     {QStringLiteral("token"), run.token},
                     {QStringLiteral("id"), ++id}});
        while (run.view().composedIndex() == before && timer.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_RemoteNextToDisplay)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_IdleClients(benchmark::State &state)
{
    for (auto _ : state) {
        RemoteShowRun run;
        QStringList tokens;
        for (int c = 0; c < RemoteServer::kMaxClients; ++c) {
            tokens << Pair(run.server().port(), run.server().pin())
                          .json.value(QLatin1String("token"))
                          .toString();
        }
        QTest::qWait(200);
        const qint64 before = residentKiB();
        std::vector<std::unique_ptr<WsClient>> clients;
        for (int c = 0; c < RemoteServer::kMaxClients; ++c) {
            clients.push_back(std::make_unique<WsClient>(run.server().port()));
            clients.back()->waitConnected();
            clients.back()->send({{QStringLiteral("type"), QStringLiteral("hello")},
                                  {QStringLiteral("token"), tokens.at(c)}});
            clients.back()->waitForType(QStringLiteral("state"));
        }
        QTest::qWait(500);
        state.counters["added_KiB"] = double(residentKiB() - before);
        state.counters["clients"] = run.server().clientCount();
    }
}
BENCHMARK(BM_IdleClients)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BenchSetup benchSetup()
{
    return {.app = BenchSetup::App::Widgets};
}
