// The host: decides how modal things run (message boxes, dialogs, file and print dialogs, the wait
// cursor, ending the program).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ui {

class Control;
class Dialog;
class DragData;
class PrintTarget;

// Message-box styles and answers keep the classic values, so that stored scripts and control ids
// (OK is 1, Cancel is 2) read the same everywhere.
enum MessageStyle : unsigned {
    MbOk = 0x0000,
    MbOkCancel = 0x0001,
    MbYesNo = 0x0004,
    MbIconError = 0x0010,
    MbIconQuestion = 0x0020,
    MbIconWarning = 0x0030,
    MbIconInformation = 0x0040,
};
inline constexpr unsigned kMbButtonMask = 0x000F;
inline constexpr unsigned kMbIconMask = 0x00F0;

enum DialogResult : int { IdOk = 1, IdCancel = 2, IdYes = 6, IdNo = 7 };

// Thrown by a host that turns "end the program" into something a test or a tool can catch.
struct ProgramExit : std::runtime_error {
    explicit ProgramExit(int code)
        : std::runtime_error("program ended with code " + std::to_string(code)), code(code) {}
    int code;
};

// Thrown when the program shows something no script expected, or a script does what a user could
// not do (press a disabled button, type into a read-only box, work in a closed dialog).
struct UnexpectedInteraction : std::logic_error {
    using std::logic_error::logic_error;
};

// The standard open-file dialog. The filter is written in the classic way, pairs of description and
// patterns separated by '|': "Draft Files (*.gaf)|*.gaf||".
struct FileDialogOptions {
    std::string title;
    std::string filter;
    std::string defaultExtension;
    std::filesystem::path initialFolder;
};

// The standard print dialog; the game's printouts offer no page numbers and no selection.
struct PrintDialogOptions {
    bool pageNumbers = false;
    bool selection = false;
};

class Host {
public:
    virtual ~Host() = default;
    // Shows a message box without owner window and returns the answer (IdOk, IdYes, IdNo, ...).
    virtual int MessageBox(std::string_view text, std::string_view caption, unsigned style) = 0;
    // Ends the program with the exit code. Never returns.
    [[noreturn]] virtual void EndProgram(int exitCode) = 0;

    // Runs a dialog modally and returns its result. The default runs the dialog's OnInitDialog and
    // can only finish a dialog that ends there; any other dialog fails with UnexpectedInteraction.
    virtual int RunModal(Dialog& dialog);
    // Opens a modeless dialog (its OnInitDialog runs); true when its window exists. The default
    // keeps the window logical, without a face.
    virtual bool CreateModeless(Dialog& dialog);
    // The open-file dialog: the chosen file, or nothing when cancelled. The default cancels.
    virtual std::optional<std::filesystem::path> OpenFileDialog(const FileDialogOptions& options);
    // The print dialog: a target to print on, or null when cancelled or no printer is there. The
    // default cancels.
    virtual std::unique_ptr<PrintTarget> PrintDialog(const PrintDialogOptions& options);
    // A drag from a control (platform/DragDrop.h): runs until the button is released and returns
    // the drop's effect. The default drags nothing (the button is released where it was pressed).
    virtual unsigned DoDragDrop(Control& source, const DragData& data, unsigned allowedEffects);
    // The wait cursor; the calls nest.
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}
};

// The host every part of the game reaches the user through. There is always one: until a real
// host is installed it is a quiet host that answers OK/Yes and throws ProgramExit.
Host& GetHost();
// Installs a host (not owned) and returns the previous one; nullptr restores the quiet host.
Host* SetHost(Host* host);

// Installs a host for the life of this object.
class ScopedHost {
public:
    explicit ScopedHost(Host& host) : previous_(SetHost(&host)) {}
    ~ScopedHost() { SetHost(previous_); }
    ScopedHost(const ScopedHost&) = delete;
    ScopedHost& operator=(const ScopedHost&) = delete;

private:
    Host* previous_;
};

// Shorthands through the current host.
int MessageBox(std::string_view text, std::string_view caption, unsigned style);
[[noreturn]] void EndProgram(int exitCode);
std::optional<std::filesystem::path> OpenFileDialog(const FileDialogOptions& options);
std::unique_ptr<PrintTarget> PrintDialog(const PrintDialogOptions& options = {});

// The wait cursor for the life of this object (on the host current at construction).
class WaitCursor {
public:
    WaitCursor() : host_(GetHost()) { host_.BeginWaitCursor(); }
    ~WaitCursor() { host_.EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    Host& host_;
};

// The application's title: the caption of the class library's own messages (the data-exchange
// refusals) and the head of every printed page. "Turfwright" until the program sets it.
const std::string& ApplicationTitle();
void SetApplicationTitle(std::string title);

}  // namespace ui
