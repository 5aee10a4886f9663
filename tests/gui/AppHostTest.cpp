// The application host: modal runs driven by posted events, silent dialogs without a window,
// exceptions out of a modal loop, modeless windows, message boxes, printing to PDF, and a smoke test
// that opens every registered template's face, each at one size.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "GuiSupport.h"
#include "platform/qt/AppHost.h"
#include "platform/qt/QtPrintTarget.h"
#include "res/DialogTemplates.h"

// Sizes in the failures' messages.
void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

namespace {

using gtest_gui::Pump;

class AppHostTest : public ::testing::Test {
protected:
    ui::qt::AppHost host;
    ui::ScopedHost scoped{host};
};

// Runs `action` on the dialog's face as soon as the modal loop is running.
void WhenShown(const ui::Dialog& d, std::function<void(ui::qt::DialogFace&)> action) {
    QTimer::singleShot(0, [&d, action] {
        ui::qt::DialogFace* face = ui::qt::DialogFace::Of(d);
        ASSERT_NE(face, nullptr);
        action(*face);
    });
}

TEST_F(AppHostTest, ModalRunDrivenByTheUser) {
    std::string name;
    wtest::ProbeDialog d(wtest::kFormId);
    d.exchange = [&](ui::DataExchange& dx) { dx.Text(1029, name, 30); };
    WhenShown(d, [](ui::qt::DialogFace& face) {
        EXPECT_TRUE(face.isVisible());
        EXPECT_EQ(face.windowTitle(), "Begin New Game");
        gtest_gui::TypeText(face.WidgetOf(1029), "Pat Doe");
        qobject_cast<QPushButton*>(face.WidgetOf(ui::IdOk))->click();
    });
    EXPECT_EQ(d.DoModal(), ui::IdOk);
    EXPECT_EQ(name, "Pat Doe");
    EXPECT_EQ(ui::qt::DialogFace::Of(d), nullptr);  // the face went with the run
}

TEST_F(AppHostTest, EscapeEnterAndTheCloseBox) {
    wtest::ProbeDialog d(wtest::kFormId);
    WhenShown(d, [](ui::qt::DialogFace& face) { gtest_gui::PressKey(&face, Qt::Key_Escape); });
    EXPECT_EQ(d.DoModal(), ui::IdCancel);
    WhenShown(d, [](ui::qt::DialogFace& face) { gtest_gui::PressKey(&face, Qt::Key_Return); });
    EXPECT_EQ(d.DoModal(), ui::IdOk);
    WhenShown(d, [](ui::qt::DialogFace& face) { face.close(); });
    EXPECT_EQ(d.DoModal(), ui::IdCancel);
}

// Closes the modal window that is up as soon as it is: a dialog's face by Enter, a message box, file
// or print dialog by its Escape.
void CloseTheModalWhenShown() {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || QApplication::activeWindow() != modal) return;
        poll->stop();
        poll->deleteLater();
        if (auto* face = dynamic_cast<ui::qt::DialogFace*>(modal))
            gtest_gui::PressKey(face, Qt::Key_Return);
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
    poll->start();
}

// The window a modal thing was opened over has the keyboard again once it closes, so that its menu
// shortcuts work without a click into it first: a dialog, a message box, the file and the print
// dialog, over the main window or over a dialog.
TEST_F(AppHostTest, TheOwnerIsActiveAgainWhenAModalThingCloses) {
    QWidget main;
    main.resize(400, 300);
    main.show();
    host.SetMainWindow(&main);
    const QTemporaryDir folder;
    const struct {
        const char* name;
        std::function<void()> run;
    } modals[] = {
        {"dialog", [] { wtest::ProbeDialog(wtest::kPlainId).DoModal(); }},
        {"message box", [] { ui::MessageBox("There is no help file.", "Turfwright", ui::MbOk); }},
        {"file dialog",
         [&] {
             ui::GetHost().OpenFileDialog(
                 {"Import Draft", "Draft Files (*.gaf)|*.gaf||", "gaf", folder.path().toStdString()});
         }},
        {"print dialog", [] { ui::GetHost().PrintDialog({}); }},
    };
    for (const auto& modal : modals) {
        SCOPED_TRACE(modal.name);
        main.activateWindow();
        ASSERT_TRUE(gtest_gui::PumpUntil([&] { return QApplication::activeWindow() == &main; }, 2000));
        CloseTheModalWhenShown();
        modal.run();
        EXPECT_TRUE(gtest_gui::PumpUntil([&] { return QApplication::activeWindow() == &main; }, 2000));

        // The same over a dialog, which its handler opened.
        wtest::ProbeDialog outer(wtest::kListId);
        bool ownerActive = false;
        outer.init = [](wtest::ProbeDialog& self) {
            self.EnableItem(1046);
            return true;
        };
        outer.OnCommand(1046, [&] {
            CloseTheModalWhenShown();
            modal.run();
            ui::qt::DialogFace* face = ui::qt::DialogFace::Of(outer);
            ownerActive = gtest_gui::PumpUntil([&] { return QApplication::activeWindow() == face; }, 2000);
            outer.EndDialog(ui::IdOk);
        });
        WhenShown(outer,
                  [](ui::qt::DialogFace& face) { qobject_cast<QPushButton*>(face.WidgetOf(1046))->click(); });
        EXPECT_EQ(outer.DoModal(), ui::IdOk);
        EXPECT_TRUE(ownerActive);
    }
    host.SetMainWindow(nullptr);
}

