// Benchmark of Game > Save and Game > Load: the nine files of a full new league written and read back.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "fixtures/ScratchFolder.h"
#include "fixtures/ShippedLeagueFixture.h"
#include "platform/Crt.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/Catalogue.h"
#include "shell/FileLoad.h"
#include "shell/GridletView.h"

namespace {

namespace fs = std::filesystem;

using TempFolder = turf::test::ScratchFolder;

// A 30-team league from New Game, saved once under a catalogue entry.
struct SavedLeague {
    TempFolder folder;
    fs::path universe = folder.path() / "universe";
    CGridletView view;

    SavedLeague() {
        const fs::path install = folder.path() / "install";
        turf::fixture::WriteShippedFiles(install);
        turf::fixture::PrepareView(view, install, universe);
        view.m_newGameDialog = [](const NewGameOffer&) {
            return std::optional(NewGameSettings{5, 1, 1, "Bench Mark"});
        };
        view.m_taskListHidden = 1;
        sys::Srand(1998);
        view.NewGame();
        if (!view.m_gameActive) throw std::runtime_error("New Game failed");
        CLeagueLogic logic;
        AppendCatalogueEntry(logic, universe / std::string(kCatalogueFileName), SaveNameOf(view.m_savePath),
                             "Bench Mark");
        view.m_hasSaveEntry = 1;
        view.m_catalogueExists = 1;
    }
};

// Game > Save of a game that has its catalogue entry: the nine files written and put in place.
void BM_Save(benchmark::State& state) {
    res::RegisterDialogTemplates();
    ui::TestHost host;  // a save shows nothing unless it fails
    ui::ScopedHost scoped(host);
    SavedLeague league;
    for (auto _ : state) {
        if (!league.view.SaveGame()) state.SkipWithError("the save failed");
    }
    state.counters["players"] = league.view.m_playerCount;
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// Game > Load of that save, the Load Saved Game dialog answered by script.
void BM_Load(benchmark::State& state) {
    res::RegisterDialogTemplates();
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    SavedLeague league;
    league.view.SaveGame();
    const std::string name = SaveNameOf(league.view.m_savePath);
    host.OnDialog(CFileLoadDlg::IDD, [](ui::Dialog& d) {
        d.Item<ui::ListView>(CFileLoadDlg::kListId).UserClick(0);
        d.Click(ui::IdOk);
    });
    CGridletView reader;
    turf::fixture::PrepareView(reader, league.folder.path() / "install", league.universe);
    reader.m_taskListHidden = 1;
    for (auto _ : state) {
        reader.FreeLeagueArrays();
        reader.m_gameActive = 0;  // no question about ending an open game
        reader.LoadGame();
        if (!reader.m_gameActive) state.SkipWithError("the load failed");
    }
    state.counters["players"] = reader.m_playerCount;
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

}  // namespace
