// Writes nicks.gdt and the first-name, last-name and college libraries from data/, then checks them.
//   turf_namefiles --data <data folder> --out <install folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"
#include "shell/GridletView.h"
#include "shell/GridletViewStartup.h"
#include "shell/NameBlocks.h"
#include "shell/TeamNames.h"

namespace fs = std::filesystem;

namespace {

// Messages go to the error stream; ending the program becomes an exception that main reports.
class ToolHost final : public ui::Host {
public:
    // Writes the caption and text to the error stream and always answers IdOk, so game code that
    // asks the user a question carries on with the OK answer instead of waiting for a display.
    int MessageBox(std::string_view text, std::string_view caption, unsigned) override {
        std::cerr << caption << ": " << text << '\n';
        return ui::IdOk;
    }
    [[noreturn]] void EndProgram(int exitCode) override { throw ui::ProgramExit(exitCode); }
};

// Derives from std::runtime_error, so main's catch of std::exception reports it like any other
// error, with its text.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the whole file and keeps its bytes unchanged in the string; any read status other than Ok
// throws with the file's path.
std::string ReadText(const fs::path& path) {
    std::vector<std::uint8_t> bytes;
    if (sys::ReadFileBytes(path, bytes) != sys::ReadStatus::Ok) throw Failure("cannot read " + path.string());
    return std::string(bytes.begin(), bytes.end());
}

// Prints every problem, one per line and prefixed with the source's path, before throwing once, so
// the maintainer sees all broken rules of a file at a time rather than only the first.
void Require(const std::vector<std::string>& problems, const fs::path& source) {
    if (problems.empty()) return;
    for (const std::string& p : problems) std::cerr << source.string() << ": " << p << '\n';
    throw Failure(source.string() + " breaks the rules above");
}

// ---- nicks.gdt -------------------------------------------------------------------------------------

void WriteTeamNames(const fs::path& dataDir, const fs::path& outDir) {
    const fs::path source = dataDir / "franchises.txt";
    const std::vector<TeamNameEntry> table = ParseFranchiseText(ReadText(source));
    // Checks the table before anything is written, so a franchise list that breaks the rules never
    // reaches the install folder.
    Require(CheckShippedFranchises(table), source);

    // Written by the game's own writer, and read back by the game's own start-up reader.
    CGridletView writer;
    SetTeamNameTable(writer, table);
    // The path must be set before WriteTeamNamesFile, which writes to m_teamNamesPath.
    writer.m_teamNamesPath = outDir / kShippedTeamNamesFile;
    if (!writer.WriteTeamNamesFile()) throw Failure("cannot write " + writer.m_teamNamesPath.string());

    // A fresh view reads the file back, so nothing left in the writer's state can hide a fault in
    // the written file.
    CGridletView reader;
    if (reader.ReadTeamNamesFile(writer.m_teamNamesPath) != sys::ReadStatus::Ok)
        throw Failure(writer.m_teamNamesPath.string() + " does not read back");
    const std::vector<TeamNameEntry> back = TeamNameTableOf(reader);
    // The sizes are compared first; with 32 entries written and 31 read back, the loop never runs.
    // The loop stops at the first entry that differs in any of the six fields.
    bool same = back.size() == table.size();
    for (std::size_t i = 0; same && i < back.size(); ++i) {
        same = back[i].city == table[i].city && back[i].nickname == table[i].nickname &&
               back[i].abbreviation == table[i].abbreviation && back[i].conference == table[i].conference &&
               back[i].division == table[i].division && back[i].entryYear == table[i].entryYear;
    }
    if (!same) throw Failure(writer.m_teamNamesPath.string() + " reads back different names");
}

// ---- the name libraries ----------------------------------------------------------------------------

std::vector<std::vector<std::string>> ReadBlocks(const fs::path& dataDir,
                                                 const std::vector<std::string>& files,
                                                 std::span<const NameBlock> blocks) {
    std::vector<std::vector<std::string>> lists;
    // files and blocks go in step: blocks[b] gives the count limit for files[b], so blocks must
    // have at least as many entries as files.
    for (std::size_t b = 0; b < files.size(); ++b) {
        const fs::path source = dataDir / "names" / files[b];
        lists.push_back(ParseNameList(ReadText(source)));
        Require(CheckNameList(lists.back(), blocks[b].maxCount), source);
    }
    return lists;
}

void WriteLibrary(const fs::path& path, const std::vector<sys::NameLibrary::Entry>& entries) {
    // Writes the library, loads it with the game's own loader, then compares every id's string;
    // the first mismatch throws, naming its id.
    if (!sys::WriteNameLibrary(path, entries)) throw Failure("cannot write " + path.string());
    sys::NameLibrary library;
    if (!library.Load(path)) throw Failure(path.string() + " does not load");
    for (const sys::NameLibrary::Entry& e : entries) {
        if (library.String(e.id) != e.text)
            throw Failure(path.string() + " reads back a different string " + std::to_string(e.id));
    }
}

void CheckCounts(const fs::path& path, std::span<const NameBlock> blocks,
                 const std::vector<std::vector<std::string>>& lists) {
    sys::NameLibrary library;
    if (!library.Load(path)) throw Failure(path.string() + " does not load");
    const auto counts = ReadNameBlockCounts(library, blocks);
    // An empty result means some stored count falls outside its block's range; otherwise each
    // count must equal its list's length, so a list of 300 names needs a stored count of 300.
    if (!counts) throw Failure(path.string() + " holds a count outside its block's range");
    for (std::size_t b = 0; b < lists.size(); ++b)
        if ((*counts)[b] != static_cast<int>(lists[b].size()))
            throw Failure(path.string() + " holds a wrong count");
}

void WriteNameLibraries(const fs::path& dataDir, const fs::path& outDir) {
    const auto first = ReadBlocks(
        dataDir, {"first-1-common.txt", "first-2-uncommon.txt", "first-3-newer.txt", "first-4-abroad.txt"},
        kFirstNameBlocks);
    WriteLibrary(outDir / kFirstNamesFile, LayOutNameBlocks(first, kFirstNameBlocks));
    CheckCounts(outDir / kFirstNamesFile, kFirstNameBlocks, first);

    const auto last = ReadBlocks(dataDir, {"last-1-common.txt", "last-2-more.txt"}, kLastNameBlocks);
    WriteLibrary(outDir / kLastNamesFile, LayOutNameBlocks(last, kLastNameBlocks));
    CheckCounts(outDir / kLastNamesFile, kLastNameBlocks, last);

    const fs::path collegeSource = dataDir / "colleges.txt";
    const std::vector<std::string> colleges = ParseNameList(ReadText(collegeSource));
    // The college library is checked only by WriteLibrary's read-back, since it carries no block
    // counts.
    Require(CheckNameList(colleges, kCollegeCount), collegeSource);
    WriteLibrary(outDir / kCollegeNamesFile, LayOutColleges(colleges));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = sys::Arguments(argc, argv);
    const auto dataDir = sys::OptionValue(args, "--data");
    const auto outDir = sys::OptionValue(args, "--out");
    // A missing option or an empty value exits with 2, which sets usage errors apart from the 1
    // returned for a failed run.
    if (!dataDir || !outDir || dataDir->empty() || outDir->empty()) {
        std::cerr << "usage: turf_namefiles --data <data folder> --out <install folder>\n";
        return 2;
    }
    // The host is installed before any file work, so messages and program ends raised while
    // reading or writing reach ToolHost.
    ToolHost host;
    ui::ScopedHost scoped(host);
    try {
        // A failure to create the folder throws a filesystem error, which the catch below reports
        // like a Failure.
        fs::create_directories(*outDir);
        WriteTeamNames(*dataDir, *outDir);
        WriteNameLibraries(*dataDir, *outDir);
    } catch (const std::exception& e) {
        std::cerr << "turf_namefiles: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
