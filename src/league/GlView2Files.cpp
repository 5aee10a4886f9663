// CGridletView: the nine saved-game file writers and the safe saving of a whole save.
#include <algorithm>
#include <array>
#include <vector>

#include "league/Encoding.h"
#include "league/SaveFormat.h"
#include "platform/DurableFiles.h"
#include "platform/Host.h"
#include "shell/GridletView.h"

namespace fs = std::filesystem;

namespace {

using FileWrite = CGridletView::FileWrite;

// Opens the file, writes the magic and the body through the view's league logic object, then
// flushes it, forces it to the disk and closes it. A file that cannot be created gets its creation
// message here; the caller decides what follows.
template <class Body>
FileWrite WriteDataFile(CLeagueLogic& logic, const fs::path& file, SaveFile which, Body body) {
    const SaveFileFormat& format = FormatOf(which);
    std::FILE* f = sys::OpenForWriting(file);
    if (!f) {
        ui::MessageBox(format.creationText, kDataFileCreationCaption, ui::MbOk | ui::MbIconError);
        return FileWrite::NotCreated;
    }
    // A host that gives up on the full-disk message throws out of the body: the file is closed, and
    // the roll-back of the save removes it.
    sys::ScopeExit abandon([f] { sys::AbandonFile(f); });
    DataWriter w(logic, f);
    w.Magic(format.magic);
    body(w);
    w.Flush();
    abandon.Dismiss();
    const bool finished = sys::FinishFile(f);
    // A value the format cannot carry would make a file that does not read back: it is not saved.
    return finished && !w.OutOfRange() ? FileWrite::Ok : FileWrite::Failed;
}

// A count word: the rows are written only when the block exists.
int RowsOf(const void* block, int count) {
    return block ? std::max(count, 0) : 0;
}

// Writes a count word; a count above 32,767 does not fit it.
void WriteCount(DataWriter& w, int count) {
    if (count > kMaxFileCount) w.MarkOutOfRange();
    w.Word(count);
}

template <class Record>
void WriteRows(DataWriter& w, const Record* rows, int count) {
    for (int r = 0; r < count; ++r) w.Words(rows[r].data(), rows[r].size());
}

// A player record is written with its split fields' pairs put in first, which holds only while
// no split field's high part is itself a split field.
static_assert([] {
    for (int f : kPlayerSplitFields)
        for (int g : kPlayerSplitFields)
            if (g == f + 1 || f + 1 >= kPlayerInts) return false;
    return true;
}());

bool IsTotalsSplitField(int i) {
    return std::find(kTotalsSplitFields.begin(), kTotalsSplitFields.end(), i) != kTotalsSplitFields.end();
}

void WriteGameInfoSpans(DataWriter& w, const CGameInfo& g, const GameInfoSpan* spans, std::size_t n) {
    for (std::size_t s = 0; s < n; ++s)
        for (int i = spans[s].first; i < spans[s].first + spans[s].count; ++i) {
            if (spans[s].split)
                w.Split(g[i]);
            else
                w.Word(g[i]);
        }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The writers.

CGridletView::FileWrite CGridletView::WritePlayersFile(const fs::path& file) {
    return WriteDataFile(m_leagueLogic, file, SaveFile::Players, [&](DataWriter& w) {
        const int count = RowsOf(m_pPlayers.get(), m_playerCount);
        WriteCount(w, count);
        for (int p = 0; p < count; ++p) {
            PlayerRecord& rec = m_pPlayers[p];
            PlayerRecord words = rec;  // the record as the file holds it
            for (int f : kPlayerSplitFields) {
                // The high part takes the place of the next int, in the record as in the file.
                if (!SplitPairFits(rec[f])) w.MarkOutOfRange();
                const SplitPair pair = EncodeSplitPair(rec[f]);
                rec[f + 1] = words[f + 1] = pair.high;
                words[f] = pair.low;
            }
            w.Words(words.data(), words.size());
        }
    });
}

CGridletView::FileWrite CGridletView::WriteGameInfoFile(const fs::path& file) {
    static const CGameInfo kEmpty;
    const CGameInfo& g = m_pGameInfo ? *m_pGameInfo : kEmpty;
    return WriteDataFile(m_leagueLogic, file, SaveFile::GameInfo, [&](DataWriter& w) {
        WriteGameInfoSpans(w, g, kGameInfoSpansBeforeCareer.data(), kGameInfoSpansBeforeCareer.size());
        // Career-record rows: the high word of the value takes the place of int 3.
        for (int r = 0; r < gi::kCareerRecordCount; ++r) {
            const int base = gi::kCareerRecords + gi::kCareerRecordInts * r;
            w.Word(g[base + rb::kCarLastName]);
            w.Word(g[base + rb::kCarFirstName]);
            w.Split(g[base + rb::kCarValue]);
            w.Word(g[base + rb::kCarYear]);
        }
        WriteGameInfoSpans(w, g, kGameInfoSpansAfterCareer.data(), kGameInfoSpansAfterCareer.size());
    });
}

CGridletView::FileWrite CGridletView::WriteStaffFile(const fs::path& file) {
    return WriteDataFile(m_leagueLogic, file, SaveFile::Staff, [&](DataWriter& w) {
        const int scouts = RowsOf(m_pScouts.get(), m_scoutCount);
        const int coaches = RowsOf(m_pCoaches.get(), m_coachCount);
        WriteCount(w, scouts);
        WriteCount(w, coaches);
        WriteRows(w, m_pScouts.get(), scouts);
        WriteRows(w, m_pCoaches.get(), coaches);
    });
}

CGridletView::FileWrite CGridletView::WriteHonorsFile(const fs::path& file) {
    return WriteDataFile(m_leagueLogic, file, SaveFile::Honors, [&](DataWriter& w) {
        const int count = RowsOf(m_pHonors.get(), m_honorCount);
        WriteCount(w, count);
        WriteRows(w, m_pHonors.get(), count);
    });
}

CGridletView::FileWrite CGridletView::WriteStadiumsFile(const fs::path& file) {
    return WriteDataFile(m_leagueLogic, file, SaveFile::Stadiums, [&](DataWriter& w) {
        for (int t = 0; t < kMaxTeams; ++t)
            for (int i = 0; i < kStadiumInts; ++i) w.Word(m_pStadiums ? m_pStadiums[t][i] : 0);
    });
}

CGridletView::FileWrite CGridletView::WriteTeamStatsFile(const fs::path& file) {
    return WriteDataFile(m_leagueLogic, file, SaveFile::TeamStats, [&](DataWriter& w) {
        for (int t = 0; t < kMaxTeams; ++t)
            for (int i = 0; i < kTeamStatInts; ++i) w.Word(m_pTeamStats ? m_pTeamStats[t][i] : 0);
    });
}

CGridletView::FileWrite CGridletView::WriteTeamPrefsFile(const fs::path& file) {
    return WriteDataFile(m_leagueLogic, file, SaveFile::TeamPrefs, [&](DataWriter& w) {
        // Game plans of teams 0..41, then depth charts of teams 0..41: the record's own order.
        for (int i = 0; i < kTeamPrefsInts; ++i)
            w.Word(m_pTeamPrefs ? m_pTeamPrefs->v[static_cast<std::size_t>(i)] : 0);
    });
}

CGridletView::FileWrite CGridletView::WriteScheduleFile(const fs::path& file) {
    return WriteDataFile(m_leagueLogic, file, SaveFile::Schedule, [&](DataWriter& w) {
        // Season slots of teams 0..41, then playoff slots of teams 0..41: the record's own order.
        for (int i = 0; i < kScheduleInts; ++i)
            w.Word(m_pSchedule ? m_pSchedule->v[static_cast<std::size_t>(i)] : 0);
    });
}

CGridletView::FileWrite CGridletView::WriteGenMgrFile(const fs::path& file) {
    static const CGenMgr kEmpty;
    const CGenMgr& gm = m_pGenMgr ? *m_pGenMgr : kEmpty;
    return WriteDataFile(m_leagueLogic, file, SaveFile::GenMgr, [&](DataWriter& w) {
        // The name's length is int 3; it never passes the 35 bytes the record can hold.
        const int nameLength = std::clamp<int>(gm.v[gm::kNameLength], 0, kMaxGenMgrName);
        w.Word(gm.v[gm::kBetsMade]);
        w.Word(gm.v[gm::kBetsWon]);
        w.Word(gm.v[gm::kNetWinnings]);
        w.Word(nameLength);
        for (int i = 0; i < nameLength; ++i)
            w.Byte(static_cast<unsigned char>(gm.name[static_cast<std::size_t>(i)]));

        const int history = RowsOf(m_pSeasonHistory.get(), m_seasonHistoryCount);
        WriteCount(w, history);
        WriteRows(w, m_pSeasonHistory.get(), history);

        const int totals = RowsOf(m_pFranchiseTotals.get(), m_franchiseTotalsCount);
        WriteCount(w, totals);
        for (int r = 0; r < totals; ++r) {
            const FranchisePlayerTotals& row = m_pFranchiseTotals[r];
            for (int i = 0; i < kFranchiseTotalsInts; ++i) {
                if (IsTotalsSplitField(i)) {
                    // The high part is computed from the value; the stored next int is not written.
                    w.Split(row[i]);
                    ++i;
                } else {
                    w.Word(row[i]);
                }
            }
        }

        const int hallOfFame = RowsOf(m_pHallOfFame.get(), m_hallOfFameCount);
        WriteCount(w, hallOfFame);
        WriteRows(w, m_pHallOfFame.get(), hallOfFame);
    });
}

// ---------------------------------------------------------------------------------------------------
// Safe saving of the nine files.

CGridletView::SaveWrite CGridletView::WriteSaveFiles(const fs::path& base, bool playersFirst) {
    // A failure is reported for every save, not once per run.
    m_leagueLogic.m_diskFullShown = 0;

    // What an earlier save of this number left half done is put right first: its backups are the
    // only copies of old files, and writing over them would lose them.
    if (!RecoverSaveFiles(base)) {
        ReportWriteFailure(m_leagueLogic);
        return {};
    }

    // However this is left short of a complete save (a failure, or an exception from a host that
    // gives up), the temporaries go; after a rename that could not be undone the old files are put
    // back first.
    sys::ScopeExit clearUp([&] { RecoverSaveFiles(base); });

    const auto& order = playersFirst ? kSaveAsOrder : kSaveOrder;
    std::vector<sys::FileReplacement> files;
    SaveWrite outcome;
    bool complete = true;

    for (SaveFile which : order) {
        const fs::path temp = SaveTempPath(base, which);
        FileWrite result = FileWrite::Ok;
        switch (which) {
            case SaveFile::Players:
                result = WritePlayersFile(temp);
                break;
            case SaveFile::GameInfo:
                result = WriteGameInfoFile(temp);
                break;
            case SaveFile::Staff:
                result = WriteStaffFile(temp);
                break;
            case SaveFile::Honors:
                result = WriteHonorsFile(temp);
                break;
            case SaveFile::Stadiums:
                result = WriteStadiumsFile(temp);
                break;
            case SaveFile::TeamStats:
                result = WriteTeamStatsFile(temp);
                break;
            case SaveFile::TeamPrefs:
                result = WriteTeamPrefsFile(temp);
                break;
            case SaveFile::Schedule:
                result = WriteScheduleFile(temp);
                break;
            case SaveFile::GenMgr:
                result = WriteGenMgrFile(temp);
                break;
            default:
                break;
        }
        if (result != FileWrite::NotCreated) files.push_back({temp, SaveFilePath(base, which)});
        if (result == FileWrite::Failed) {
            complete = false;
            ReportWriteFailure(m_leagueLogic);
        } else if (result == FileWrite::NotCreated) {
            complete = false;
            if (FormatOf(which).creationEndsProgram) {
                outcome.mustEnd = true;
                break;
            }
        }
    }

    bool inPlace = false;
    if (complete && !sys::ReplaceFiles(files, &inPlace)) {
        if (inPlace) {
            // Every file was renamed into place: the save is complete, only the folder's flush
            // failed, so it may not yet be safe on the disk. Say so, rather than that it failed.
            clearUp.Dismiss();
            ui::MessageBox(kSaveNotFlushedText, kSaveNotFlushedCaption, ui::MbOk | ui::MbIconWarning);
            outcome.complete = true;
            return outcome;
        }
        complete = false;
        ReportWriteFailure(m_leagueLogic);
    }
    if (complete) clearUp.Dismiss();
    outcome.complete = complete;
    return outcome;
}
