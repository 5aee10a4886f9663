// The program's fonts, loaded from the install folder.
#include "platform/qt/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFontDatabase>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace ui::qt {
namespace {

// The fingerprints of the faces of the program's families that fontconfig already has from the
// machine's own font folders (after the user's and the system's choice of fonts).
std::set<std::string> InstalledFaces() {
    std::set<std::string> faces;
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    for (const char* family : {kSansFamily, kMonoFamily}) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
            for (int i = 0; i < set->nfont; ++i) {
                FcChar8* file = nullptr;
                if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                    if (std::string print = FontFingerprint(reinterpret_cast<const char*>(file));
                        !print.empty())
                        faces.insert(std::move(print));
            }
            FcFontSetDestroy(set);
        }
        FcPatternDestroy(pattern);
    }
    FcObjectSetDestroy(objects);
    return faces;
}

}  // namespace

std::string FontFingerprint(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return {};
    std::ifstream in(file, std::ios::binary);
    auto read = [&in](std::uint32_t offset, std::size_t count) {
        std::string bytes(count, '\0');
        if (!in.seekg(offset) || !in.read(bytes.data(), static_cast<std::streamsize>(count))) bytes.clear();
        return bytes;
    };
    auto u32 = [](const std::string& bytes, std::size_t at) {
        return std::uint32_t(std::uint8_t(bytes[at])) << 24 |
               std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
               std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint32_t(std::uint8_t(bytes[at + 3]));
    };
    // The offset table, then one 16-byte record (tag, checksum, offset, length) per table.
    const std::string header = read(0, 12);
    if (header.size() != 12) return {};
    const int tables = std::uint8_t(header[4]) << 8 | std::uint8_t(header[5]);
    const std::string records = read(12, std::size_t(tables) * 16);
    for (int i = 0; i < tables && !records.empty(); ++i) {
        if (records.compare(std::size_t(i) * 16, 4, "head") != 0) continue;
        const std::uint32_t length = u32(records, std::size_t(i) * 16 + 12);
        if (length == 0 || length > 1024 ||
            std::uint64_t(u32(records, std::size_t(i) * 16 + 8)) + length > size)
            return {};
        const std::string head = read(u32(records, std::size_t(i) * 16 + 8), length);
        return head.empty() ? std::string() : std::to_string(size) + ':' + head;
    }
    return {};
}

int InstallProgramFonts(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!folder.empty())
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().extension() == ".ttf") files.push_back(it->path());
    std::sort(files.begin(), files.end());  // the same order on every machine
    // A face the machine already has from the very same file is there already: registering it again
    // would only have fontconfig read the whole file once more, at every start.
    const std::set<std::string> installed = files.empty() ? std::set<std::string>() : InstalledFaces();
    int available = 0;
    for (const auto& file : files)
        if (installed.count(FontFingerprint(file)) ||
            QFontDatabase::addApplicationFont(QString::fromStdString(file.string())) >= 0)
            ++available;
    QFont font = QApplication::font();
    font.setFamilies({QString::fromLatin1(kSansFamily)});
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    return available;
}

QFont TemplateFont(std::string_view face, int points) {
    std::string lower(face);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const bool mono = lower.find("courier") != std::string::npos || lower.find("mono") != std::string::npos ||
                      lower.find("fixed") != std::string::npos;
    QFont font(QString::fromLatin1(mono ? kMonoFamily : kSansFamily));
    font.setStyleHint(mono ? QFont::TypeWriter : QFont::SansSerif);
    font.setPointSize(points);
    return font;
}

}  // namespace ui::qt
