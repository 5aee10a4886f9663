// A small league in the off-season of an expansion year (stage 8): existing teams with a dozen
// signed players each at a dozen positions, joining teams with none, small name libraries of its
// own, and a script that runs the expansion draft's clock at full speed to its end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fixtures/ScratchFolder.h"
#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "season/ExpansionDraft.h"
#include "season/FreeAgencyFixture.h"

namespace exp_fixture {

constexpr int kYear = 2001;

struct ExpansionLeague : fa_fixture::SmallLeague {
    ExpansionLeague(int existing, int joining, int perTeam = 12) : SmallLeague(existing + joining) {
        CGridletView& v = view;
        v.m_humanTeam = 0;
        Info()[gi::kHumanTeam] = 0;
        Info()[gi::kYear] = kYear;
        Info()[gi::kStage] = kStageOffSeasonExpansion;
        Info()[gi::kSalaryCap] = 100000;
        v.m_optNoEMail = 1;
        for (int t = 0; t < existing + joining; ++t) {
            const auto k = static_cast<std::size_t>(t);
            v.m_cities[k] = "City" + std::to_string(t);
            v.m_nicknames[k] = "Nick" + std::to_string(t);
            v.m_abbreviations[k] = "A" + std::to_string(t);
            if (t >= existing) v.m_entryYear[k] = kYear;
        }
        for (int t = 0; t < existing; ++t)
            for (int k = 0; k < perTeam; ++k) players.push_back(Make(t, kPosQB + k % 15, 500 + 7 * k + t));
        Commit();
        std::vector<sys::NameLibrary::Entry> first, last;
        for (int id = 0; id < 2000; ++id) {
            first.push_back({id, "F" + std::to_string(id)});
            last.push_back({id, "L" + std::to_string(id)});
        }
        v.m_firstNamesDll = folder.path() / "first.lib";
        v.m_lastNamesDll = folder.path() / "last.lib";
        v.m_collegeNamesDll = folder.path() / "last.lib";
        sys::WriteNameLibrary(v.m_firstNamesDll, first);
        sys::WriteNameLibrary(v.m_lastNamesDll, last);
    }

    // A signed player with a two-season contract, numbered by his index.
    PlayerRecord Make(int team, int position, int overall) const {
        PlayerRecord p{};
        const int index = static_cast<int>(players.size());
        p[pl::kId] = index + 1;
        p[pl::kLastName] = 100 + index % 1800;
        p[pl::kFirstName] = 200 + index % 1800;
        p[pl::kPosition] = position;
        p[pl::kTeam] = team + 1;
        p[pl::kUniform] = index % 100;
        p[pl::kBirthYear] = 1972;
        p[pl::kExperience] = 6;
        p[pl::kOverall] = overall;
        p[pl::kDraftCode] = 4;
        p[pl::kContractYears] = 2;
        p[pl::kSalary] = p[pl::kSalary + 1] = 40;
        p[pl::kCapCharge] = 40;
        return p;
    }

    // The players of a team with a contract status.
    int Count(int team, int status) {
        int n = 0;
        for (int i = 0; i < view.m_playerCount; ++i)
            n += Player(i)[pl::kTeam] == team + 1 && Player(i)[pl::kContractStatus] == status;
        return n;
    }

    turf::test::ScratchFolder folder;
};

// Answers the expansion draft: Begin, the clock at full speed until the draft is complete, then
// `atEnd` looks at the finished draft before Exit.
inline void RunDraftToEnd(ui::TestHost& host, std::function<void(CExpansionDraftDlg&)> atEnd = {}) {
    host.OnDialogAs<CExpansionDraftDlg>(CExpansionDraftDlg::IDD, [&host, atEnd](CExpansionDraftDlg& d) {
        d.Item<ui::Slider>(CExpansionDraftDlg::kSpeedId).UserSetPos(10);
        d.Click(CExpansionDraftDlg::kBeginId);
        host.RunTimers(d, 100000, [&d] { return d.m_draftState == CExpansionDraftDlg::kComplete; });
        if (atEnd) atEnd(d);
        d.Click(ui::IdOk);
    });
}

}  // namespace exp_fixture
