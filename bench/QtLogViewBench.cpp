// The simulation window's log list on Qt (offscreen): a million-row log handed to the list,
// shown, and scrolled to its end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <filesystem>
#include <fstream>
#include <memory>

#include "forms/LogRows.h"
#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/WeaponPickerDlg.h"
#include "forms/templates/Resource.h"
#include "rules/WeaponFile.h"
#include "views/qt/ListBox.h"
#include "views/qt/QtDialogView.h"
#include "views/qt/QtPlatform.h"

namespace {

// Times two lists shown by Qt: a made-up log set into one window that lives through the whole run,
// and a picker built anew each round from a file on disk. main installs the Qt platform before a
// benchmark creates its dialogs. Each round pumps the event loop by hand, since nothing here calls
// exec, and pauses the clock to count rows and clear up.
SimulationLog MillionLines() {
    SimulationLog log;
    log.reserve(1'000'000);
    for (int i = 0; static_cast<int>(log.size()) < 999'998; ++i) {
        log.push_back({i, LogRecord::Time, LogRecord::Primary});
        log.push_back({i % 21 + 1, LogRecord::Hit, LogRecord::Primary});
        log.push_back({0, LogRecord::Blank, LogRecord::Primary});
    }
    // The loop adds rows in threes and stops at 999,999, after 333,333 rounds. Cutting one leaves
    // room for the two closing rows, so the log ends at exactly 1,000,000 and stays within the
    // reserve.
    log.resize(999'998);
    log.push_back({0, LogRecord::Blank, LogRecord::Primary});
    log.push_back({0, LogRecord::End, LogRecord::Primary});
    return log;
}

void BM_MillionRowLogShownAndScrolledToItsEnd(benchmark::State& state) {
    CMorvaneDlg form;
    form.Create();
    auto* window = new CSimulationDlg(&form, form);  // frees itself with the form
    window->Create();
    window->ShowWindow(true);
    const SimulationLog log = MillionLines();
    auto* view = dynamic_cast<qt::QtDialogView*>(window->View());
    auto* list = static_cast<qt::ListBoxView*>(view->ControlWidget(window->IndexOf(IDC_LOG)));
    int rows = 0;
    for (auto _ : state) {
        window->m_listLog.SetRows(std::make_shared<LogRows>(log));
        // Pending events run first, so that any layout they do counts in the maximum read next.
        QCoreApplication::processEvents();
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        // repaint draws at once, inside the timed part, where update would only queue a paint
        // event.
        list->viewport()->repaint();
        state.PauseTiming();
        rows = list->model()->rowCount();
        window->m_listLog.ResetContent();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    form.DestroyWindow();
}
BENCHMARK(BM_MillionRowLogShownAndScrolledToItsEnd)->Unit(benchmark::kMillisecond);

// A picker opening on a 100,000-line weapons.dat, its list shown by the Qt view.
void BM_PickerListOnQt(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "morvane-qt-bench";
    std::filesystem::create_directories(folder);
    const auto previous = std::filesystem::current_path();
    // The loop opens the file by its bare name, so this must stay the working directory until it
    // ends.
    std::filesystem::current_path(folder);
    {
        // The enclosing block closes the stream, so the file is complete before the first read.
        // Row 100 is "Weapon number 100, 11, 15, 1".
        std::ofstream file(folder / "weapons.dat", std::ios::binary);
        for (int i = 0; i < state.range(0); ++i) {
            file << "Weapon number " << i << ", " << i % 30 + 1 << ", " << i % 50 + 15 << ", "
                 << i % 2 + 1 << "\r\n";
        }
    }
    int rows = 0;
    for (auto _ : state) {
        CWeaponPickerDlg picker(ReadWeaponFileAt("weapons.dat").rows);
        picker.Create();
        picker.ShowWindow(true);
        QCoreApplication::processEvents();
        state.PauseTiming();
        auto* view = dynamic_cast<qt::QtDialogView*>(picker.View());
        rows = static_cast<qt::ListBoxView*>(view->ControlWidget(picker.IndexOf(IDC_WEAPON_LIST)))
                   ->model()
                   ->rowCount();
        picker.DestroyWindow();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    // Leave the folder before deleting it: Windows refuses to remove a process's current
    // directory.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PickerListOnQt)->Arg(100000)->Arg(2000001)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // QApplication loads its platform plugin when constructed, so the variable must be set before
    // that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qt::QtPlatform platform;
    SetPlatform(&platform);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetPlatform(nullptr);
    return 0;
}
