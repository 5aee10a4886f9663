// A scripted host for tests and the headless driver: answers by script, records what was shown.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/Host.h"

namespace ui {

// Thrown when something is shown that no script expected.
struct UnexpectedInteraction : std::logic_error {
    using std::logic_error::logic_error;
};

class TestHost : public Host {
public:
    struct Shown {
        std::string text;
        std::string caption;
        unsigned style;
    };

    // Answers the next message box with this exact text (queued: each call answers once).
    void OnMessage(std::string text, int answer) { answers_[std::move(text)].push_back(answer); }
    // Answers every message box nobody scripted with OK (or Yes for a Yes/No box) instead of failing.
    void AllowAnyMessage(bool allow = true) { allowAny_ = allow; }

    int MessageBox(std::string_view text, std::string_view caption, unsigned style) override;
    [[noreturn]] void EndProgram(int exitCode) override;

    const std::vector<Shown>& Messages() const { return shown_; }
    int MessageCount(std::string_view text) const;
    // The scripted answers that were never used.
    std::vector<std::string> UnusedAnswers() const;

private:
    std::map<std::string, std::deque<int>, std::less<>> answers_;
    std::vector<Shown> shown_;
    bool allowAny_ = false;
};

}  // namespace ui
