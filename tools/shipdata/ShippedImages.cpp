// The shipped player base, game plans, stadiums and schedules as file images, and their summary.
#include "tools/shipdata/ShippedImages.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <map>
#include <sstream>
#include <stdexcept>

#include "league/ShippedReaders.h"
#include "tools/shipdata/GamePlans.h"
#include "tools/shipdata/SeasonBuilder.h"

namespace shipdata {

namespace {

// Division indices run 0..5: conference 1 holds 0-2 and conference 2 holds 3-5, which is why a
// count of six divisions sizes the per-division tallies below.
constexpr int kDivisionsPerConference = 3;
constexpr int kDivisions = 6;
// The city a stadium slot past the end of the franchise table must name, so that a spare stadium
// is declared as such in stadiums.txt and not left to whatever a slot happens to hold.
constexpr std::string_view kSpareCity = "-";

// Turns a 1-based conference and division into the 0..5 index; conference 2, division 1 gives (2 -
// 1) x 3 + 1 - 1 = 3.
int DivisionOf(const TeamNameEntry& e) {
    return (e.conference - 1) * kDivisionsPerConference + e.division - 1;
}

// Tallies teams per division index, which must lie in 0..5, and rejects a league whose three
// conference-2 divisions differ in size. With sizes 4, 4 and 3 it throws; with 4, 4 and 4 it
// passes.
void RequireEqualConference2(const shipped::Divisions& league) {
    std::array<int, kDivisions> size{};
    for (int d : league) ++size[static_cast<std::size_t>(d)];
    if (size[3] != size[4] || size[4] != size[5])
        throw std::runtime_error("a league of " + std::to_string(league.size()) +
                                 " teams has conference-2 divisions of " + std::to_string(size[3]) + ", " +
                                 std::to_string(size[4]) + " and " + std::to_string(size[5]) +
                                 " teams: no template serves all three rotations");
}

}  // namespace

// Keeps the table's order, so franchise i becomes entry i with its division index and entry year.
std::vector<shipped::Franchise> ToFranchises(const std::vector<TeamNameEntry>& table) {
    std::vector<shipped::Franchise> out;
    for (const TeamNameEntry& e : table) out.push_back({DivisionOf(e), e.entryYear});
    return out;
}

// Builds the season directly on team indices and writes each opponent as its index plus one, so
// team 0 is written as 1.
std::vector<std::uint8_t> FirstSeasonFile(const shipped::Divisions& firstSeason) {
    const shipped::ScheduleRows rows =
        RowsFromGames(firstSeason, BuildSeason(firstSeason), [](int team) { return team + 1; });
    return shipped::EncodeWordFile(shipped::kScheduleMagic, shipped::WordsFromRows(rows));
}

// Rows are the template keys in ascending order, and each row's division is the key's tens digit
// minus one, so key 23 lands in division 1. Unlike the first-season file, an opponent is written
// as that row's key, not as an index.
std::vector<std::uint8_t> TemplateFile(const shipped::Divisions& league) {
    RequireEqualConference2(league);
    const std::vector<int> keys = TemplateKeys(league);
    shipped::Divisions rowDivision;
    for (int key : keys) rowDivision.push_back(key / 10 - 1);
    const shipped::ScheduleRows rows = RowsFromGames(
        rowDivision, BuildSeason(rowDivision), [&](int row) { return keys[static_cast<std::size_t>(row)]; });
    return shipped::EncodeWordFile(shipped::kScheduleMagic, shipped::WordsFromRows(rows));
}

// The first franchise's entry year stands for the first season; an empty table gives year 0,
// though BuildShippedFiles throws on an empty table before calling this.
std::vector<std::uint8_t> PlayersFile(const std::vector<TeamNameEntry>& franchises,
                                      const std::array<int, 6>& nameCounts) {
    const std::vector<shipped::Franchise> table = ToFranchises(franchises);
    const std::vector<PlayerRecord> players = BuildPlayerBase(
        franchises.empty() ? 0 : franchises[0].entryYear, shipped::FirstSeasonTeams(table), nameCounts);
    return shipped::EncodePlayers(players);
}

// Checks every stadium slot against the franchise table before building anything. A slot below the
// table size must name that franchise's city, and any later slot must name the spare city; with
// three franchises, slot 5 must say "-". The files come out as players, game plans, stadiums,
// first-season schedule, then one template per reachable league size.
std::vector<ShippedFile> BuildShippedFiles(const std::vector<TeamNameEntry>& franchises,
                                           const std::vector<StadiumSource>& stadiums,
                                           const std::array<int, 6>& nameCounts) {
    if (franchises.empty()) throw std::runtime_error("the franchise table is empty");
    for (const StadiumSource& s : stadiums) {
        const std::string expected = s.slot < static_cast<int>(franchises.size())
                                         ? franchises[static_cast<std::size_t>(s.slot)].city
                                         : std::string(kSpareCity);
        if (s.city != expected)
            throw std::runtime_error("stadium slot " + std::to_string(s.slot) + " is for '" + s.city +
                                     "', the franchise table has '" + expected + "'");
    }
    const std::vector<shipped::Franchise> table = ToFranchises(franchises);
    // The first entry's year is taken as the first season for the stadium images, as in
    // PlayersFile.
    const int firstSeason = franchises[0].entryYear;

    std::vector<ShippedFile> files;
    files.push_back({std::string(shipped::kPlayersFileName), PlayersFile(franchises, nameCounts)});
    files.push_back({std::string(shipped::kPrefsFileName),
                     shipped::EncodeWordFile(shipped::kPrefsMagic, BuildGamePlans())});
    files.push_back({std::string(shipped::kStadiumFileName),
                     shipped::EncodeWordFile(shipped::kStadiumMagic, BuildStadiums(stadiums, firstSeason))});
    files.push_back({std::string(shipped::kScheduleFileName),
                     FirstSeasonFile(shipped::LeagueDivisions(table, shipped::FirstSeasonTeams(table)))});
    // Each league size the table can reach gets its own template, named by its team count.
    for (int teams : shipped::ReachableTeamCounts(table))
        files.push_back(
            {shipped::TemplateFileName(teams), TemplateFile(shipped::LeagueDivisions(table, teams))});
    return files;
}

// ---- summary ------------------------------------------------------------------------------------

namespace {

// Skips the header and decodes the rest as 16-bit words, two bytes each. An odd trailing byte is
// dropped, so a file of header plus 7 bytes yields 3 words.
std::vector<int> Words(const ShippedFile& f) {
    std::vector<int> words((f.bytes.size() - shipped::kHeaderBytes) / 2);
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] =
            DecodeInt16(f.bytes[shipped::kHeaderBytes + 2 * i], f.bytes[shipped::kHeaderBytes + 2 * i + 1]);
    return words;
}

// Reads kGamePlanInts words per slot for kMaxTeams slots. The run shares are words 0, 5, 10 and 11
// of a plan, and the fourth-down and red-zone willingness are words 16 and 29.
void SummarizePlans(std::ostringstream& out, const std::vector<int>& w) {
    out << "prefs.gdt: 42 game plans (run shares 1st&1-2 / 2nd&3-7 / 3rd&8-10 / 3rd&11+, 4th-down and red-zone\n"
           "  willingness, pass mix screen..31+, run mix LE..RE, penalty weights)\n";
    for (int t = 0; t < kMaxTeams; ++t) {
        const int* p = w.data() + static_cast<std::ptrdiff_t>(t) * kGamePlanInts;
        out << "  slot " << std::setw(2) << t << ": runs " << std::setw(2) << p[0] << "/" << std::setw(2)
            << p[5] << "/" << std::setw(2) << p[10] << "/" << std::setw(2) << p[11] << "  will " << p[16]
            << "/" << p[29] << "  pass";
        for (int i = 0; i < 5; ++i) out << " " << std::setw(2) << p[gp::kPassMix + i];
        out << "  run";
        for (int i = 0; i < 7; ++i) out << " " << std::setw(2) << p[gp::kRunMix + i];
        out << "  pen";
        for (int i = 0; i < 4; ++i) out << " " << p[gp::kPenaltyGeneral + i];
        out << "\n";
    }
}

// Reads kStadiumInts words per slot. A slot past the franchise table is labelled "(spare)",
// matching the spare city that BuildShippedFiles demands for such slots.
void SummarizeStadiums(std::ostringstream& out, const std::vector<int>& w,
                       const std::vector<TeamNameEntry>& franchises) {
    out << "stadium.gdt: 42 stadiums (type, opened, capacity and club seats in hundreds, boxes, loyalty, support,\n"
           "  competition, cost factor, family income, seat prices, club/box/licence prices, price index)\n";
    for (int t = 0; t < kMaxTeams; ++t) {
        std::span<const int> s(w.data() + static_cast<std::ptrdiff_t>(t) * kStadiumInts, kStadiumInts);
        const std::string city = t < static_cast<int>(franchises.size())
                                     ? franchises[static_cast<std::size_t>(t)].city
                                     : "(spare)";
        out << "  slot " << std::setw(2) << t << " " << std::left << std::setw(15) << city << std::right
            << " t" << s[0] << " " << s[1] << " cap " << s[2] << " box " << std::setw(3) << s[3] << " club "
            << std::setw(2) << s[4] << "  loy " << s[6] << " sup " << std::setw(2) << s[7] << " comp " << s[9]
            << " cost " << s[10] << " inc " << s[11] << "  $" << s[12] << "/" << s[13] << "/" << s[14] << "/"
            << s[15] << " club " << s[16] << " box " << s[17] << " psl " << s[19] << "  index "
            << shipped::StadiumPriceIndex(s) << " box index " << shipped::BoxPriceIndex(s) << "\n";
    }
}

// A slot's words are: 0 the week, 1 the away flag (0 means home), 2 the division flag, 3 the
// conference flag and 4 the opponent. Templates are labelled with the keys that TemplateKeys gives
// for a league of the same row count, so row r shows its key.
void SummarizeSchedule(std::ostringstream& out, const ShippedFile& f,
                       const std::vector<TeamNameEntry>& franchises, bool isTemplate) {
    const shipped::ScheduleRows rows = shipped::RowsFromWords(Words(f));
    const int n = static_cast<int>(rows.size());
    const std::vector<int> keys =
        isTemplate ? TemplateKeys(shipped::LeagueDivisions(ToFranchises(franchises), n)) : std::vector<int>{};

    out << f.name << ": " << (isTemplate ? "template for " : "first season, ") << n
        << " teams\n  games per week:";
    // Indexed by the week number itself, so the low indices below the first exhibition week stay
    // zero. Only home slots are counted, so each game counts once: a week in which all 16 teams
    // play shows 8.
    std::array<int, shipped::kLastRegularWeek + 1> perWeek{};
    for (const auto& row : rows)
        for (int s = 0; s < kSeasonSlots; ++s)
            if (shipped::SlotWord(row, s, 1) == 0)
                ++perWeek[static_cast<std::size_t>(shipped::SlotWord(row, s, 0))];
    for (int week = shipped::kFirstExhibitionWeek; week <= shipped::kLastRegularWeek; ++week) {
        // The bar separates the exhibition weeks from the regular season.
        if (week == shipped::kFirstRegularWeek) out << " |";
        out << " " << perWeek[static_cast<std::size_t>(week)];
    }
    out << "\n  " << (isTemplate ? "row key" : "team   ")
        << "                      exh h/a  reg h/a  div conf other  bye  rematch gap\n";
    for (int r = 0; r < n; ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        std::ostringstream who;
        if (isTemplate)
            who << std::setw(3) << r << " "
                << (static_cast<std::size_t>(r) < keys.size() ? keys[static_cast<std::size_t>(r)] : 0);
        else
            who << std::setw(3) << r << " " << franchises[static_cast<std::size_t>(r)].city << " "
                << franchises[static_cast<std::size_t>(r)].nickname;
        // A gap of 99 marks that no division opponent has yet been met twice, and it prints as 0.
        int exhHome = 0, regHome = 0, div = 0, conf = 0, other = 0, bye = 0, gap = 99;
        std::array<bool, shipped::kLastRegularWeek + 1> played{};
        std::map<int, int> lastWeekAgainst;
        for (int s = 0; s < kSeasonSlots; ++s) {
            const int week = shipped::SlotWord(row, s, 0), away = shipped::SlotWord(row, s, 1);
            // Exhibition slots add only to the home tally and stay out of the regular-season
            // counts.
            if (s < kExhibitionSlots) {
                exhHome += away == 0;
                continue;
            }
            played[static_cast<std::size_t>(week)] = true;
            regHome += away == 0;
            const int opp = shipped::SlotWord(row, s, 4);
            // A game is classed by the division flag first, then the conference flag, and
            // otherwise counts as other.
            if (shipped::SlotWord(row, s, 2)) {
                ++div;
                // The gap is the smallest number of weeks between two meetings with the same
                // division opponent; meetings in weeks 7 and 12 give 5.
                if (auto it = lastWeekAgainst.find(opp); it != lastWeekAgainst.end())
                    gap = std::min(gap, week - it->second);
                lastWeekAgainst[opp] = week;
            } else if (shipped::SlotWord(row, s, 3)) {
                ++conf;
            } else {
                ++other;
            }
        }
        // The bye is the last regular week without a game, so if several weeks are empty, only the
        // latest is shown.
        for (int week = shipped::kFirstRegularWeek; week <= shipped::kLastRegularWeek; ++week)
            if (!played[static_cast<std::size_t>(week)]) bye = week;
        // Away counts are the slot counts minus the home counts, so they are not read from the
        // rows.
        out << "  " << std::left << std::setw(32) << who.str() << std::right << exhHome << "/"
            << kExhibitionSlots - exhHome << "      " << regHome << "/" << shipped::kRegularSlots - regHome
            << "     " << std::setw(2) << div << "  " << std::setw(2) << conf << "    " << std::setw(2)
            << other << "    " << std::setw(2) << bye << "   " << (gap == 99 ? 0 : gap) << "\n";
    }
}

}  // namespace

// Picks a summary by file name. The player base is decoded back from its bytes, and a failure
// prints one line instead of throwing. Every file that is not players, prefs or stadium is treated
// as a schedule, and it counts as a template when its name is not the first-season schedule's.
std::string Summarize(const std::vector<ShippedFile>& files, const std::vector<TeamNameEntry>& franchises,
                      const NameLists* names) {
    std::ostringstream out;
    for (const ShippedFile& f : files) {
        if (f.name == shipped::kPlayersFileName) {
            std::vector<PlayerRecord> players;
            if (shipped::DecodePlayers(f.bytes, players) == sys::ReadStatus::Ok)
                out << SummarizePlayers(players, franchises, names);
            else
                out << f.name << ": does not read back\n";
        } else if (f.name == shipped::kPrefsFileName)
            SummarizePlans(out, Words(f));
        else if (f.name == shipped::kStadiumFileName)
            SummarizeStadiums(out, Words(f), franchises);
        else
            SummarizeSchedule(out, f, franchises, f.name != shipped::kScheduleFileName);
        // A blank line separates the sections of the summary.
        out << "\n";
    }
    return out.str();
}

}  // namespace shipdata
