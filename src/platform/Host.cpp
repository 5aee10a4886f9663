// The current host, the quiet default host and the host's default answers.
#include "platform/Host.h"

#include <cstdlib>

#include "platform/Dialog.h"
#include "platform/Print.h"

namespace ui {
namespace {

// The host in place until SetHost installs another; it shows nothing and answers on the user's
// behalf.
class QuietHost final : public Host {
public:
    // Only the button bits decide the answer. MbYesNo | MbIconQuestion (0x24) masks to 0x04 and
    // answers IdYes, while MbOkCancel (0x01) masks to 0x01 and answers IdOk, so a quiet OK/Cancel
    // box counts as confirmed.
    int MessageBox(std::string_view, std::string_view, unsigned style) override {
        return (style & kMbButtonMask) == MbYesNo ? IdYes : IdOk;
    }
    [[noreturn]] void EndProgram(int exitCode) override { throw ProgramExit(exitCode); }
};

QuietHost g_quiet;
// g_host is never null, because SetHost puts the quiet host back when it is given nullptr.
Host* g_host = &g_quiet;
std::string g_applicationTitle = "Turfwright";

}  // namespace

int Host::RunModal(Dialog& dialog) {
    WindowRun run(dialog, true);
    // A dialog still open after its start-up would need a user to finish it, so the default fails
    // instead of waiting.
    if (run.Open())
        throw UnexpectedInteraction("no host can show dialog " + std::to_string(dialog.TemplateId()) + " \"" +
                                    dialog.Caption() + "\"");
    return dialog.Result();
}

bool Host::CreateModeless(Dialog& dialog) {
    dialog.BeginRun(false);
    return true;
}

std::optional<std::filesystem::path> Host::OpenFileDialog(const FileDialogOptions&) {
    return std::nullopt;
}

std::unique_ptr<PrintTarget> Host::PrintDialog(const PrintDialogOptions&) {
    return nullptr;
}

unsigned Host::DoDragDrop(Control&, const DragData&, unsigned) {
    return 0;
}

Host& GetHost() {
    return *g_host;
}

Host* SetHost(Host* host) {
    // The quiet host is reported as nullptr, so a ScopedHost that restores it passes nullptr back,
    // and nested scopes unwind to the quiet host.
    Host* previous = g_host == &g_quiet ? nullptr : g_host;
    g_host = host ? host : &g_quiet;
    return previous;
}

int MessageBox(std::string_view text, std::string_view caption, unsigned style) {
    return g_host->MessageBox(text, caption, style);
}

void EndProgram(int exitCode) {
    g_host->EndProgram(exitCode);
    // This keeps this function's [[noreturn]] promise even if an override does return.
    std::abort();  // a host's EndProgram never returns
}

std::optional<std::filesystem::path> OpenFileDialog(const FileDialogOptions& options) {
    return g_host->OpenFileDialog(options);
}

std::unique_ptr<PrintTarget> PrintDialog(const PrintDialogOptions& options) {
    return g_host->PrintDialog(options);
}

const std::string& ApplicationTitle() {
    return g_applicationTitle;
}
void SetApplicationTitle(std::string title) {
    g_applicationTitle = std::move(title);
}

}  // namespace ui