TEST_F(AppHostTest, SilentDialogNeverCreatesAWidget) {
    int before = QApplication::allWidgets().size();
    wtest::ProbeDialog d(wtest::kListId);
    d.init = [&](wtest::ProbeDialog& self) {
        self.EndDialog(ui::IdCancel);
        EXPECT_EQ(QApplication::allWidgets().size(), before);
        return true;
    };
    EXPECT_EQ(d.DoModal(), ui::IdCancel);
    EXPECT_EQ(QApplication::allWidgets().size(), before);
}

// A dialog that ends itself on the third tick of its timer.
class TickingDialog : public wtest::ProbeDialog {
public:
    TickingDialog() : wtest::ProbeDialog(wtest::kPlainId) {}

protected:
    bool OnInitDialog() override {
        SetTimer(1098, 10);
        return true;
    }
    void OnTimer(int id) override {
        ticks.push_back(id);
        if (ticks.size() == 3) EndDialog(77);
    }
};

TEST_F(AppHostTest, NestedRunsAndTimersEndingADialog) {
    wtest::ProbeDialog outer(wtest::kListId);
    int inner = 0;
    outer.OnCommand(1046, [&] {
        TickingDialog clock;
        inner = clock.DoModal();
        outer.EndDialog(ui::IdOk);
    });
    outer.init = [](wtest::ProbeDialog& self) {
        self.EnableItem(1046);
        return true;
    };
    WhenShown(outer,
              [](ui::qt::DialogFace& face) { qobject_cast<QPushButton*>(face.WidgetOf(1046))->click(); });
    EXPECT_EQ(outer.DoModal(), ui::IdOk);
    EXPECT_EQ(inner, 77);
}

TEST_F(AppHostTest, ExceptionsLeaveTheModalLoop) {
    wtest::ProbeDialog d(wtest::kListId);
    d.OnCommand(ui::IdOk, [] { throw ui::ProgramExit(1); });
    WhenShown(d, [](ui::qt::DialogFace& face) { gtest_gui::PressKey(&face, Qt::Key_Return); });
    EXPECT_THROW(d.DoModal(), ui::ProgramExit);
    EXPECT_FALSE(d.IsRunning());
    EXPECT_EQ(d.destroyed, 1);
}

TEST_F(AppHostTest, ModelessWindow) {
    wtest::ProbeDialog tips(wtest::kPlainId);
    ASSERT_TRUE(tips.CreateModeless());
    ui::qt::DialogFace* face = ui::qt::DialogFace::Of(tips);
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->isVisible());
    tips.SetWindowPosition({0, 0});
    tips.ShowWindow(true);
    EXPECT_TRUE(face->isVisible());
    EXPECT_EQ(face->pos(), QPoint(0, 0));
    tips.ShowWindow(false);
    EXPECT_FALSE(face->isVisible());
    tips.DestroyWindow();
    EXPECT_EQ(ui::qt::DialogFace::Of(tips), nullptr);
    EXPECT_EQ(tips.destroyed, 1);
}

TEST_F(AppHostTest, ModelessWindowMayGoWithItsParent) {
    auto main = std::make_unique<QWidget>();
    host.SetMainWindow(main.get());
    wtest::ProbeDialog tips(wtest::kPlainId);
    ASSERT_TRUE(tips.CreateModeless());
    ASSERT_NE(ui::qt::DialogFace::Of(tips), nullptr);
    main.reset();  // the face goes with its parent; the dialog must not delete it again
    EXPECT_EQ(ui::qt::DialogFace::Of(tips), nullptr);
    host.SetMainWindow(nullptr);
}

TEST_F(AppHostTest, MessageBoxesAnswerAsClassicOnes) {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(),
                  "Are you sure you want to delete this saved game? This choice cannot be reversed.");
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        // A close box at most, as every dialog.
        EXPECT_FALSE(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(
        ui::MessageBox("Are you sure you want to delete this saved game? This choice cannot be reversed.",
                       "Delete Saved Game", ui::MbYesNo | ui::MbIconWarning),
        ui::IdNo);
}

