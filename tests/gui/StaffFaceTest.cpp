// The staff list and the scout and coach dialogs open on the offscreen platform with their banners,
// rows and texts, and leave pictures of themselves.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>

#include "GuiSupport.h"
#include "team/CardFixture.h"
#include "team/Scouting.h"
#include "team/StaffHire.h"

namespace {

using namespace cardtest;
using gtest_gui::Drawn;
using gtest_gui::FaceOf;
using gtest_gui::Pump;

// Opens the face, checks that no text or button is cut and that the widget drawnId shows a picture,
// and saves the picture of the whole face.
void CheckFace(ui::Dialog& dialog, const QString& name, int drawnId) {
    FaceOf shown(dialog);
    Pump();
    gtest_gui::ExpectNothingCut(shown.face);
    EXPECT_GT(Drawn(shown.face.WidgetOf(drawnId)), 1000);
    gtest_gui::SavePicture(shown.face, name + ".png");
}

class StaffFaceTest : public ::testing::Test {
protected:
    // The constructor builds every staff record from one base value and then sets its own fields:
    // fill gives every field of scout i the value 45 + 10i (45, 55, 65, 75) and every field of
    // coach i the value 30 + 15i (30 up to 90).
    StaffFaceTest() {
        for (std::size_t i = 0; i < scouts.size(); ++i) {
            scouts[i].fill(45 + 10 * static_cast<int>(i));
            // Scouts take name ids 1 to 4, teams 0 to 3 and salaries 120 to 150, so scout 3
            // carries the ids behind "Last4, First4".
            scouts[i][staff::kLastName] = static_cast<int>(i) + 1;
            scouts[i][staff::kFirstName] = static_cast<int>(i) + 1;
            scouts[i][staff::kTeam] = static_cast<int>(i);
            scouts[i][staff::kSalary] = 120 + 10 * static_cast<int>(i);
            scouts[i][staff::kScoutAge] = 50;
        }
        for (std::size_t i = 0; i < coaches.size(); ++i) {
            coaches[i].fill(30 + 15 * static_cast<int>(i));
            // Coaches take name ids 11 to 15, apart from the scouts' ids, so coach 4 carries the
            // ids behind "Last15, First15".
            coaches[i][staff::kLastName] = static_cast<int>(i) + 11;
            coaches[i][staff::kFirstName] = static_cast<int>(i) + 11;
            // The first four coaches belong to teams 0 to 3, and the fifth belongs to no team.
            coaches[i][staff::kTeam] = i < 4 ? static_cast<int>(i) : kNoTeam;
            coaches[i][staff::kSalary] = 250;
            coaches[i][staff::kCoachAcceptance] = 90;
            coaches[i][staff::kCoachAge] = 58;
        }
    }
    CardLeague l;
    // Both arrays start value-initialised, and the constructor overwrites them; the dialogs read
    // them through raw pointers, so they must outlive each dialog in the body.
    std::array<ScoutRecord, 4> scouts{};
    std::array<CoachRecord, 5> coaches{};
};

TEST_F(StaffFaceTest, TheStaffListAndBothTwinsLookFinished) {
    CScoutingDlg list;
    list.m_humanTeam = kHuman;
    list.m_pGameInfo = l.info.get();
    for (int t = 0; t < 4; ++t) {
        // Each full name is the city, a space and the nickname of the same index.
        list.m_teamFullNames.push_back(l.cities[t] + " " + l.nicknames[t]);
        list.m_abbreviations.push_back("AB" + std::to_string(t));
    }
    list.m_firstNamesDll = l.folder.path() / "first.tbl";
    list.m_lastNamesDll = l.folder.path() / "last.tbl";
    // The counts must match the array sizes of 4 and 5, because the dialog gets only a pointer and
    // a count.
    list.m_scoutCount = 4;
    list.m_pScouts = scouts.data();
    list.m_coachCount = 5;
    list.m_pCoaches = coaches.data();
    // The staff list is judged by its list widget; the two hire dialogs below are judged by their
    // banners.
    CheckFace(list, "staff-list", CScoutingDlg::kListId);

    CScoutHireDlg scout;
    scout.m_pScouts = scouts.data();
    scout.m_scoutCount = 4;
    scout.m_viewMode = 0;
    scout.m_staffIndex = kHuman;
    scout.m_teamName = "City1 Nicks1";
    scout.m_name = "Last4, First4";
    scout.m_humanTeam = kHuman;
    CheckFace(scout, "scout-hire", CScoutHireDlg::kBannerId);

    CCoachHireDlg coach;
    coach.m_pCoaches = coaches.data();
    coach.m_coachCount = 5;
    coach.m_viewMode = 3;
    coach.m_pGameInfo = l.info.get();
    // Index 4 is the fifth coach, the one with no team, whose name ids match m_name.
    coach.m_staffIndex = 4;
    coach.m_teamName = "City1 Nicks1";
    coach.m_name = "Last15, First15";
    coach.m_humanTeam = kHuman;
    CheckFace(coach, "coach-hire", CCoachHireDlg::kBannerId);
}

}  // namespace
