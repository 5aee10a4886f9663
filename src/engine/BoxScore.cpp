// The body of the box score: line score, both sides' team statistics and each side's individual
// statistics tables.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Scoreboard.h"

namespace {

// The box score writes some six hundred numbers: each row's numbers and separators are put
// together in a small array (Put*, which return the end of what they wrote) and appended to the
// text in one piece.
constexpr std::size_t kNumberChars = CScoreboardDlg::kMaxNumberChars;

char* PutInt(char* p, int v) {
    return CScoreboardDlg::PutNumber(p, v);
}

char* PutText(char* p, std::string_view text) {
    return std::copy(text.begin(), text.end(), p);
}

// An average in tenths, truncated toward zero, with its sign: -15 tenths is "-1.5", -5 is "-0.5".
char* PutAverage(char* p, int n, int d) {
    const int t = d == 0 ? 0 : n * 10 / d;
    if (t < 0) *p++ = '-';
    const int a = std::abs(t);
    p = PutInt(p, a / 10);
    *p++ = '.';
    *p++ = static_cast<char>('0' + a % 10);
    return p;
}

void AppendInt(std::string& out, int v) {
    CScoreboardDlg::AppendNumber(out, v);
}

// One row of the team statistics: how a side's value is written from its GameTeamStats.
enum class TeamValue {
    Item,        // item a
    Average,     // average of item a over item b
    Difference,  // a - b
    Pair,        // a "/" b
    TotalPlays,
    TotalYards,
    YardsPerPlay,
    Possession,  // item a as minutes:seconds
};
struct TeamRow {
    std::string_view label;
    TeamValue kind;
    int a, b;
    std::string_view end;
};
constexpr std::array<TeamRow, 20> kTeamRows = {{
    {"First Downs\t\t", TeamValue::Item, ts18::kFirstDowns, 0, "\r\n\r\n"},
    {"Rushes\t\t", TeamValue::Item, ts18::kRushes, 0, "\r\n"},
    {"Rushing Yards\t\t", TeamValue::Item, ts18::kRushYds, 0, "\r\n"},
    {"Yards Per Carry\t\t", TeamValue::Average, ts18::kRushYds, ts18::kRushes, "\r\n\r\n"},
    {"Pass Attempts\t\t", TeamValue::Item, ts18::kPassAtt, 0, "\r\n"},
    {"Completions\t\t", TeamValue::Item, ts18::kPassComp, 0, "\r\n"},
    {"Passing Yards\t\t", TeamValue::Item, ts18::kPassYds, 0, "\r\n"},
    {"Yards Per Attempt\t\t", TeamValue::Average, ts18::kPassYds, ts18::kPassAtt, "\r\n"},
    {"Sacked\t\t", TeamValue::Item, ts18::kSacked, 0, "\r\n"},
    {"Yards Lost\t\t", TeamValue::Item, ts18::kSackYds, 0, "\r\n"},
    {"Net Passing Yards\t\t", TeamValue::Difference, ts18::kPassYds, ts18::kSackYds, "\r\n\r\n"},
    {"Interceptions\t\t", TeamValue::Item, ts18::kIntsThrown, 0, "\r\n"},
    {"Fumbles/Lost\t\t", TeamValue::Pair, ts18::kFumbles, ts18::kFumblesLost, "\r\n\r\n"},
    {"Total Plays\t\t", TeamValue::TotalPlays, 0, 0, "\r\n"},
    {"Total Yards\t\t", TeamValue::TotalYards, 0, 0, "\r\n"},
    {"Yards Per Play\t\t", TeamValue::YardsPerPlay, 0, 0, "\r\n\r\n"},
    {"3rd Down Plays\t\t", TeamValue::Pair, ts18::kThirdConv, ts18::kThirdAtt, "\r\n\r\n"},
    {"Penalties\t\t", TeamValue::Item, ts18::kPenalties, 0, "\r\n"},
    {"Penalty Yards\t\t", TeamValue::Item, ts18::kPenaltyYds, 0, "\r\n\r\n"},
    {"Time Of Possession\t\t", TeamValue::Possession, ts18::kPossessionTime, 0, "\r\n"},
}};

// The longest value is a pair: two numbers and a slash.
constexpr std::size_t kTeamValueChars = 2 * kNumberChars + 1;
char* PutTeamValue(char* p, const GameState& st, int side, const TeamRow& row) {
    auto item = [&](int k) { return st.TeamStat(side, k); };
    const int plays = item(ts18::kRushes) + item(ts18::kPassAtt) + item(ts18::kSacked);
    const int yards = item(ts18::kRushYds) + item(ts18::kPassYds) - item(ts18::kSackYds);
    switch (row.kind) {
        case TeamValue::Item:
            return PutInt(p, item(row.a));
        case TeamValue::Average:
            return PutAverage(p, item(row.a), item(row.b));
        case TeamValue::Difference:
            return PutInt(p, item(row.a) - item(row.b));
        case TeamValue::Pair:
            p = PutInt(p, item(row.a));
            *p++ = '/';
            return PutInt(p, item(row.b));
        case TeamValue::TotalPlays:
            return PutInt(p, plays);
        case TeamValue::TotalYards:
            return PutInt(p, yards);
        case TeamValue::YardsPerPlay:
            return PutAverage(p, yards, plays);
        case TeamValue::Possession: {
            const int seconds = item(row.a);
            p = PutInt(p, seconds / 60);
            *p++ = ':';
            *p++ = static_cast<char>('0' + seconds % 60 / 10);
            *p++ = static_cast<char>('0' + seconds % 10);
            return p;
        }
    }
    return p;
}

// One column of an individual table after the name: a line int, or the average of one over another,
// or sacks in tenths written as a decimal.
struct Column {
    enum Kind { Int, Average, Tenths } kind;
    int a, b;
};
constexpr Column I(int a) {
    return {Column::Int, a, 0};
}
constexpr Column Avg(int a, int b) {
    return {Column::Average, a, b};
}

struct IndividualTable {
    std::string_view heading;
    enum Key { Single, Kicks, Miscellaneous } keyKind;
    int key;       // the line int of a single key
    bool passing;  // quarterbacks who played, from 0 attempts up
    int columnCount;
    std::array<Column, 8> columns;
};
// clang-format off
constexpr std::array<IndividualTable, 8> kTables = {{
    {"Rushing\t\tRush\tYards\tAve\tLong\tTD\r\n", IndividualTable::Single, gl::kRushes, false, 5,
     {I(gl::kRushes), I(gl::kRushYds), Avg(gl::kRushYds, gl::kRushes), I(gl::kLongRun), I(gl::kRushTd)}},
    {"\r\nPassing\t\tAtt\tComp\tYards\tYd/Att\tLong\tTD\tInt\r\n", IndividualTable::Single, gl::kPassAtt, true, 7,
     {I(gl::kPassAtt), I(gl::kPassComp), I(gl::kPassYds), Avg(gl::kPassYds, gl::kPassAtt), I(gl::kLongPass),
      I(gl::kPassTd), I(gl::kIntsThrown)}},
    {"\r\nReceiving\t\tCatch\tYards\tAve\tLong\tTD\r\n", IndividualTable::Single, gl::kRec, false, 5,
     {I(gl::kRec), I(gl::kRecYds), Avg(gl::kRecYds, gl::kRec), I(gl::kLongRec), I(gl::kRecTd)}},
    {"\r\nPunt Returns\t\tAtt\tYards\tAve\tTD\r\n", IndividualTable::Single, gl::kPuntRet, false, 4,
     {I(gl::kPuntRet), I(gl::kPuntRetYds), Avg(gl::kPuntRetYds, gl::kPuntRet), I(gl::kPuntRetTd)}},
    {"\r\nKick Returns\t\tAtt\tYards\tAve\tTD\r\n", IndividualTable::Single, gl::kKickRet, false, 4,
     {I(gl::kKickRet), I(gl::kKickRetYds), Avg(gl::kKickRetYds, gl::kKickRet), I(gl::kKickRetTd)}},
    {"\r\nPunting\t\tPunts\tYards\tAve\tLong\tIn20\r\n", IndividualTable::Single, gl::kPunts, false, 5,
     {I(gl::kPunts), I(gl::kPuntYds), Avg(gl::kPuntYds, gl::kPunts), I(gl::kLongPunt), I(gl::kPuntsIn20)}},
    {"\r\nKicking\t\tFG\tFGA\tLong\tPAT\tAtt\r\n", IndividualTable::Kicks, 0, false, 5,
     {I(gl::kFgMade), I(gl::kFgAtt), I(gl::kLongFg), I(gl::kXpMade), I(gl::kXpAtt)}},
    {"\r\nMiscellaneous\t\tTackle\tAssist\tSack\tInt\tIntTD\tFumb\tRecov\tMiscTD\r\n",
     IndividualTable::Miscellaneous, 0, false, 8,
     {I(gl::kTackles), I(gl::kAssists), Column{Column::Tenths, gl::kSacksTimes10, 0}, I(gl::kDefInts),
      I(gl::kIntTd), I(gl::kFumbles), I(gl::kFumRec), I(gl::kOtherTd)}},
}};
// clang-format on

int TableKey(const IndividualTable& t, const GamePlayerLine& g) {
    switch (t.keyKind) {
        case IndividualTable::Single:
            return g[t.key];
        case IndividualTable::Kicks:
            return g[gl::kFgAtt] + g[gl::kXpAtt];
        case IndividualTable::Miscellaneous:
            return 100 * g[gl::kTackles] + g[gl::kAssists] + g[gl::kFumbles] + g[gl::kFumRec] +
                   g[gl::kOtherTd] + g[gl::kSacksTimes10] + g[gl::kDefInts];
    }
    return 0;
}

bool Listed(const IndividualTable& t, const GamePlayerLine& g, int key) {
    if (t.passing) return key > -1 && g[gl::kPlayed] == 1 && g[gl::kPosition] == kPosQB;
    return key > 0;
}

// The longest column is sacks in tenths: two numbers and a point.
constexpr std::size_t kColumnChars = 2 * kNumberChars + 1;
char* PutColumn(char* p, const Column& c, const GamePlayerLine& g) {
    switch (c.kind) {
        case Column::Int:
            return PutInt(p, g[c.a]);
        case Column::Average:
            return PutAverage(p, g[c.a], g[c.b]);
        case Column::Tenths:
            p = PutInt(p, g[c.a] / 10);
            *p++ = '.';
            return PutInt(p, g[c.a] % 10);
    }
    return p;
}

// Orders a table's (key, line) pairs by falling key, keeping the line order on equal keys: a stable
// insertion sort, as a table lists a few lines and needs no buffer of its own.
void SortByFallingKey(std::pair<int, int>* first, std::size_t count) {
    for (std::size_t i = 1; i < count; ++i) {
        const std::pair<int, int> item = first[i];
        std::size_t k = i;
        for (; k > 0 && first[k - 1].first < item.first; --k) first[k] = first[k - 1];
        first[k] = item;
    }
}

// A box score's body rarely passes this size: the line buffer takes it without growing step by step.
constexpr std::size_t kBoxScoreChars = std::size_t{4} << 10;

}  // namespace

