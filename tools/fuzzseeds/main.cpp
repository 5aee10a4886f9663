// Writes the seed corpora of the fuzz targets: one folder per target, holding valid files of the kind
// the target reads, from the staged install folder, a small save and a save of a new game.
//   turf_fuzzseeds --stage <install folder> --out <corpus folder>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "league/LeagueLogic.h"
#include "league/ShippedReaders.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"
#include "platform/TestHost.h"
#include "season/DraftFile.h"
#include "shell/Catalogue.h"
#include "shell/GridletView.h"
#include "shell/GridletViewStartup.h"
#include "shell/NameBlocks.h"
#include "support/FuzzSupport.h"
#include "tools/driver/Driver.h"

namespace fs = std::filesystem;
using turf::fuzz::Bytes;

namespace {

// The saved-game targets and the file each one fuzzes.
struct SaveTarget {
    const char* name;
    SaveFile file;
};
constexpr SaveTarget kSaveTargets[] = {
    {"save_players", SaveFile::Players},     {"save_gameinfo", SaveFile::GameInfo},
    {"save_staff", SaveFile::Staff},         {"save_honors", SaveFile::Honors},
    {"save_stadiums", SaveFile::Stadiums},   {"save_teamstats", SaveFile::TeamStats},
    {"save_teamprefs", SaveFile::TeamPrefs}, {"save_genmgr", SaveFile::GenMgr},
    {"save_schedule", SaveFile::Schedule},   {"save_index", SaveFile::GameLogIndex},
};

class Corpus {
public:
    explicit Corpus(fs::path root) : root_(std::move(root)) {}
    // Adds a seed to the target's folder.
    void Add(const std::string& target, const std::string& seed, const Bytes& bytes) {
        const fs::path folder = root_ / target;
        fs::create_directories(folder);
        turf::fuzz::WriteBytes(folder / seed, bytes);
    }
    void AddFile(const std::string& target, const std::string& seed, const fs::path& file) {
        if (fs::exists(file)) Add(target, seed, turf::fuzz::ReadBytes(file));
    }

private:
    fs::path root_;
};

Bytes Concat(std::string_view magic, std::initializer_list<int> words) {
    Bytes bytes(magic.begin(), magic.end());
    for (int w : words) {
        const Int16Bytes b = EncodeInt16(w);
        bytes.push_back(b.low);
        bytes.push_back(b.high);
    }
    return bytes;
}

void WriteSeeds(const fs::path& stage, const fs::path& out) {
    fs::remove_all(out);
    fs::create_directories(out);
    Corpus corpus(out);
    const fs::path work = turf::fuzz::Scratch("seeds");

    // The small save of the saved-game targets, and the index files it carries.
    const fs::path small = work / "00000001";
    turf::fuzz::WriteSmallSave(small);
    for (const SaveTarget& t : kSaveTargets) corpus.AddFile(t.name, "small", SaveFilePath(small, t.file));
    corpus.Add("save_index", "empty", Concat(FormatOf(SaveFile::GameLogIndex).magic, {0, 0}));

    // A new game of the staged install, saved: its nine files, catalogue and GM records.
    const fs::path universe = work / "universe";
    {
        turf::driver::Driver driver(stage, universe);
        turf::driver::NewGameOptions options;
        options.seed = 7;
        options.team = 0;
        options.gmName = "Pat Doe";
        driver.NewGame(options);
        const fs::path base = universe / driver.SaveAs();
        for (const SaveTarget& t : kSaveTargets)
            corpus.AddFile(t.name, "new-game", SaveFilePath(base, t.file));
    }
    corpus.AddFile("catalogue", "new-game", universe / kCatalogueFile);
    corpus.AddFile("gm_records", "new-game", universe / kGMRecordsFile);

    // A catalogue of three entries with a gap behind them, and an empty one.
    {
        ui::TestHost host;
        host.AllowAnyMessage();
        ui::ScopedHost scoped(host);
        CLeagueLogic logic;
        const fs::path file = work / "three.gff";
        for (const char* name : {"00000001", "00000002", "00000003", "00000004"})
            AppendCatalogueEntry(logic, file, name, std::string("Season 2000, Week ") + name[7]);
        std::vector<SavedGameEntry> entries;
        ReadCatalogue(file, entries);
        RemoveCatalogueEntry(logic, file, 1, "00000002");
        corpus.AddFile("catalogue", "three", file);
        corpus.Add("catalogue", "empty", Concat(kCatalogueMagic, {0}));

        // GM records with every row, counter and option in use.
        CGridletView view;
        view.m_gmRecordsPath = work / kGMRecordsFile;
        for (std::size_t i = 0; i < view.m_gmRecords.size(); ++i)
            view.m_gmRecords[i] = {
                "Pat Doe " + std::to_string(i), 900 - static_cast<int>(i), 2000, 1, static_cast<int>(i),
                "Mon Jan 03 10:00:00 2000"};
        view.m_saveCounter = 70000;
        view.m_nextGameLogNumber = 123456;
        view.m_nextBoxScoreNumber = 9999999;
        view.m_optGameLogs = 2;
        view.m_optBoxScores = 1;
        view.WriteGMRecordsFile();
        corpus.AddFile("gm_records", "full", view.m_gmRecordsPath);
    }

    // The shipped files.
    corpus.AddFile("team_names", "nicks", stage / kShippedTeamNamesFile);
    corpus.AddFile("shipped_players", "players", stage / shipped::kPlayersFileName);
    corpus.AddFile("shipped_plans", "prefs", stage / shipped::kPrefsFileName);
    corpus.AddFile("shipped_stadiums", "stadium", stage / shipped::kStadiumFileName);
    corpus.AddFile("shipped_schedule", "schedu", stage / shipped::kScheduleFileName);
    for (const fs::directory_entry& e : fs::directory_iterator(stage)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("sch", 0) == 0 && name != shipped::kScheduleFileName && e.path().extension() == ".gdt")
            corpus.AddFile("shipped_template", e.path().stem().string(), e.path());
    }
    corpus.AddFile("rollover_template", "sch30", stage / shipped::TemplateFileName(30));
    // A player base cut to its first players per team, so that the fuzzer starts on small files.
    {
        std::vector<PlayerRecord> players;
        if (shipped::ReadPlayers(stage / shipped::kPlayersFileName, players) == sys::ReadStatus::Ok) {
            std::vector<PlayerRecord> few;
            std::vector<int> perTeam(kMaxTeams + 1, 0);
            for (const PlayerRecord& p : players) {
                const int team = p[pl::kTeam];
                if (team >= 0 && team <= kMaxTeams && perTeam[static_cast<std::size_t>(team)]++ < 2)
                    few.push_back(p);
            }
            corpus.Add("shipped_players", "few", shipped::EncodePlayers(few));
        }
    }

