// The host: scripted answers, records of what was shown, and the catchable program end.
#include <gtest/gtest.h>

#include "platform/TestHost.h"

namespace {

TEST(TestHost, AnswersByTextAndRecords) {
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    // Scripted answers are matched against the exact message text.
    host.OnMessage("Starting a new game will end your current game.", ui::IdNo);
    EXPECT_EQ(ui::MessageBox("Starting a new game will end your current game.", "New Game", ui::MbYesNo),
              ui::IdNo);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].caption, "New Game");
    // A message with no scripted answer throws instead of returning some default.
    EXPECT_THROW(ui::MessageBox("Something nobody expected", "x", ui::MbOk), ui::UnexpectedInteraction);
    host.OnMessage("unused", ui::IdOk);
    // UnusedAnswers lists scripted texts that were never asked for.
    EXPECT_EQ(host.UnusedAnswers(), std::vector<std::string>{"unused"});
}

TEST(TestHost, EndProgramThrowsWithTheCode) {
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    try {
        ui::EndProgram(1);
        // Reached only if EndProgram returns; under a TestHost it throws ProgramExit carrying the
        // code.
        FAIL();
    } catch (const ui::ProgramExit& e) {
        EXPECT_EQ(e.code, 1);
    }
}

TEST(TestHost, ScopedHostRestoresThePrevious) {
    ui::TestHost outer, inner;
    ui::ScopedHost a(outer);
    {
        ui::ScopedHost b(inner);
        // With any message allowed, a yes/no question gets IdYes.
        inner.AllowAnyMessage();
        EXPECT_EQ(ui::MessageBox("q", "c", ui::MbYesNo), ui::IdYes);
    }
    // Destroying the inner ScopedHost puts the outer host back.
    EXPECT_EQ(&ui::GetHost(), &outer);
}

}  // namespace
