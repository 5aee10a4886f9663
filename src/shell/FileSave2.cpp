// CFileSave2Dlg: proposes a description for a new save and makes its catalogue entry ready.
#include "shell/FileSave2.h"

#include "platform/Clock.h"
#include "platform/Crt.h"
#include "platform/Host.h"
#include "shell/Catalogue.h"
#include "shell/FileLoad.h"

namespace {
constexpr std::size_t kDateChars = 10;  // "Wed Jan 02"
constexpr std::size_t kYearAt = 20;     // the year in the ctime text
constexpr std::size_t kYearChars = 4;
}  // namespace

CFileSave2Dlg::CFileSave2Dlg()
    : ui::Dialog(IDD),
      m_descriptionEdit(Item<ui::Edit>(kDescriptionId)),
      m_btnOK(Item<ui::Button>(ui::IdOk)),
      m_now(sys::CalendarNow()) {
    OnNotify(kDescriptionId, ui::Notify::Change, [this](ui::NotifyArgs&) { OnDescriptionChanged(); });
}

std::string CFileSave2Dlg::DefaultDescription(std::string_view city, std::time_t moment) {
    const std::string date = sys::CTime(moment);
    std::string text(city.substr(0, kMaxCity));
    text += " on ";
    text += date.substr(0, kDateChars);
    text += ", ";
    if (date.size() >= kYearAt) text += date.substr(kYearAt, kYearChars);
    return text.substr(0, kMaxDescription);
}

bool CFileSave2Dlg::OnInitDialog() {
    m_description = DefaultDescription(m_teamCity, m_now);
    m_saved = 0;
    ui::Dialog::OnInitDialog();
    OnDescriptionChanged();
    return true;
}

void CFileSave2Dlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kDescriptionId, m_description, kMaxDescription);
}

void CFileSave2Dlg::OnDescriptionChanged() {
    m_btnOK.Enable(!m_descriptionEdit.Text().empty());
}

void CFileSave2Dlg::OnOK() {
    if (!UpdateData(true)) return;
    // Everything that may stop the entry is met here, before the save is written; only putting the
    // new catalogue in place is left to the caller.
    switch (m_entry.Prepare(m_leagueLogic, m_cataloguePath, SaveNameOf(m_newSavePath), m_description)) {
        case CatalogueWrite::Ok:
            m_saved = 1;
            EndDialog(ui::IdOk);
            return;
        case CatalogueWrite::Corrupted:
            // A damaged catalogue is left as it is: a save it cannot list could never be loaded.
            ui::MessageBox(kCatalogueCorruptedText, kCatalogueCorruptedCaption, ui::MbOk | ui::MbIconError);
            break;
        case CatalogueWrite::Failed:
            break;  // the full-disk message has been shown
        case CatalogueWrite::CannotOpen:
        case CatalogueWrite::Full:
        case CatalogueWrite::NoSuchEntry:
            ui::MessageBox(kSaveGameErrorText, kSaveGameErrorCaption, ui::MbOk | ui::MbIconError);
            break;
    }
    EndDialog(ui::IdCancel);
}
