// The shipdata tool: writes players.gdt, prefs.gdt, stadium.gdt, schedu.gdt and the schedule templates
// into the install folder from data/, after checking every file with the shipped-data checks.
//
//   turf_shipdata --data <source data folder> --out <install folder> [--summary <file>]
//
// Without --summary the summary goes to standard output. Exit code 0 on success, 1 on any problem
// (nothing is written when a generated file fails its check).
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "league/ShippedData.h"
#include "platform/DurableFiles.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "shell/TeamNames.h"
#include "tools/shipdata/ShippedImages.h"
#include "tools/shipdata/Stadiums.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::vector<std::uint8_t> bytes;
    if (sys::ReadFileBytes(path, bytes) != sys::ReadStatus::Ok)
        throw std::runtime_error("cannot read " + path.string());
    return std::string(bytes.begin(), bytes.end());
}

// Writes beside the target and renames over it, so a reader never sees half a file.
void WriteFile(const fs::path& path, const void* data, std::size_t size) {
    const fs::path temp = sys::TempPathOf(path);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec)
        throw std::runtime_error("cannot rename " + temp.string() + " to " + path.string() + ": " +
                                 ec.message());
}

int Run(const std::vector<std::string>& args) {
    const auto data = sys::OptionValue(args, "--data");
    const auto out = sys::OptionValue(args, "--out");
    const auto summaryPath = sys::OptionValue(args, "--summary");
    if (!data || !out || data->empty() || out->empty()) {
        std::cerr << "usage: turf_shipdata --data <folder> --out <folder> [--summary <file>]\n";
        return 1;
    }
    const std::vector<TeamNameEntry> franchises =
        ParseFranchiseText(ReadText(fs::path(*data) / "franchises.txt"));
    const std::vector<shipdata::StadiumSource> stadiums =
        shipdata::ParseStadiumText(ReadText(fs::path(*data) / "stadiums.txt"));
    const shipdata::NameLists names = shipdata::ReadNameLists(*data);
    const std::array<int, 6> nameCounts = names.Counts();
    const std::vector<shipdata::ShippedFile> files =
        shipdata::BuildShippedFiles(franchises, stadiums, nameCounts);

    // Every file passes its check before any is written.
    bool sound = true;
    const auto checks = shipped::ShippedFileChecks(shipdata::ToFranchises(franchises), {}, nameCounts);
    for (const shipped::ShippedFileCheck& check : checks) {
        const shipdata::ShippedFile* file = nullptr;
        for (const auto& f : files)
            if (f.name == check.fileName) file = &f;
        if (!file) {
            std::cerr << "turf_shipdata: " << check.fileName << " was not generated\n";
            sound = false;
            continue;
        }
        for (const std::string& p : check.check(file->bytes)) {
            std::cerr << "turf_shipdata: " << check.fileName << ": " << p << "\n";
            sound = false;
        }
    }
    if (!sound) return 1;

    fs::create_directories(*out);
    for (const auto& f : files) WriteFile(fs::path(*out) / f.name, f.bytes.data(), f.bytes.size());

    const std::string summary = shipdata::Summarize(files, franchises, &names);
    if (summaryPath)
        WriteFile(*summaryPath, summary.data(), summary.size());
    else
        std::cout << summary;
    std::cout << "turf_shipdata: wrote " << files.size() << " files to " << *out << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(sys::Arguments(argc, argv));
    } catch (const std::exception& e) {
        std::cerr << "turf_shipdata: " << e.what() << "\n";
        return 1;
    }
}
