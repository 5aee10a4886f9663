// The Qt application of the face tests, on the offscreen platform unless another one is chosen, with
// the program's own fonts. The offscreen screen is a small laptop's, 1280 x 800, so that what the
// tests place and picture is placed as on a real desktop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <memory>

#include "fixtures/StagedInstall.h"
#include "platform/qt/Fonts.h"

namespace {

// Writes the offscreen platform's screen description; returns its path.
QString WriteScreenConfig() {
    const QString path = QDir::temp().filePath(QStringLiteral("turf-offscreen-%1.json").arg(getpid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    file.write(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1280, "height": 800,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return path;
}

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (platform.isEmpty() || platform == "offscreen") {
            config_ = WriteScreenConfig();
            QByteArray choice = "offscreen";
            if (!config_.isEmpty()) choice += ":configfile=" + QFile::encodeName(config_);
            qputenv("QT_QPA_PLATFORM", choice);
        }
        static int argc = 1;
        static char name[] = "test_gui";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        // The program's own fonts, from the staged install folder, as the game loads them.
        ui::qt::InstallProgramFonts(turf::staged::StageDir() / "fonts");
    }
    void TearDown() override {
        app_.reset();
        if (!config_.isEmpty()) QFile::remove(config_);
    }

private:
    std::unique_ptr<QApplication> app_;
    QString config_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