// The body is built whole in the line buffer and written in one piece.
void CScoreboardDlg::WriteBoxScore() {
    const auto home = static_cast<std::size_t>(kHome);
    const auto visitor = static_cast<std::size_t>(kVisitor);
    const int periods = m_state[gs::kPeriod];
    std::string& out = m_line;
    out.clear();
    out.reserve(kBoxScoreChars);

    // Line score, the visitor first; a column per period played.
    for (int side : {kVisitor, kHome}) {
        if (side == kVisitor) out += "\r\n";
        out += m_city[static_cast<std::size_t>(side)];
        out += '\t';
        for (int p = 1; p <= periods; ++p) {
            AppendInt(out, m_state.PeriodPoints(side, p));
            out += '\t';
        }
        out += "-\t";
        AppendInt(out, m_state.Score(side));
        out += side == kVisitor ? "\r\n" : "\r\n\r\n";
    }

    // Team statistics side by side.
    out += "Team Statistics\t\t";
    out += m_abbreviation[visitor];
    out += "\t\t";
    out += m_abbreviation[home];
    out += "\r\n\r\n";
    for (const TeamRow& row : kTeamRows) {
        out += row.label;
        char text[2 * kTeamValueChars + 8];
        char* p = PutTeamValue(text, m_state, kVisitor, row);
        *p++ = '\t';
        *p++ = '\t';
        p = PutTeamValue(p, m_state, kHome, row);
        p = PutText(p, row.end);  // at most "\r\n\r\n"
        out.append(text, static_cast<std::size_t>(p - text));
    }

    // Individual statistics, the visitor first: each table lists the side's lines by falling key,
    // line order on equal keys (a stable sort), and leaves the work flag set on the lines it printed.
    std::array<std::pair<int, int>, kLinesPerSide> listed;  // (key, line)
    for (int side : {kVisitor, kHome}) {
        const auto s = static_cast<std::size_t>(side);
        out += "\r\n";
        out += m_city[s];
        out += ' ';
        out += m_nickname[s];
        out += " Individual Statistics\r\n\r\n";
        const int first = FirstLine(side);
        for (const IndividualTable& table : kTables) {
            out += table.heading;
            std::size_t count = 0;
            for (int i = first; i < first + kLinesPerSide; ++i) {
                GamePlayerLine& g = Line(i);
                const int key = TableKey(table, g);
                g[gl::kWork] = Listed(table, g, key) ? 1 : 0;
                if (g[gl::kWork] != 0) listed[count++] = {key, i};
            }
            SortByFallingKey(listed.data(), count);
            for (std::size_t k = 0; k < count; ++k) {
                const int line = listed[k].second;
                const GamePlayerLine& g = Line(line);
                // "84 Smith\t\t" and the columns, in three appends.
                char text[kNumberChars + 8 + 8 * (kColumnChars + 1)];
                char* p = PutInt(text, g[gl::kUniform]);
                *p++ = ' ';
                out.append(text, static_cast<std::size_t>(p - text));
                out += m_lastNames[static_cast<std::size_t>(line)];
                p = PutText(text, "\t\t");
                for (int c = 0; c < table.columnCount; ++c) {
                    if (c > 0) *p++ = '\t';
                    p = PutColumn(p, table.columns[static_cast<std::size_t>(c)], g);
                }
                p = PutText(p, "\r\n");
                out.append(text, static_cast<std::size_t>(p - text));
            }
        }
    }
    WriteBoxLine(out);
    out.clear();
}
