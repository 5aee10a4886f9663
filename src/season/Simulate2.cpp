// The game day's money and files: how full the home stadium is and what the gate brings, and the
// entries of the game-log and box-score index files of the current save.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "league/Encoding.h"
#include "league/SaveFormat.h"
#include "platform/DurableFiles.h"
#include "platform/Host.h"
#include "season/Simulate.h"

namespace {

// trunc(x + 0.5): the game rules' rounding of a real value.
int RoundHalfUp(double x) {
    return static_cast<int>(x + 0.5);
}

// Wins and losses over the played slots (result rating above 0) of a team's season and playoffs.
struct WonLost {
    int won = 0;
    int lost = 0;
};

void Count(const std::int32_t* slot, WonLost& r) {
    if (slot[ss::kRating] <= 0) return;
    if (slot[ss::kOwnScore] > slot[ss::kOppScore]) ++r.won;
    if (slot[ss::kOwnScore] < slot[ss::kOppScore]) ++r.lost;
}

WonLost RecordOf(const CSchedule& schedule, int team) {
    WonLost r;
    for (int s = 0; s < kSeasonSlots; ++s) Count(schedule.Slot(team, s), r);
    for (int p = 0; p < kPlayoffSlots; ++p) Count(schedule.PlayoffSlot(team, p), r);
    return r;
}

// The seats of a stadium: a luxury box takes the room of 25 seats, a VR box of 40; the four seat
// sections in hundreds, then the sections with the club seats and every seat.
struct Seats {
    int n = 0;
    int upper = 0, endZone = 0, mezzanine = 0, sidelines = 0;
    int sections = 0;
    std::int64_t all = 0;
};

Seats SeatsOf(const StadiumRecord& s) {
    Seats seats;
    seats.n =
        s[sd::kCapacity] * 100 - s[sd::kLuxuryBoxes] * 25 - s[sd::kVrBoxes] * 40 - s[sd::kClubSeats] * 100;
    seats.upper = RoundHalfUp(seats.n * 0.0036);
    seats.endZone = RoundHalfUp(seats.n * 0.0026);
    seats.mezzanine = RoundHalfUp(seats.n * 0.0015);
    seats.sidelines = RoundHalfUp(seats.n * 0.0023);
    seats.sections = seats.upper + seats.endZone + seats.mezzanine + seats.sidelines + s[sd::kClubSeats];
    seats.all = static_cast<std::int64_t>(seats.n) + s[sd::kClubSeats] * 100LL;
    return seats;
}

// The fans' interest in the game, per cent: from the season phase, both records and the stars who play.
int GameInterest(const CSchedule& schedule, const PlayerRecord* players, int playerCount, int home,
                 int visitor, int week) {
    const WonLost h = RecordOf(schedule, home);
    const WonLost v = RecordOf(schedule, visitor);
    int interest = week <= 5 ? 20 : week <= 22 ? 50 : 80;
    interest += 3 * v.won - 3 * v.lost;
    for (int i = 0; i < playerCount; ++i) {
        const PlayerRecord& p = players[i];
        if ((p[pl::kTeam] == home || p[pl::kTeam] == visitor) && p[pl::kStar] == 1 &&
            p[pl::kRosterStatus] == kRosterActive)
            interest += 5;
    }
    interest += 6 * h.won - 5 * h.lost;
    interest = std::clamp(interest, 0, 120);
    return static_cast<int>(interest / 1.2);
}

// Price index: the average seat price against the market (100 = the market's level).
int PriceIndex(const StadiumRecord& s, const Seats& seats) {
    const int clubSeats = s[sd::kClubSeats];
    const std::int64_t priced =
        static_cast<std::int64_t>(seats.upper) * s[sd::kPriceUpperDeck] +
        static_cast<std::int64_t>(seats.endZone) * s[sd::kPriceEndZone] +
        static_cast<std::int64_t>(seats.mezzanine) * s[sd::kPriceMezzanine] +
        static_cast<std::int64_t>(seats.sidelines) * s[sd::kPriceSidelines] +
        static_cast<std::int64_t>(s[sd::kPriceClubSeat] * static_cast<double>(clubSeats) / 6.25) +
        static_cast<std::int64_t>(s[sd::kSeatLicence]) * clubSeats / 25;
    int price = static_cast<int>(priced / seats.sections);
    price = static_cast<int>(price / 2.5);
    return static_cast<int>(static_cast<std::int64_t>(price) * 100 / s[sd::kCostFactor]);
}

// The market's strength 50..150 from its competition and family income, eased on the easier levels.
int MarketOf(const StadiumRecord& s, int difficulty) {
    const int e = difficulty == 0 ? 20 : difficulty == 1 ? 10 : 0;
    const int market = (s[sd::kCompetition] + 50 - e) * (1000 - s[sd::kFamilyIncome] - 10 * e) / 1000;
    return std::clamp(market, 0, 100) + 50;
}

// The boxes sold for the game: an old stadium in a small market sells fewer of them.
struct BoxesSold {
    int luxury = 0;
    int vr = 0;
};

BoxesSold SellBoxes(const StadiumRecord& s, int market, int weight, int year) {
    const int age = std::min(year - s[sd::kYearOpened] + 50, 100);
    const int market2 = std::min(market * age / 70, 150);
    const int boxes = s[sd::kLuxuryBoxes] + s[sd::kVrBoxes];
    const int boxPrice =
        boxes > 0
            ? (s[sd::kPriceLuxuryBox] * s[sd::kLuxuryBoxes] + s[sd::kPriceVrBox] * s[sd::kVrBoxes]) / boxes
            : 0;
    const int boxIndex = boxPrice * 100 / (s[sd::kCostFactor] + 1);
    const int tb = (240 - market2) / 2;
    int luxRate = RoundHalfUp(weight * tb / 8.2) + 400;
    if (boxIndex > 500) luxRate -= boxIndex - 500;
    int vrRate = luxRate;
    if (year >= 2020 && year <= 2039) {
        luxRate -= 100;
        vrRate += 300;
    } else if (year >= 2040) {
        luxRate -= 300;
    }
    luxRate = std::clamp(luxRate, 100, 1000);
    vrRate = std::clamp(vrRate, 100, 1000);
    return {luxRate * s[sd::kLuxuryBoxes] / 1000, vrRate * s[sd::kVrBoxes] / 1000};
}

// The gate in thousands of dollars at a fill rate per mille, summed in 64 bits: dear tickets in a
// big stadium pass 2^31 dollars per section.
std::int64_t GateOf(const StadiumRecord& s, const Seats& seats, std::int64_t fill) {
    const std::int64_t gateDollars = fill * seats.upper * s[sd::kPriceUpperDeck] / 10 +
                                     fill * seats.endZone * s[sd::kPriceEndZone] / 10 +
                                     fill * seats.mezzanine * s[sd::kPriceMezzanine] / 10 +
                                     fill * seats.sidelines * s[sd::kPriceSidelines] / 10 +
                                     fill * s[sd::kClubSeats] * s[sd::kPriceClubSeat];
    return gateDollars / 1000;
}

}  // namespace

