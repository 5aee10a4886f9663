// The scripted host.
#include "platform/TestHost.h"

namespace ui {

int TestHost::MessageBox(std::string_view text, std::string_view caption, unsigned style) {
    shown_.push_back({std::string(text), std::string(caption), style});
    auto it = answers_.find(text);
    if (it != answers_.end() && !it->second.empty()) {
        int answer = it->second.front();
        it->second.pop_front();
        return answer;
    }
    if (allowAny_) return (style & kMbButtonMask) == MbYesNo ? IdYes : IdOk;
    throw UnexpectedInteraction("unexpected message box: \"" + std::string(text) + "\" captioned \"" +
                                std::string(caption) + "\"");
}

void TestHost::EndProgram(int exitCode) { throw ProgramExit(exitCode); }

int TestHost::MessageCount(std::string_view text) const {
    int n = 0;
    for (const Shown& s : shown_) n += s.text == text;
    return n;
}

std::vector<std::string> TestHost::UnusedAnswers() const {
    std::vector<std::string> out;
    for (const auto& [text, queue] : answers_)
        if (!queue.empty()) out.push_back(text);
    return out;
}

}  // namespace ui
