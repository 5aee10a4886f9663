// The program's fonts, loaded from the install folder.
#include "platform/qt/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>
#include <vector>

namespace ui::qt {

int InstallProgramFonts(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!folder.empty())
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().extension() == ".ttf") files.push_back(it->path());
    std::sort(files.begin(), files.end());  // the same order on every machine
    int registered = 0;
    for (const auto& file : files)
        if (QFontDatabase::addApplicationFont(QString::fromStdString(file.string())) >= 0) ++registered;
    QFont font = QApplication::font();
    font.setFamilies({QString::fromLatin1(kSansFamily)});
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    return registered;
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
