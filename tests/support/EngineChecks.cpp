// The invariants of a game in progress.
#include "support/EngineChecks.h"

#include <fstream>
#include <set>
#include <sstream>

namespace engine_fixture {
namespace {

// A team statistic and the game-line ints whose sum over the side's lines it must equal.
struct StatSum {
    const char* name;
    int item;
    std::vector<int> lineInts;
};
// Most statistics map to one game-line int; touchdowns must equal the sum of five per-player
// touchdown kinds.
const std::vector<StatSum> kStatSums = {
    {"rushes", ts18::kRushes, {gl::kRushes}},
    {"rushing yards", ts18::kRushYds, {gl::kRushYds}},
    {"pass attempts", ts18::kPassAtt, {gl::kPassAtt}},
    {"completions", ts18::kPassComp, {gl::kPassComp}},
    {"passing yards", ts18::kPassYds, {gl::kPassYds}},
    {"interceptions thrown", ts18::kIntsThrown, {gl::kIntsThrown}},
    {"times sacked", ts18::kSacked, {gl::kSacked}},
    {"sack yards", ts18::kSackYds, {gl::kSackYds}},
    {"fumbles", ts18::kFumbles, {gl::kFumbles}},
    {"touchdowns",
     ts18::kTouchdowns,
     {gl::kRushTd, gl::kRecTd, gl::kPuntRetTd, gl::kKickRetTd, gl::kOtherTd}},
};

}  // namespace

std::vector<std::string> SnapProblems(const CScoreboardDlg& dlg) {
    std::vector<std::string> problems;
    auto fail = [&](const std::string& text) { problems.push_back(text); };
    const GameState& st = dlg.m_state;
    for (int side = 0; side < 2; ++side) {
        const std::string who = side == 0 ? "home" : "visitor";
        int sum = 0;
        // Each side has an 11-int block of period points, and slots 1 to 8 are summed; for
        // example, the visitor's slots are kPeriodPoints + 12 to + 19.
        for (int p = 1; p <= 8; ++p) sum += st[gs::kPeriodPoints + 11 * side + p];
        if (sum != st.Score(side))
            fail(who + " score " + std::to_string(st.Score(side)) + " but points by period " +
                 std::to_string(sum));
        if (st[gs::kTimeouts + side] < 0 || st[gs::kTimeouts + side] > 3) fail(who + " timeouts out of 0-3");
        for (const StatSum& s : kStatSums) {
            // The sum is accumulated in a long long so adding up many lines cannot overflow before
            // the comparison.
            long long lines = 0;
            // A side's lines are the kLinesPerSide consecutive lines starting at FirstLine(side).
            for (int i = FirstLine(side); i < FirstLine(side) + kLinesPerSide; ++i)
                for (int k : s.lineInts) lines += dlg.Line(i)[k];
            if (lines != st.TeamStat(side, s.item))
                fail(who + " " + s.name + ": team " + std::to_string(st.TeamStat(side, s.item)) + ", lines " +
                     std::to_string(lines));
        }
    }
    const int spot = st[gs::kBallSpot];
    if (spot < 0 || spot > 100) fail("ball spot " + std::to_string(spot));
    if (st[gs::kDown] < 1 || st[gs::kDown] > 4) fail("down " + std::to_string(st[gs::kDown]));
    if (st[gs::kToGo] < 1) fail("yards to go " + std::to_string(st[gs::kToGo]));
    // The clock is checked both as total seconds, 0 to 900, and as a seconds field of 0 to 59;
    // 15:00 gives 900 and passes, 15:01 gives 901 and fails, and 14:60 fails on the seconds field.
    const int clock = 60 * st[gs::kMinutes] + st[gs::kSeconds];
    if (clock < 0 || clock > 900 || st[gs::kSeconds] < 0 || st[gs::kSeconds] > 59)
        fail("clock " + std::to_string(st[gs::kMinutes]) + ":" + std::to_string(st[gs::kSeconds]));
    // Unit 0 is the offence and unit 1 the defence, with 11 on-field line indices each starting at
    // kOnField.
    for (int unit = 0; unit < 2; ++unit) {
        std::set<int> lines, sides;
        for (int k = 0; k < 11; ++k) {
            const int line = st[gs::kOnField + 11 * unit + k];
            lines.insert(line);
            // Dividing a line index by kLinesPerSide gives the side that owns it, so a single
            // value in the set means all eleven belong to one side.
            sides.insert(line / kLinesPerSide);
        }
        if (lines.size() != 11)
            fail(std::string(unit == 0 ? "offence" : "defence") + " unit without eleven distinct lines");
        if (sides.size() != 1)
            fail(std::string(unit == 0 ? "offence" : "defence") + " unit with lines of both sides");
    }
    if (dlg.m_playText.Text().size() > PlayText::kMaxChars) fail("play text longer than 499 characters");
    return problems;
}

std::string ReadGameText(const std::filesystem::path& path) {
    // Binary mode keeps the CRLF pairs as they are. A file that cannot be opened streams nothing,
    // so the result is empty.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string WithoutMvpLine(std::string log) {
    const std::size_t at = log.find("\r\nGame MVP: ");
    if (at == std::string::npos) return log;
    // The search starts past the leading CRLF so it finds the one ending the MVP line. The erase
    // then removes both CRLFs and the text between them; for "A\r\nGame MVP: X\r\nB" the result is
    // "AB".
    const std::size_t end = log.find("\r\n", at + 2);
    return log.erase(at, end + 2 - at);
}

}  // namespace engine_fixture