TEST_F(AppHostTest, WaitCursorNests) {
    {
        ui::WaitCursor a;
        ui::WaitCursor b;
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(AppHostFilter, ClassicFiltersBecomeQtFilters) {
    EXPECT_EQ(ui::qt::AppHost::QtFilter("Draft Files (*.gaf)|*.gaf||"), "Draft Files (*.gaf)");
    EXPECT_EQ(ui::qt::AppHost::QtFilter("Logs|*.glg;*.gbx|All Files (*.*)|*.*||"),
              "Logs (*.glg *.gbx);;All Files (*.*)");
}

TEST(QtPrint, PrintsToPdfWithoutAPrinter) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString file = dir.filePath("roster.pdf");
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    ui::qt::QtPrintTarget target(std::move(printer));
    EXPECT_GT(target.PageWidth(), 1000);
    EXPECT_GT(target.AverageCharWidth(), 0);
    EXPECT_NEAR(target.TextExtent("WWWW").cx, target.TextExtent("iiii").cx, 4);  // a fixed-pitch font
    EXPECT_TRUE(target.PointVisible({0, 0}));
    ASSERT_TRUE(target.StartDoc());
    ASSERT_TRUE(target.StartPage());
    target.TextOut({0, 0}, "Turfwright");
    EXPECT_TRUE(target.EndPage());
    ASSERT_TRUE(target.StartPage());
    target.TextOut({0, 0}, "Page two");
    EXPECT_TRUE(target.EndPage());
    EXPECT_TRUE(target.EndDoc());
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

// A dialog of any template that shows its controls as the template made them.
class AnyDialog : public ui::Dialog {
public:
    using ui::Dialog::Dialog;
};

TEST(TemplateSmoke, EveryRegisteredTemplateOpensItsFace) {
    res::RegisterDialogTemplates();
    std::vector<int> ids = ui::TemplateIds();
    ASSERT_FALSE(ids.empty());
    for (int id : ids) {
        SCOPED_TRACE("template " + std::to_string(id));
        AnyDialog d(id);
        ui::WindowRun run(d, true);
        ui::qt::DialogFace face(d, nullptr, false);
        face.show();
        Pump();
        EXPECT_TRUE(face.isVisible());
        const ui::DialogTemplate& t = d.Template();
        EXPECT_GE(face.width(), ui::DialogUnitsToPixelsX(t.width, face.Units()));
        EXPECT_GE(face.height(), ui::DialogUnitsToPixelsY(t.height, face.Units()));
        // One size, which the player cannot change and a window manager cannot maximise (no dialog
        // of the game has a sizing border), and which holds everything the layout needs.
        EXPECT_EQ(face.minimumSize(), face.maximumSize());
        EXPECT_EQ(face.size(), face.minimumSize());
        EXPECT_GE(face.width(), face.minimumSizeHint().width());
        EXPECT_GE(face.height(), face.minimumSizeHint().height());
        // The window manager is asked for a close box at most: no minimise or maximise button.
        EXPECT_FALSE(face.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(face.windowFlags().testFlag(Qt::WindowCloseButtonHint),
                  !(t.style & (ui::DialogNoSysMenu | ui::DialogNoCaption)));
        for (const auto& control : d.Controls()) EXPECT_NE(face.WidgetOf(control->Id()), nullptr);
        EXPECT_FALSE(face.grab().isNull());
    }
    for (int id : {100, 137, 175, 253}) EXPECT_NE(ui::FindTemplate(id), nullptr);
}

// A text that grows after the window shows widens the window, which keeps one size; a text that
// shrinks leaves it as it is, so that a window does not jump about as its contents change.
TEST(TemplateSmoke, AWindowGrowsToItsContentsAndNeverShrinks) {
    gtest_gui::ShownDialog shown(wtest::kFormId);
    ui::qt::DialogFace& face = *shown.face;
    const QSize opened = face.size();
    EXPECT_EQ(face.minimumSize(), face.maximumSize());

    ui::Control& label = shown.dialog->Item(1039);
    label.SetText(std::string(200, 'W'));
    label.Show();
    Pump();
    ASSERT_TRUE(face.WidgetOf(1039)->isVisible());
    const QSize grown = face.size();
    EXPECT_GT(grown.width(), opened.width());
    EXPECT_GE(grown.height(), opened.height());
    EXPECT_EQ(face.minimumSize(), grown);
    EXPECT_EQ(face.maximumSize(), grown);
    gtest_gui::ExpectNothingCut(face);

    label.SetText("W");
    Pump();
    EXPECT_EQ(face.size(), grown);
    EXPECT_EQ(face.minimumSize(), face.maximumSize());
}

}  // namespace
