// The faces of the business dialogs on the offscreen platform: the referee's board with its chalked
// scores and the retirement question, pictures of the finished dialogs, a game log printed to PDF and
// a box score's columns on screen.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <fstream>
#include <memory>

#include "GuiSupport.h"
#include "fixtures/NewGameLeague.h"
#include "info/Balance.h"
#include "info/GameLogText.h"
#include "info/Oskerby.h"
#include "info/SmallLeague.h"
#include "info/Tickets.h"
#include "platform/Crt.h"
#include "platform/qt/QtPrintTarget.h"

namespace {

using gtest_gui::FaceOf;
using gtest_gui::Pump;
using gtest_gui::SavePicture;

// Whether a pixel of the board's area (in the board's own 430 x 378 pixels) of the shown picture
// has the colour.
bool AnyIn(const QImage& shown, int left, int top, int right, int bottom,
           const std::function<bool(QColor)>& wanted) {
    const double sx = shown.width() / 430.0;
    const double sy = shown.height() / 378.0;
    for (int y = static_cast<int>(top * sy); y < static_cast<int>(bottom * sy); ++y)
        for (int x = static_cast<int>(left * sx); x < static_cast<int>(right * sx); ++x)
            if (wanted(shown.pixelColor(x, y))) return true;
    return false;
}
bool Yellow(QColor c) {
    return c.red() > 180 && c.green() > 170 && c.blue() < 130;
}
bool Cyan(QColor c) {
    return c.red() < 150 && c.green() > 170 && c.blue() > 180;
}
bool Chalk(QColor c) {
    return c.green() > 140;
}

TEST(EvaluationFace, ScoresInTheirChalkAndRetireThenNoLeavesItOpen) {
    info_test::SmallLeague L;
    L.host.OnMessage(
        "You can no longer play games after retirement unless you go back to a previously saved game. Are you sure you want to retire?",
        ui::IdNo);
    COskerbyDlg d;
    d.m_year = 2012;
    d.m_teamFullName = "Boston Bears";
    d.m_performanceScore = 5;
    d.m_franchiseScore = 30;
    d.m_profitScore = 65;
    d.m_rosterScore = 0;
    d.m_evaluation = 100;
    FaceOf shown(d);
    const QImage board = shown.face.WidgetOf(COskerbyDlg::kPictureId)->grab().toImage();
    // The year-end score: 1, 0 and 0 in yellow.
    EXPECT_TRUE(AnyIn(board, 217, 183, 227, 211, Yellow));
    EXPECT_TRUE(AnyIn(board, 227, 183, 243, 211, Yellow));
    EXPECT_TRUE(AnyIn(board, 243, 183, 259, 211, Yellow));
    // Team performance 5: one cyan digit in the units place, nothing before it.
    EXPECT_TRUE(AnyIn(board, 243, 28, 259, 56, Cyan));
    EXPECT_FALSE(AnyIn(board, 217, 28, 243, 56, Chalk));
    EXPECT_FALSE(AnyIn(board, 243, 28, 259, 56, Yellow));
    SavePicture(shown.face, "referee-evaluation.png");

    shown.Widget<QPushButton>(COskerbyDlg::kRetireId)->click();
    Pump();
    EXPECT_EQ(L.host.Messages().size(), 1u);
    EXPECT_TRUE(d.IsOpen());
    EXPECT_EQ(d.m_retire, 0);
    EXPECT_TRUE(shown.face.isVisible());
}

TEST(BusinessFaces, PicturesOfTheBalanceSheetAndTheTicketPrices) {
    info_test::SmallLeague L(3, 2021, kStageOffSeason);
    L.info.Finance(kFinTelevision, 0, false) = 3000;
    L.info.Finance(kFinTelevision, 0, true) = 2800;
    L.info.Finance(kFinTickets, 0, false) = 2512;
    L.info.Finance(kFinContracts, 0, false) = 5100;
    L.info[gi::kProfitThisSeason] = -412;
    L.info[gi::kProfitLastSeason] = 230;
    CBalanceDlg balance;
    for (int t = 0; t < 3; ++t) {
        balance.m_teamLabels[static_cast<std::size_t>(t)] = "City" + std::to_string(t);
        balance.m_teamFullNames[static_cast<std::size_t>(t)] = L.names[static_cast<std::size_t>(t)];
    }
    balance.m_pGameInfo = &L.info;
    {
        FaceOf shown(balance);
        EXPECT_EQ(shown.face.windowTitle().toStdString(), "2020 Balance Sheet - City0 Team0");
        SavePicture(shown.face, "balance-sheet.png");
    }
    L.Own()[sd::kVrBoxes] = 10;
    L.Own()[sd::kPriceVrBox] = 400;
    CTicketsDlg tickets;
    tickets.m_pGameInfo = &L.info;
    tickets.m_pStadiums = L.stadiums.data();
    tickets.m_pSchedule = L.schedule.get();
    tickets.m_teamFullNames = L.names;
    tickets.m_humanStadium = L.Own();
    FaceOf shown(tickets);
    EXPECT_TRUE(shown.face.WidgetOf(CTicketsDlg::kSpinIds[CTicketsDlg::kVrBoxes])->isVisible());
    SavePicture(shown.face, "ticket-prices.png");
}

// A host whose print dialog prints into a PDF file.
class PdfHost : public ui::TestHost {
public:
    explicit PdfHost(QString file) : file_(std::move(file)) {}
    std::unique_ptr<ui::PrintTarget> PrintDialog(const ui::PrintDialogOptions&) override {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file_);
        return std::make_unique<ui::qt::QtPrintTarget>(std::move(printer));
    }

private:
    QString file_;
};

