// The team-names table: reading and writing its file, the franchise source text and the shipped rules.
#include "shell/TeamNames.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>

namespace {

constexpr int kMaxShippedNameLength = 15;  // what the Franchise Names editor lets a name grow to
constexpr int kShippedFranchises = 36;
constexpr int kShippedFirstSeasonTeams = 30;
constexpr int kShippedFirstSeasonPerDivision = 5;
constexpr int kMaxJoiningPerYear = 7;

// The editor's boxes (AC East, AC Central, AC West, NC East, NC Central, NC West) and the slot
// shown in each of their six rows.
constexpr std::array<std::array<int, 6>, kDivisions> kEditorLayout{{
    {16, 3, 11, 14, 19, 35},
    {2, 6, 12, 28, 22, 30},
    {8, 13, 20, 23, 24, 31},
    {7, 18, 21, 0, 29, 32},
    {5, 9, 10, 15, 27, 34},
    {1, 4, 17, 26, 25, 33},
}};

// Keeps what precedes the first zero byte; a text without one comes back whole.
std::string CutAtZero(std::string text) {
    if (auto z = text.find('\0'); z != std::string::npos) text.resize(z);
    return text;
}

// Maps conference 1..2 and division 1..3 to 0..5; conference 2, division 1 gives 3. Callers check
// the ranges first, because the result indexes arrays of kDivisions entries.
int DivisionIndex(const TeamNameEntry& e) {
    return (e.conference - 1) * kDivisionsPerConference + e.division - 1;
}

// Carriage returns are stripped too, so lines ending in "\r\n" parse like those ending in "\n".
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Only digits are accepted, so there is no sign and no negative value. At most six of them keeps
// the value at or below 999999, well inside an int.
int ParseNumber(std::string_view field, int line) {
    if (field.empty() || field.size() > 6)
        throw std::runtime_error("line " + std::to_string(line) + ": bad number");
    int value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') throw std::runtime_error("line " + std::to_string(line) + ": bad number");
        value = value * 10 + (c - '0');
    }
    return value;
}

bool PrintableAscii(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 32 && c <= 126; });
}

}  // namespace

void WriteTeamNameTable(DataWriter& out, std::span<const TeamNameEntry> table) {
    // Entries past the 50th are not written, and the count written matches the entries that
    // follow.
    const std::size_t count = std::min<std::size_t>(table.size(), kMaxTeamNameEntries);
    out.Magic(kTeamNamesMagic);
    out.Word(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const TeamNameEntry& e = table[i];
        // Cutting to 19 characters keeps each text within the 20-byte buffer the reader allows.
        out.CountedText(std::string_view(e.city).substr(0, kTeamNameBuffer - 1));
        out.CountedText(std::string_view(e.nickname).substr(0, kTeamNameBuffer - 1));
        out.FixedBytes(e.abbreviation, kAbbreviationBytes);
        out.Word(e.conference);
        out.Word(e.division);
        out.Word(e.entryYear);
    }
}

std::optional<std::vector<TeamNameEntry>> ReadTeamNameTable(DataReader& in) {
    if (!in.Magic(kTeamNamesMagic)) return std::nullopt;
    const int count = in.Word();
    // The count is checked before the vector is sized, so a damaged count never leads to a large
    // allocation.
    if (in.Failed() || count < 0 || count > kMaxTeamNameEntries) return std::nullopt;
    std::vector<TeamNameEntry> table(static_cast<std::size_t>(count));
    for (TeamNameEntry& e : table) {
        e.city = CutAtZero(in.CountedText(kTeamNameBuffer));
        e.nickname = CutAtZero(in.CountedText(kTeamNameBuffer));
        e.abbreviation = in.FixedBytes(kAbbreviationBytes);
        e.conference = in.Word();
        e.division = in.Word();
        e.entryYear = in.Word();
        // The reader's failure state is checked once per entry, after all six reads.
        if (in.Failed()) return std::nullopt;
        if (e.conference < 1 || e.conference > kConferences) return std::nullopt;
        if (e.division < 1 || e.division > kDivisionsPerConference) return std::nullopt;
    }
    return table;
}

int FirstSeason(std::span<const TeamNameEntry> table) {
    return table.empty() ? 0 : table.front().entryYear;
}

int FirstSeasonTeamCount(std::span<const TeamNameEntry> table) {
    const int first = FirstSeason(table);
    // Counts entries sharing entry 0's year, even when a later entry has an earlier year.
    return static_cast<int>(std::count_if(table.begin(), table.end(),
                                          [first](const TeamNameEntry& e) { return e.entryYear == first; }));
}

bool FirstSeasonDivisionsRankable(std::span<const TeamNameEntry> table) {
    if (table.empty()) return false;
    const int first = FirstSeason(table);
    std::array<int, kDivisions> teams{};
    for (const TeamNameEntry& e : table) {
        // An out-of-range entry makes the result false before DivisionIndex could index outside
        // the array.
        if (e.conference < 1 || e.conference > kConferences || e.division < 1 ||
            e.division > kDivisionsPerConference)
            return false;
        if (e.entryYear == first) ++teams[static_cast<std::size_t>(DivisionIndex(e))];
    }
    return std::all_of(teams.begin(), teams.end(),
                       [](int n) { return n >= kMinDivisionTeams && n <= kMaxDivisionTeams; });
}

int EditorSlotDivision(int slot) {
    // The layout holds each slot 0..35 exactly once. Slot 0 is found in the fourth box (NC East),
    // giving 3; any other slot number gives -1.
    for (int d = 0; d < kDivisions; ++d)
        for (int s : kEditorLayout[static_cast<std::size_t>(d)])
            if (s == slot) return d;
    return -1;
}