    // A draft file of three prospects for the draft-file target's league of 2000.
    {
        Bytes gaf(draftfile::kMagic.begin(), draftfile::kMagic.end());
        auto put = [&gaf](int w) {
            const Int16Bytes b = EncodeInt16(w);
            gaf.push_back(b.low);
            gaf.push_back(b.high);
        };
        put(3);
        for (int position : {kPosQB, kPosWR, kPosS}) {
            const int inches = position == kPosQB ? 75 : 72;
            for (int w : {position, position + 1, position, inches / 12 * 100 + inches % 12, 200, 1978, 7})
                put(w);
            for (int a = 0; a < pl::kAttrCount; ++a) put(400 + a);
        }
        corpus.Add("draft_file", "three", gaf);
    }

    // The name libraries, and a small library with both layouts' count strings.
    for (const char* name : {kFirstNamesFile, kLastNamesFile, kCollegeNamesFile})
        corpus.AddFile("name_library", fs::path(name).stem().string(), stage / name);
    corpus.Add("name_library", "small",
               sys::EncodeNameLibrary({{1, "Aaron"},
                                       {2, "Abel"},
                                       {999, "2"},
                                       {1001, "Bo"},
                                       {1999, "1"},
                                       {2001, "Cy"},
                                       {2999, "1"},
                                       {3001, "Dag"},
                                       {3999, "1"},
                                       {9999, "1"}}));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = sys::Arguments(argc, argv);
    const auto stage = sys::OptionValue(args, "--stage");
    const auto out = sys::OptionValue(args, "--out");
    if (!stage || !out || stage->empty() || out->empty()) {
        std::cerr << "usage: turf_fuzzseeds --stage <install folder> --out <corpus folder>\n";
        return 2;
    }
    try {
        WriteSeeds(*stage, *out);
    } catch (const std::exception& e) {
        std::cerr << "turf_fuzzseeds: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
