// CRecordBookDlg: the rows of the career, single-season and single-game record books.
#include "info/RecordBook.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "shared/ListTexts.h"
#include "shell/NameLibraries.h"

namespace {

// One row description per category: the title shown in the row's first column, the icon index
// passed to InsertItem, and whether the value goes through the one-decimal formatting of
// ValueText.
struct Category {
    const char* name;
    int icon;  // the position whose disc the row shows
    // When true, ValueText formats the value as tenths and ignores the grouping flag.
    bool tenths;
};

// Every category of the three books, once; each book lists the ones it keeps, in its order.
enum CategoryId : std::uint8_t {
    kGamesStarted,
    kPassAttempts,
    kPassCompletions,
    kPassingYards,
    kTouchdownPasses,
    kQuarterbackRating,
    kRushingAttempts,
    kRushingYards,
    kTouchdownRuns,
    kYardsPerCarry,
    kReceptions,
    kReceivingYards,
    kTouchdownCatches,
    kInterceptions,
    kTackles,
    kSacks,
    kFieldGoals,
    // Stays last so that it equals the number of categories and sizes kCategories.
    kCategoryCount
};

// Indexed by CategoryId, so the entries must stay in the enum's order; an entry out of place would
// give a row another category's title, icon and formatting.
constexpr std::array<Category, kCategoryCount> kCategories{{
    {"Games Started", kPosC, false},
    {"Pass Attempts", kPosQB, false},
    {"Pass Completions", kPosQB, false},
    {"Passing Yards", kPosQB, false},
    {"Touchdown Passes", kPosQB, false},
    {"Quarterback Rating", kPosQB, true},
    {"Rushing Attempts", kPosRB, false},
    {"Rushing Yards", kPosRB, false},
    {"Touchdown Runs", kPosRB, false},
    {"Yards Per Carry", kPosRB, true},
    {"Receptions", kPosTE, false},
    {"Receiving Yards", kPosTE, false},
    {"Touchdown Catches", kPosTE, false},
    {"Interceptions", kPosCB, false},
    {"Tackles", kPosCB, false},
    {"Sacks", kPosCB, true},
    {"Field Goals", kPosK, false},
}};

// Position k names the category of the record that OnInitDialog reads with info.CareerRecord(k),
// so this order must match the order of the stored records; the array's length is fixed by
// gi::kCareerRecordCount.
constexpr std::array<CategoryId, gi::kCareerRecordCount> kCareer{
    kGamesStarted,  kPassCompletions, kPassingYards, kTouchdownPasses, kRushingAttempts,
    kRushingYards,  kTouchdownRuns,   kReceptions,   kReceivingYards,  kTouchdownCatches,
    kInterceptions, kTackles,         kSacks,        kFieldGoals};

// Same rule as kCareer: position k labels info.SeasonRecord(k).
constexpr std::array<CategoryId, gi::kSeasonRecordCount> kSeason{
    kPassCompletions, kPassingYards,  kTouchdownPasses, kQuarterbackRating, kRushingAttempts,  kRushingYards,
    kTouchdownRuns,   kYardsPerCarry, kReceptions,      kReceivingYards,    kTouchdownCatches, kInterceptions,
    kTackles,         kSacks,         kFieldGoals};

// Same rule: position k labels info.GameRecord(k), and only these nine categories appear in the
// single-game book.
constexpr std::array<CategoryId, gi::kGameRecordCount> kGame{
    kPassAttempts,   kPassCompletions, kPassingYards, kRushingAttempts, kRushingYards, kReceptions,
    kReceivingYards, kTackles,         kSacks};

// Placeholder for the year, team and opponent cells of a row that has no record.
const std::string kNone = "---";

}  // namespace

// The subclass supplies its dialog template, the id of the list control that DoDataExchange binds,
// and the book, which picks the category order, the record accessor and the column layout.
CRecordBookDlg::CRecordBookDlg(int templateId, int listId, Book book)
    : ui::Dialog(templateId), m_listId(listId), m_book(book) {}

void CRecordBookDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, m_listId, m_list);
}

std::string CRecordBookDlg::ValueText(long long value, bool tenths, bool grouped) {
    if (tenths) return books::TenthsText(value);
    return grouped ? books::GroupedText(value) : std::to_string(value);
}

