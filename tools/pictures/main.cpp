// turf_pictures: draws the pictures the game's start-up shows (shellqt::kShippedPictures) into the
// install folder, with the program's fonts from its fonts/ folder, as the game would draw them.
// Runs in the build, without a display.
#include <QApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/qt/Fonts.h"
#include "shell/qt/Artwork.h"

namespace {

void PutU32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    out += typed;
    PutU32(out, Crc32(typed));
}

// The picture as a PNG whose rows are not filtered and whose data is stored, not compressed: the
// start-up reads such a file several times quicker than a compressed one (most of the reading went
// into undoing the row filters and inflating), for a file that is a little larger.
bool WriteQuickPng(const QImage& picture, const std::filesystem::path& file) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    const auto width = static_cast<std::uint32_t>(rgba.width());
    const auto height = static_cast<std::uint32_t>(rgba.height());
    std::string rows;  // each row: filter type 0 (none), then its pixels R, G, B, A
    for (int y = 0; y < rgba.height(); ++y) {
        rows.push_back('\0');
        rows.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), std::size_t{width} * 4);
    }
    // A zlib stream of stored blocks (at most 65535 bytes each), then the Adler-32 of the rows.
    std::string stream = "\x78\x01";
    for (std::size_t at = 0; at < rows.size(); at += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, rows.size() - at);
        stream.push_back(at + length == rows.size() ? '\1' : '\0');
        for (std::uint32_t v :
             {static_cast<std::uint32_t>(length), static_cast<std::uint32_t>(~length & 0xFFFF)}) {
            stream.push_back(static_cast<char>(v & 0xFF));
            stream.push_back(static_cast<char>((v >> 8) & 0xFF));
        }
        stream.append(rows, at, length);
    }
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : rows) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutU32(stream, b << 16 | a);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutU32(header, width);
    PutU32(header, height);
    header +=
        std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter method, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", stream);
    PutChunk(png, "IEND", {});
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path install;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--install" && i + 1 < argc) install = argv[++i];
    }
    if (install.empty()) {
        std::cerr << "usage: turf_pictures --install DIR (draws with DIR/fonts, writes DIR/pictures/*)\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");  // the build has no display
    QApplication application(argc, argv);
    if (ui::qt::InstallProgramFonts(install / "fonts") == 0) {
        std::cerr << "turf_pictures: no fonts in " << (install / "fonts").string() << '\n';
        return 1;
    }
    for (const shellqt::ShippedPicture& picture : shellqt::kShippedPictures) {
        const std::filesystem::path file = install / picture.file;
        const QImage drawn = picture.draw();
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        const bool written = std::string_view(picture.format) == "PNG"
                                 ? WriteQuickPng(drawn, file)
                                 : drawn.save(QString::fromStdString(file.string()), picture.format);
        if (!written) {
            std::cerr << "turf_pictures: cannot write " << file.string() << '\n';
            return 1;
        }
        // The game reads the file back as the very pixels it would draw, premultiplied or not, or the
        // file must not ship.
        const QImage shipped = shellqt::ShippedPictureFile(picture, install);
        if (shipped.isNull() ||
            shipped.convertToFormat(QImage::Format_ARGB32) != drawn.convertToFormat(QImage::Format_ARGB32) ||
            shipped.convertToFormat(QImage::Format_ARGB32_Premultiplied) !=
                drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {
            std::filesystem::remove(file, ec);
            std::cerr << "turf_pictures: " << file.string() << " does not read back as its picture\n";
            return 1;
        }
    }
    return 0;
}