int CSimulateDlg::ComputeGameAttendance(int home, int visitor) {
    StadiumRecord& s = m_pStadiums[home];
    CGameInfo& info = *m_pGameInfo;

    const Seats seats = SeatsOf(s);
    // Only a damaged stadium record has no seats or no market cost: no game day to book there.
    if (seats.sections <= 0 || s[sd::kCostFactor] < 1) return 0;
    const int interestPct =
        GameInterest(*m_pSchedule, m_pPlayers, m_playerCount, home, visitor, info[gi::kWeek]);
    int loyalty = s[sd::kFanLoyalty];
    const int price = PriceIndex(s, seats);

    // Dear tickets cost this game's goodwill, and far too dear ones may wear the fans down for good.
    if (price > 150) loyalty -= (2 * price - 300) / 10;
    if (price > 225 && m_leagueLogic.RandomInRange(0, 4) == 1) s[sd::kFanLoyalty] -= 1;
    loyalty = std::max(loyalty, 5);
    s[sd::kFanLoyalty] = std::max(s[sd::kFanLoyalty], 5);

    const int priceOver = std::clamp(price - 50, 0, 100);
    const int difficulty = info[gi::kDifficulty];
    const int market = MarketOf(s, difficulty);
    const int q = std::min(market * priceOver / 100, 50);
    const int demand = (3 * (100 - 2 * q) + 2 * interestPct) / 5;
    const int d0 = difficulty == 0 ? 96 : difficulty == 1 ? 104 : 112;
    const int weight = 104 - std::min(d0 - loyalty, 100);
    // Fill rate of the seats, per mille.
    const int fill = std::min(RoundHalfUp(weight * demand / 7.5) + 350, 1000);
    const BoxesSold boxes = SellBoxes(s, market, weight, info[gi::kYear]);
    const std::int64_t gate = GateOf(s, seats, fill);

    // Booked in $10,000: the home team keeps 85 per cent of the gate, the visitor gets 15.
    info.Finance(kFinTickets, home) += static_cast<std::int32_t>(gate * 85 / 1000);
    info.Finance(kFinTickets, visitor) += static_cast<std::int32_t>(gate * 15 / 1000);
    info.Finance(kFinSuites, home) += boxes.luxury * s[sd::kPriceLuxuryBox] / 100;
    info.Finance(kFinSuites, home) += boxes.vr * s[sd::kPriceVrBox] / 100;

    // A luxury box seats 25 people, a VR box 40.
    return static_cast<int>(fill * seats.all / 100000) + boxes.luxury / 4 + static_cast<int>(boxes.vr / 2.5);
}