bool CRecordBookDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    sys::NameLibrary firstNames;
    sys::NameLibrary lastNames;
    // Both libraries stay loaded through the row loop because each holder's name is looked up in
    // them; they are freed only after the last row is written.
    names::LoadOrEnd({{firstNames, m_firstNamesDll}, {lastNames, m_lastNamesDll}});

    // Each row's icon index comes from its category's icon field when it is inserted.
    books::AttachRowIcons(m_imageList, m_list);
    m_list.m_noSelectionHighlight = 1;

    // The game book adds Team and Vs columns. In both layouts the column parts add up exactly to
    // the total passed (190+210+70+60+60+70 = 660, 190+210+70+70 = 540).
    const bool game = m_book == Book::Game;
    constexpr auto kLeft = ui::ColumnFormat::Left;
    constexpr auto kRight = ui::ColumnFormat::Right;
    if (game)
        books::InsertColumns(m_list, m_logic,
                             {{"Category", 190, kLeft},
                              {"Player", 210, kLeft},
                              {"Record", 70, kRight},
                              {"Team", 60, kRight},
                              {"Vs", 60, kRight},
                              {"Year", 70, kRight}},
                             660, 0);
    else
        books::InsertColumns(
            m_list, m_logic,
            {{"Category", 190, kLeft}, {"Player", 210, kLeft}, {"Record", 70, kRight}, {"Year", 70, kRight}},
            540, 0);

    // The span's length is the number of rows, and its order maps row k to a category.
    std::span<const CategoryId> categories = m_book == Book::Career   ? std::span<const CategoryId>(kCareer)
                                             : m_book == Book::Season ? std::span<const CategoryId>(kSeason)
                                                                      : std::span<const CategoryId>(kGame);
    CGameInfo& info = *m_pGameInfo;
    // Passed to TeamTextOr as the bound for team indexes.
    const int teamCount = info[gi::kTeamCount];
    for (int k = 0; k < static_cast<int>(categories.size()); ++k) {
        const Category& category = kCategories[categories[static_cast<std::size_t>(k)]];
        // k serves both as the row number and as the record index, which is why the category
        // arrays must follow the stored record order.
        const std::int32_t* entry = m_book == Book::Career   ? info.CareerRecord(k)
                                    : m_book == Book::Season ? info.SeasonRecord(k)
                                                             : info.GameRecord(k);
        const int value = entry[rb::kCarValue];  // int 2 in all three books
        // The career book reads its year from kCarYear; the season and game books both read it
        // from kSeaYear.
        const int year =
            entry[m_book == Book::Career ? static_cast<int>(rb::kCarYear) : static_cast<int>(rb::kSeaYear)];

        std::string name = category.name;
        // The two-asterisk mark goes only on game records held by the human's team, and only when
        // a value above zero exists.
        if (game && entry[rb::kGameTeam] == info[gi::kHumanTeam] && value > 0) name.insert(0, "**");
        const int row = m_list->InsertItem(k, name, category.icon);

        // These defaults remain when the value is 0, so an empty record shows "No Qualifiers" and
        // dashes.
        std::string holder = "No Qualifiers";
        std::string yearText = kNone;
        std::string team = kNone;
        std::string opponent = kNone;
        if (value != 0) {
            holder = texts::PlayerFullName(firstNames.String(entry[rb::kCarFirstName]),
                                           lastNames.String(entry[rb::kCarLastName]));
            yearText = std::to_string(year);
            // Team cells are filled only in the game book and only when abbreviations were
            // supplied. Otherwise, or when TeamTextOr falls back, they keep "---".
            if (game && m_pAbbreviations) {
                team = books::TeamTextOr(*m_pAbbreviations, entry[rb::kGameTeam], teamCount, kNone);
                opponent = books::TeamTextOr(*m_pAbbreviations, entry[rb::kGameOpponent], teamCount, kNone);
            }
        }
        // c walks the sub-item columns. The holder is column 1 and the record column 2. Team and
        // Vs take 3 and 4 only in the game book, so the year lands in column 5 there and in column
        // 3 otherwise.
        int c = 1;
        m_list->SetItemText(row, c++, holder);
        // Career and season values are grouped by thousands; game values are plain, e.g. 1234
        // stays "1234".
        m_list->SetItemText(row, c++, ValueText(value, category.tenths, !game));
        if (game) {
            m_list->SetItemText(row, c++, team);
            m_list->SetItemText(row, c++, opponent);
        }
        m_list->SetItemText(row, c, yearText);
    }
    // Freed here because no name lookups follow the loop.
    firstNames.Free();
    lastNames.Free();
    return true;
}