TEST(GameLogFace, AGameLogOnScreenAndInAPdf) {
    res::RegisterDialogTemplates();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("00000001.glg").toStdString();
    {
        std::ofstream out(path, std::ios::binary);
        out << "Week 3  1999  Boston 17 at Austin 24\r\n\r\n";
        for (int i = 0; i < 120; ++i)
            out << "1st and 10 at the BOS " << 20 + i % 30 << "\tDoe pass complete to Roe for " << i % 17
                << " yards. Tackled by Poe.\r\n";
    }
    PdfHost host(dir.filePath("log.pdf"));
    ui::ScopedHost scoped(host);
    CGameLogTextDlg d;
    d.m_filePath = path;
    d.m_title = "Week 3 1999 BOS 17 AUS 24";
    d.m_isGameLog = 1;
    {
        FaceOf shown(d);
        EXPECT_EQ(shown.face.windowTitle().toStdString(), "Week 3 1999 BOS 17 AUS 24");
        SavePicture(shown.face, "game-log.png");
        shown.Widget<QPushButton>(CGameLogTextDlg::kPrintId)->click();
        Pump();
        EXPECT_TRUE(d.IsOpen());
    }
    QFile pdf(dir.filePath("log.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 2);
}

// The box's first line that starts with `label` and a tab.
QTextBlock LineOf(const QPlainTextEdit& box, const QString& label) {
    for (QTextBlock line = box.document()->firstBlock(); line.isValid(); line = line.next())
        if (line.text().startsWith(label + '\t')) return line;
    return {};
}

// Where the text after the line's `tabs`-th tab begins, across the box; -1 for no line.
int XAfterTabs(const QPlainTextEdit& box, const QTextBlock& line, int tabs) {
    if (!line.isValid()) return -1;
    const QString text = line.text();
    int at = 0;
    for (int seen = 0; at < text.size() && seen < tabs; ++at) seen += text[at] == '\t' ? 1 : 0;
    QTextCursor cursor(line);
    cursor.setPosition(line.position() + at);
    return box.cursorRect(cursor).left();
}

// The box score of a game the engine played, in the viewer: the team statistics stand in two
// columns at the viewer's tab stops whatever the widths of their labels, the team headings above
// them, and the individual tables' headings above their numbers.
TEST(GameLogFace, ABoxScoresValuesStandInTheirColumns) {
    res::RegisterDialogTemplates();
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    engine_fixture::NewGameLeague league;
    GameSetup setup = league.Setup(3, 4);
    setup.writeBoxScore = 1;
    setup.boxScoreNumber = 5;
    sys::Srand(555);
    const GameOutcome outcome = PlayGame(setup);
    ASSERT_EQ(outcome.wroteBoxScore, 1);

    CGameLogTextDlg d;
    d.m_filePath = league.universe / (outcome.boxScoreName + ".gbx");
    d.m_title = "Box Score";
    FaceOf shown(d);
    auto* box = shown.Widget<QPlainTextEdit>(CGameLogTextDlg::kTextId);
    ASSERT_NE(box, nullptr);
    const int visitor = XAfterTabs(*box, LineOf(*box, "Rushes"), 2);
    const int home = XAfterTabs(*box, LineOf(*box, "Rushes"), 4);
    ASSERT_GT(visitor, 0);
    EXPECT_GT(home, visitor);
    for (const char* label : {"Team Statistics", "First Downs", "Yards Per Carry", "Yards Per Attempt",
                              "Sacked", "Net Passing Yards", "3rd Down Plays", "Time Of Possession"}) {
        SCOPED_TRACE(label);
        const QTextBlock line = LineOf(*box, label);
        EXPECT_EQ(XAfterTabs(*box, line, 2), visitor);
        EXPECT_EQ(XAfterTabs(*box, line, 4), home);
    }
    // The passing table: its heading's columns over the first passer's numbers.
    const QTextBlock heading = LineOf(*box, "Passing");
    ASSERT_TRUE(heading.isValid() && heading.next().isValid());
    for (int tabs : {2, 5})
        EXPECT_EQ(XAfterTabs(*box, heading.next(), tabs), XAfterTabs(*box, heading, tabs));
    SavePicture(shown.face, "box-score.png");
}

}  // namespace
