// benchmark_screens: what a step on the board and a scroll of the game list cost, each with the
// whole window of 1280 by 800 drawn in software, as a share of one frame at 60 Hz.
#include "platform/QtPlatform.h"
#include "views/MainWindow.h"
#include "views/TarveloBoardView.h"
#include "views/TarveloGamesView.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <benchmark/benchmark.h>

using namespace tarvelo;

namespace {

struct Viewer {
    explicit Viewer(std::int64_t games) {
        std::string text;
        while (games-- > 0)
            text += "[Event \"Open\"] [White \"One\"] [Black \"Other\"] 1. e4 {Best.} e5 2. f4 *\n";
        app.pgn_file = std::make_unique<PgnFile>(std::move(text));
        app.processDgList();
        main.window()->resize(1280, 800);
        app.push(Screen::Games);
        // The first draw happens here, before measure starts its clock.
        draw();
    }

    void draw() const {
        // Pending events run first, so that the grabbed picture includes what the action changed.
        QCoreApplication::processEvents();
        main.window()->grabWindow();
    }

    void measure(benchmark::State& state, const std::function<void()>& action) const {
        QElapsedTimer clock;
        clock.start();
        while (state.KeepRunning()) {
            action();
            draw();
        }
        // Milliseconds become frames at 60 Hz, then kAvgIterations divides by the iterations: 500
        // ms are 30 frames, or 3 a step over 10 steps.
        const double frames = static_cast<double>(clock.elapsed()) * 60 / 1000;
        state.counters["frames"] = {frames, benchmark::Counter::kAvgIterations};
    }

    // Declaration order matters: the app is built on the platform and the window on the app, and
    // they are destroyed in reverse.
    QtPlatform platform;
    Tarvelo app{platform};
    MainWindow main{app};
};

void step(benchmark::State& state) {
    Viewer viewer(1);
    qobject_cast<TarveloGamesView*>(viewer.main.view())->viewClick();
    // The view is fetched again, as the click has replaced the games list with the board.
    auto* board = qobject_cast<TarveloBoardView*>(viewer.main.view());
    board->sound_enabled = false;
    board->moveCallOut_openHandler();
    viewer.measure(
        state, [&] { viewer.app.move_row_at == 0 ? board->lastMoveFn() : board->firstMoveFn(); });
}

void scroll(benchmark::State& state) {
    const Viewer viewer(state.range());
    auto* list = viewer.main.window()->findChild<QQuickItem*>("pgnDatagrid");
    const double middle = list->property("contentHeight").toDouble() / 2;
    int travelled = 0;
    viewer.measure(state, [&] {
        // Offsets run 50, 100 up to 24,950 and then 0, so the list keeps moving within a bounded
        // stretch from its middle.
        travelled = (travelled + 50) % 25'000;
        list->setProperty("contentY", middle + travelled);
    });
}

BENCHMARK(step)->UseRealTime()->Unit(benchmark::kMillisecond);
// Two list lengths show whether the cost of a scroll depends on the number of games.
BENCHMARK(scroll)->Arg(1'000)->Arg(1'000'000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    // Must precede the QGuiApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication qt(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
