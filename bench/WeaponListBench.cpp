// Reading a large weapons.dat into picker rows, from the bytes and through the picker.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BenchPlatform.h"
#include "forms/WeaponPickerDlg.h"
#include "rules/WeaponFile.h"
#include "rules/WeaponList.h"

namespace {

// Measures reading one generated weapon list: parsed from memory as plain bytes, parsed from
// memory as UTF-16, and read from disk for a picker. The two parsing runs build their text before
// the clock starts. The picker run writes its file once, then times reading it, creating the
// dialog and counting its rows, with DestroyWindow left out.
std::string LargeWeaponList(int lines) {
    std::string bytes = "; a long list\n";
    for (int i = 0; i < lines; ++i) {
        if (i % 1000 == 0) {
            bytes += "* Section " + std::to_string(i / 1000) + "\r\n";
        } else {
            bytes += "Weapon number " + std::to_string(i) + ", " + std::to_string(i % 30 + 1) +
                     ", " + std::to_string(i % 50 + 15) + ", " + std::to_string(i % 2 + 1) + "\r\n";
        }
    }
    return bytes;
}

void BM_ReadRows(benchmark::State& state) {
    const std::string bytes = LargeWeaponList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto rows = ReadWeaponRows(bytes);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadRows)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same list saved by Notepad as "Unicode": UTF-16 little-endian with its mark.
void BM_ReadRowsUtf16(benchmark::State& state) {
    const std::string text = LargeWeaponList(static_cast<int>(state.range(0)));
    std::string bytes = "\xFF\xFE";
    // The text is all ASCII, so a zero after each byte makes its little-endian UTF-16 unit: W,
    // 0x57, becomes 57 00.
    for (const char c : text) {
        bytes += c;
        bytes += '\0';
    }
    for (auto _ : state) {
        auto rows = ReadWeaponRows(bytes);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // This is the encoded size, two bytes per character plus the mark, so items per second compare
    // with the plain run better than bytes do.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadRowsUtf16)->Arg(100000)->Unit(benchmark::kMillisecond);

// A Pick opening the picker on the file: read once, shown as text, into the list's rows.
void BM_PickerFillsItsList(benchmark::State& state) {
    BenchPlatform platform;
    const auto folder = std::filesystem::temp_directory_path() / "morvane-bench";
    std::filesystem::create_directories(folder);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the loop reads it.
    std::ofstream(folder / "weapons.dat", std::ios::binary)
        << LargeWeaponList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CWeaponPickerDlg picker(ReadWeaponFileAt("weapons.dat").rows);
        picker.Create();
        const int shown = picker.m_listWeapons.GetCount();
        state.PauseTiming();
        picker.DestroyWindow();
        state.ResumeTiming();
        if (shown == 0) {
            state.SkipWithError("the picker showed no rows");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
// 2,000,001 lines: the longest list users have reported.
BENCHMARK(BM_PickerFillsItsList)->Arg(100000)->Arg(2000001)->Unit(benchmark::kMillisecond);

}  // namespace