std::vector<TeamNameEntry> ParseFranchiseText(std::string_view text) {
    std::vector<TeamNameEntry> table;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        // A last line without a line end is taken whole, and the loop stops once the text is used
        // up.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Skipped lines are counted too, so the numbers in error messages match the file.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;

        std::vector<std::string_view> fields;
        for (std::size_t start = 0;;) {
            const std::size_t bar = line.find('|', start);
            // A missing bar takes the rest of the line. A trailing bar yields one more, empty
            // field, so "a|b|" has three fields.
            fields.push_back(Trim(line.substr(start, bar == std::string_view::npos ? bar : bar - start)));
            if (bar == std::string_view::npos) break;
            start = bar + 1;
        }
        if (fields.size() != 7)
            throw std::runtime_error("line " + std::to_string(lineNumber) +
                                     ": expected 7 fields separated by '|'");
        // The index must equal the number of entries read so far: 0, then 1, and so on.
        if (ParseNumber(fields[0], lineNumber) != static_cast<int>(table.size()))
            throw std::runtime_error("line " + std::to_string(lineNumber) +
                                     ": indexes must run 0, 1, 2, ...");
        TeamNameEntry e;
        e.city = std::string(fields[1]);
        e.nickname = std::string(fields[2]);
        e.abbreviation = std::string(fields[3]);
        e.conference = ParseNumber(fields[4], lineNumber);
        e.division = ParseNumber(fields[5], lineNumber);
        e.entryYear = ParseNumber(fields[6], lineNumber);
        table.push_back(std::move(e));
    }
    return table;
}

std::vector<std::string> CheckShippedFranchises(std::span<const TeamNameEntry> table) {
    std::vector<std::string> problems;
    auto problem = [&](int i, const std::string& what) {
        // A negative index marks a problem of the whole table, reported without a franchise
        // prefix.
        problems.push_back(i < 0 ? what : "franchise " + std::to_string(i) + ": " + what);
    };

    if (table.size() != kShippedFranchises) problem(-1, "the table must hold 36 franchises");
    std::set<std::string> abbreviations;
    std::map<std::string, std::set<char>> cityInitials;
    for (std::size_t k = 0; k < table.size(); ++k) {
        const TeamNameEntry& e = table[k];
        const int i = static_cast<int>(k);
        for (const std::string* name : {&e.city, &e.nickname}) {
            if (name->empty() || name->size() > kMaxShippedNameLength || !PrintableAscii(*name))
                problem(i, "'" + *name + "' must be 1 to 15 printable ASCII characters");
        }
        if (e.abbreviation.size() != kAbbreviationBytes ||
            !std::all_of(e.abbreviation.begin(), e.abbreviation.end(),
                         [](char c) { return c >= 'A' && c <= 'Z'; }))
            problem(i, "the abbreviation must be three capital letters");
        if (!abbreviations.insert(e.abbreviation).second)
            problem(i, "abbreviation " + e.abbreviation + " is taken");
        // Per city, the set holds the nicknames' first letters. Two franchises of one city whose
        // nicknames share a first letter fail the second insert.
        if (!e.nickname.empty() && !cityInitials[e.city].insert(e.nickname.front()).second)
            problem(i, "another franchise of " + e.city + " has a nickname with the same first letter");
        if (e.conference < 1 || e.conference > kConferences || e.division < 1 ||
            e.division > kDivisionsPerConference) {
            problem(i, "conference or division out of range");
            // Checking stops here because DivisionIndex would index outside the division arrays
            // below. Only problems found so far are returned.
            return problems;
        }
        // Only the editor's 36 slots have a box; entries beyond them skip this check.
        if (i < kEditorSlots && DivisionIndex(e) != EditorSlotDivision(i))
            problem(i, "conference and division differ from the editor's box for this slot");
        if (k > 0 && e.entryYear < table[k - 1].entryYear) problem(i, "entry years must not fall");
    }
    // The league-wide checks below rely on every entry having passed the checks above.
    if (!problems.empty() || table.empty()) return problems;

    const int first = FirstSeason(table);
    if (FirstSeasonTeamCount(table) != kShippedFirstSeasonTeams)
        problem(-1, "the first season must have 30 teams");
    std::array<int, kDivisions> teams{};
    std::map<int, int> joining;
    // The teams array starts with the first-season count of each division. The map collects, per
    // later year, how many franchises join, and iterates those years in ascending order.
    for (const TeamNameEntry& e : table) {
        if (e.entryYear == first)
            ++teams[static_cast<std::size_t>(DivisionIndex(e))];
        else
            ++joining[e.entryYear];
    }
    for (int n : teams)
        if (n != kShippedFirstSeasonPerDivision) problem(-1, "every division must start with five teams");

    // Follow the league through every year in which teams join.
    for (const auto& [year, count] : joining) {
        if (count > kMaxJoiningPerYear) problem(-1, "more than seven teams join in " + std::to_string(year));
        for (const TeamNameEntry& e : table)
            if (e.entryYear == year) ++teams[static_cast<std::size_t>(DivisionIndex(e))];
        for (int n : teams)
            if (n < kMinDivisionTeams || n > kMaxDivisionTeams)
                problem(-1, "a division leaves 5..7 teams in " + std::to_string(year));
        // Divisions 3..5 are conference 2's; with 6, 6, 5 this problem is reported.
        if (teams[3] != teams[4] || teams[4] != teams[5])
            problem(-1, "conference 2's divisions differ in size in " + std::to_string(year));
    }
    return problems;
}
