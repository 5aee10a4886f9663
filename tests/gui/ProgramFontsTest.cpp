// The program draws with its own fonts, whatever fonts the machine has or prefers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>

#include "platform/qt/Fonts.h"

namespace {

TEST(ProgramFonts, TemplateFacesAndTheApplicationDrawInTheProgramsFamilies) {
    struct Case {
        const char* face;
        const char* family;
    };
    for (const Case& c : {Case{"Arial", ui::qt::kSansFamily}, Case{"MS Sans Serif", ui::qt::kSansFamily},
                          Case{"Courier New", ui::qt::kMonoFamily}}) {
        SCOPED_TRACE(c.face);
        const QFont font = ui::qt::TemplateFont(c.face, 8);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family));
        QFont bold = font;
        bold.setBold(true);
        EXPECT_EQ(QFontInfo(bold).family(), QString::fromLatin1(c.family));
    }
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QString::fromLatin1(ui::qt::kSansFamily));
}

}  // namespace