// ---------------------------------------------------------------------------------------------------
// The index files.

void CSimulateDlg::SplitWord(int word, int& lowByte, int& highByte) {
    const Int16Bytes b = EncodeInt16(word);
    lowByte = b.low;
    highByte = b.high;
}

std::string CSimulateDlg::GameIndexTitle(int week, int year, const std::string& visitorAbbreviation,
                                         int visitorScore, const std::string& homeAbbreviation,
                                         int homeScore) {
    auto twoDigits = [](int value) {
        std::string digits = std::to_string(value);
        if (value >= 0 && value < 10) digits.insert(digits.begin(), '0');
        return digits;
    };
    std::string title;
    if (week <= 5)
        title = "Exhb " + twoDigits(week);
    else if (week <= 22)
        title = "Week " + twoDigits(week - 5);
    else if (week == 23)
        title = "WldCard";
    else if (week == 24)
        title = "DivPlay";
    else if (week == 25)
        title = "LgChamp";
    else
        title = "TW Bowl";
    title += ", " + std::to_string(year) + " -- " + visitorAbbreviation + " " + twoDigits(visitorScore) +
             ", at " + homeAbbreviation + " " + twoDigits(homeScore);
    title.resize(kIndexEntryBytes - 8, '\0');
    return title;
}

void CSimulateDlg::AppendGameIndex(bool boxScore, const std::string& fileNumber, int home, int visitor,
                                   int homeScore, int visitorScore) {
    const SaveFile kind = boxScore ? SaveFile::BoxScoreIndex : SaveFile::GameLogIndex;
    const std::filesystem::path path = SaveFilePath(m_savePath, kind);
    int& count = boxScore ? m_boxScoreCount : m_gameLogCount;
    int& nextNumber = boxScore ? m_nextBoxScoreNumber : m_nextGameLogNumber;
    auto fail = [boxScore] {
        ui::MessageBox(boxScore ? "Unable to save box score manager file. Box scores will not be saved."
                                : "Unable to save game log manager file. Game logs will not be saved.",
                       "Data File Creation Error", ui::MbOk | ui::MbIconError);
    };

    // The save's first entry starts the file anew: magic and a count of 0.
    if (count == 0) {
        std::FILE* created = sys::OpenForWriting(path);
        if (!created) return fail();
        DataWriter header(m_leagueLogic, created);
        header.Magic(FormatOf(kind).magic);
        header.Split(0);
        header.Flush();
        std::fclose(created);
    }

    std::FILE* file = std::fopen(path.c_str(), "r+b");
    if (!file) return fail();
    // The entry goes to the place its count gives it: a file shorter than its count is damaged and is
    // left alone; a longer one ends in a piece of an entry whose count was never written, which the
    // new entry replaces.
    const long entryOffset = kIndexHeaderBytes + static_cast<long>(kIndexEntryBytes) * count;
    if (std::fseek(file, 0, SEEK_END) != 0 || std::ftell(file) < entryOffset ||
        std::fseek(file, entryOffset, SEEK_SET) != 0) {
        std::fclose(file);
        return fail();
    }

    DataWriter out(m_leagueLogic, file);
    out.FixedBytes(fileNumber, 8);
    out.FixedBytes(GameIndexTitle((*m_pGameInfo)[gi::kWeek], (*m_pGameInfo)[gi::kYear],
                                  m_abbreviations[visitor], visitorScore, m_abbreviations[home], homeScore),
                   kIndexEntryBytes - 8);
    out.Flush();
    // Only a complete entry is counted (a full disk has been reported by then); the text file's
    // number is then used again by the next game.
    if (std::ferror(file) || std::fseek(file, kMagicBytes, SEEK_SET) != 0) {
        std::fclose(file);
        return;
    }
    const int newCount = count + 1;
    int bytes[4];
    SplitWord(newCount % 32768, bytes[0], bytes[1]);
    SplitWord(newCount / 32768, bytes[2], bytes[3]);
    for (int b : bytes) m_leagueLogic.PutByte(b, file);
    m_leagueLogic.FlushFile(file);
    const bool written = !std::ferror(file);
    std::fclose(file);
    if (!written) return;
    count = newCount;
    ++nextNumber;
}
