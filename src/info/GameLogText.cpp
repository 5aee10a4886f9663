// CGameLogTextDlg: a saved game log or box score on screen and on paper.
#include "info/GameLogText.h"

#include <algorithm>
#include <memory>
#include <new>

#include "platform/Print.h"
#include "platform/Template.h"
#include "shell/PrintBuf.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

constexpr const char* kMissingText = "Unable to load file. Saved game is missing.";

}  // namespace

CGameLogTextDlg::CGameLogTextDlg() : ui::Dialog(IDD) {
    OnCommand(kPrintId, [this] { OnPrint(); });
    // The box never shows a caret.
    OnNotify(kTextId, ui::Notify::SetFocus, [this](ui::NotifyArgs&) { Item<ui::Edit>(kTextId).HideCaret(); });
}

std::vector<std::string> CGameLogTextDlg::ReadPieces(std::FILE* file, int most) {
    std::vector<std::string> pieces;
    std::string piece;
    int c;
    while ((c = std::fgetc(file)) != EOF) {
        piece += static_cast<char>(c);
        if (c == '\n' || static_cast<int>(piece.size()) >= most) {
            pieces.push_back(std::move(piece));
            piece.clear();
        }
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

std::vector<int> CGameLogTextDlg::TabStops(int clientWidth, int baseUnitX) {
    // The unit is at least one dialog unit, whatever the font.
    const int quarter = std::max(baseUnitX / 4, 1);
    const int u = (clientWidth / 15) / quarter;
    std::vector<int> stops;
    for (int k = 3; k <= 14; ++k) stops.push_back(k * u);
    return stops;
}

bool CGameLogTextDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    SetCaption(m_title);
    auto& box = Item<ui::Edit>(kTextId);
    m_tabStops = TabStops(box.GetClientRect().Width(), ui::DialogBaseUnits().cx);
    box.SetTabStops(m_tabStops);

    FilePtr file(std::fopen(m_filePath.c_str(), "rb"));
    if (!file) {
        ui::MessageBox(kMissingText, "Game Load Error", ui::MbOk | ui::MbIconError);
        EndDialog(ui::IdCancel);
        return true;
    }
    // The pieces go in unchanged; a bare line feed ends its line as the box's own line ends do.
    std::string text;
    char previous = 0;
    for (const std::string& piece : ReadPieces(file.get(), kShowPiece))
        for (char c : piece) {
            if (c == '\n' && previous != '\r') text += '\r';
            text += c;
            previous = c;
        }
    box.SetText(text);
    box.SetTextColor(m_isGameLog == 1 ? kGameLogColor : kBoxScoreColor);
    return true;
}

void CGameLogTextDlg::OnPrint() {
    // A failure inside the printing leaves the dialog open with nothing more said.
    try {
        PrintFile();
    } catch (const std::bad_alloc&) {
    }
}

void CGameLogTextDlg::PrintFile() {
    FilePtr file(std::fopen(m_filePath.c_str(), "rb"));
    if (!file) {
        ui::MessageBox(kMissingText, "Game Load Error", ui::MbOk | ui::MbIconError);
        return;
    }
    std::unique_ptr<ui::PrintTarget> target = ui::PrintDialog({});
    if (!target) return;
    ui::PrintInfo info;
    ui::Point pos;
    if (target->StartDoc() && target->StartPage()) {
        CPrintBuf buf(*target, pos, info);
        if (buf.PrintHeader() == 1) {
            for (std::string piece : ReadPieces(file.get(), kPrintPiece)) {
                // The line end is not printed; an empty line still takes its place on the page.
                while (!piece.empty() && (piece.back() == '\n' || piece.back() == '\r')) piece.pop_back();
                if ((piece.empty() ? buf.PrintLine(piece) : buf.PrintText(piece)) != 1) break;
            }
        }
    }
    if (target->EndPage()) target->EndDoc();
}
