// A New Game league for the engine's whole-game tests.
#include "support/NewGameLeague.h"

#include <optional>
#include <stdexcept>

#include "fixtures/ShippedLeagueFixture.h"
#include "platform/Crt.h"
#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"

namespace engine_fixture {

NewGameLeague::NewGameLeague(std::uint32_t seed) : universe(folder.path() / "universe") {
    res::RegisterDialogTemplates();
    const std::filesystem::path install = folder.path() / "install";
    turf::fixture::WriteShippedFiles(install);
    turf::fixture::PrepareView(view, install, universe);
    // Name libraries of a few names: the games show them, and the week board needs them to load.
    view.m_firstNamesDll = install / "firstnames.tbl";
    view.m_lastNamesDll = install / "lastnames.tbl";
    std::vector<sys::NameLibrary::Entry> entries;
    for (int id = 1; id <= 40; ++id) entries.push_back({id, "Name" + std::to_string(id)});
    sys::WriteNameLibrary(view.m_firstNamesDll, entries);
    sys::WriteNameLibrary(view.m_lastNamesDll, entries);
    view.m_newGameDialog = [](const NewGameOffer&) { return std::optional(NewGameSettings{5, 1, 1, "Engine Test"}); };
    view.m_taskListHidden = 1;
    ui::TestHost host;  // New Game without an open game shows nothing
    ui::ScopedHost scoped(host);
    sys::Srand(seed);
    view.NewGame();
    if (view.m_gameActive != 1) throw std::runtime_error("New Game failed");
    names.Load(view.m_firstNamesDll, view.m_lastNamesDll);
    table = {view.m_cities.data(), view.m_nicknames.data(), view.m_abbreviations.data(), view.m_teamCount,
             view.m_humanTeam};
}

GameSetup NewGameLeague::Setup(int home, int visitor) {
    GameSetup s = GameDaySetup(view, table, home, visitor, names);
    s.folder = universe;
    return s;
}

}  // namespace engine_fixture
