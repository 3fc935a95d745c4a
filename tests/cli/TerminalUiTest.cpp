/*
 * Tests TerminalUi, which stands in for message boxes on a text terminal. Tidy trims a message,
 * and MessageBox prints it with a prompt that names the box's buttons, then reads answers line by
 * line until one fits. FakeTerminal backs input and output with temporary files, so each case
 * types fixed text and reads back what was printed. The first flag of the options pair answers
 * every question at once, and null streams make the command decline.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/TerminalUi.h"

namespace {

using k7t::cli::TerminalUi;
namespace mb = k7t::mb;
namespace answer = k7t::answer;

// A terminal that types `typed` and keeps what it was shown.
struct FakeTerminal {
    // The typed text goes into a temporary file, which is rewound so the UI reads it from its
    // first character as if typed; the output file is left at its end for the UI to append to.
    explicit FakeTerminal(const std::string& typed)
    {
        in = std::tmpfile();
        out = std::tmpfile();
        std::fputs(typed.c_str(), in);
        std::rewind(in);
    }
    ~FakeTerminal()
    {
        std::fclose(in);
        std::fclose(out);
    }
    std::string Shown() const
    {
        // Rewinds before reading, so the result is everything printed since the terminal was made,
        // not just the latest prompt.
        std::rewind(out);
        std::string text;
        for (int c; (c = std::fgetc(out)) != EOF;)
            text += static_cast<char>(c);
        return text;
    }
    std::FILE* in;
    std::FILE* out;
};

TEST(TerminalUiTest, TidyDropsOuterBlanksAndCarriageReturns)
{
    EXPECT_EQ(TerminalUi::Tidy(" Cloning completed."), "Cloning completed.");
    EXPECT_EQ(TerminalUi::Tidy(" Terminated cloning.  "), "Terminated cloning.");
    EXPECT_EQ(TerminalUi::Tidy(" Check the following:\r\n\r\n - The RS-232C port settings.\r\n"),
              "Check the following:\n\n - The RS-232C port settings.");
    // A message of blanks and line breaks alone tidies to the empty string.
    EXPECT_EQ(TerminalUi::Tidy("   \n "), "");
}

TEST(TerminalUiTest, AnswersFromTheTerminal)
{
    struct Case {
        unsigned style;
        std::string typed;
        int expected;
    };
    const std::vector<Case> cases = {
        {mb::OkCancel, "o\n", answer::Ok},
        {mb::OkCancel, "c\n", answer::Cancel},
        {mb::OkCancel, "x\ny\nO\n", answer::Ok},  // asks again until it understands
        {mb::YesNo, "y\n", answer::Yes},
        {mb::YesNo, "N\n", answer::No},
        {mb::YesNo, "c\nn\n", answer::No},  // no Cancel on a Yes/No box
        {mb::YesNoCancel, "c\n", answer::Cancel},
        {mb::YesNo | mb::IconExclamation, "", answer::No},  // end of input declines
        {mb::OkCancel, "", answer::Cancel},
        {mb::Ok | mb::IconExclamation, "", answer::Ok},  // nothing to ask
    };
    // A fresh terminal for each case, so typed lines one case leaves unread can never answer the
    // next.
    for (const Case& c : cases) {
        FakeTerminal terminal(c.typed);
        TerminalUi ui({false, true}, terminal.in, terminal.out);
        EXPECT_EQ(ui.MessageBox(" Question?", c.style), c.expected) << c.typed;
    }
}

TEST(TerminalUiTest, PromptNamesTheButtons)
{
    FakeTerminal terminal("y\n");
    TerminalUi ui({false, true}, terminal.in, terminal.out);
    ui.MessageBox("Change model", mb::YesNo);
    const std::string shown = terminal.Shown();
    // The last 14 characters are the whole prompt, trailing space included, so the answer is typed
    // on the same line.
    EXPECT_EQ(shown.substr(shown.size() - 14), "[y]es / [n]o? ") << shown;
}

// With standard error sent to a file, the terminal would show a bare "[o]k / [c]ancel? "
// with nothing to say what is asked.
TEST(TerminalUiTest, QuestionShowsWithItsPromptWhenMessagesGoElsewhere)
{
    FakeTerminal terminal("c\n");
    TerminalUi ui({false, true}, terminal.in, terminal.out);
    ui.MessageBox("   Write to transceiver     ", mb::OkCancel);
    // The question is trimmed and printed once, on its own line, straight before the prompt;
    // nothing else reaches this output.
    EXPECT_EQ(terminal.Shown(), "Write to transceiver\n[o]k / [c]ancel? ");
}

TEST(TerminalUiTest, YesAnswersEveryQuestionWithoutAsking)
{
    // The streams are null and never touched: the first flag answers Ok, or Yes, even on a box
    // that also offers Cancel.
    TerminalUi ui({true, true}, nullptr, nullptr);
    EXPECT_EQ(ui.MessageBox("q", mb::OkCancel), answer::Ok);
    EXPECT_EQ(ui.MessageBox("q", mb::YesNo), answer::Yes);
    EXPECT_EQ(ui.MessageBox("q", mb::YesNoCancel), answer::Yes);
}

TEST(TerminalUiTest, NoTerminalDeclines)
{
    // With nothing to read from, the negative button is chosen: Cancel where offered, otherwise
    // No.
    TerminalUi ui({false, true}, nullptr, nullptr);
    EXPECT_EQ(ui.MessageBox("q", mb::OkCancel), answer::Cancel);
    EXPECT_EQ(ui.MessageBox("q", mb::YesNo), answer::No);
}

}  // namespace
