// CFileSave2Dlg, the Save File As dialog: takes a description and makes the new save's catalogue entry
// ready, for the caller to list once the save's files are in place.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "shell/Catalogue.h"

inline constexpr std::string_view kSaveGameErrorText = "Unable to create game file";
inline constexpr std::string_view kSaveGameErrorCaption = "Save Game Error";

class CFileSave2Dlg : public ui::Dialog {
public:
    enum { IDD = 179 };
    static constexpr int kDescriptionId = 1003;
    static constexpr int kDescriptionLabelId = 1005;
    static constexpr int kMaxDescription = 48;
    static constexpr int kMaxCity = 49;

    CFileSave2Dlg();

    // The proposed description: the city, " on ", the weekday, month and day of the moment's ctime
    // text, ", " and its year; at most 48 characters.
    static std::string DefaultDescription(std::string_view city, std::time_t moment);

    ui::Edit& m_descriptionEdit;
    ui::Button& m_btnOK;
    std::string m_description;            // at most 48 characters
    int m_saved = 0;                      // 1 when the entry is ready (m_entry) for the caller to list
    std::string m_teamCity;               // the human team's city (at most 49 characters are used)
    std::filesystem::path m_newSavePath;  // universe folder / the new save's eight digits
    std::filesystem::path m_cataloguePath;
    CLeagueLogic m_leagueLogic;
    // The new catalogue, written by OK beside the old one; the caller appends it (Append) once the
    // save can be loaded. Until then the catalogue does not list the save.
    PendingCatalogueEntry m_entry;
    std::time_t m_now;  // the moment whose date the proposal names: the dialog's construction

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override;

private:
    void OnDescriptionChanged();
};
