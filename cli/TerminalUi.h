#pragma once

#include <cstdio>
#include <string>

#include "platform/UiServices.h"

namespace k7t::cli {

// The user interface of the command-line tool. Status and message texts go to standard
// error without their leading blanks; questions are asked on the controlling terminal,
// and answered Cancel/No when there is none, unless the caller said yes beforehand.
// The progress window becomes a bar on standard error (only when that is a terminal).
class TerminalUi final : public UiServices {
public:
    struct Options {
        bool assumeYes = false;
        bool quiet = false;
    };

    explicit TerminalUi(Options options);
    // Answers come from `in` and prompts go to `out` (neither owned); for tests.
    TerminalUi(Options options, std::FILE* in, std::FILE* out);
    ~TerminalUi() override;

    int MessageBox(std::string_view text, unsigned style, std::string_view caption = {}) override;
    void SetStatusText(std::string_view text) override;
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    void ProgressBegin(std::string_view caption) override;
    void ProgressSetPos(int percent) override;
    // True once after an interrupt, when CancelOnInterrupt() is in force.
    bool ProgressTakeCancel() override;
    void ProgressEnd() override;
    void PumpMessages() override {}
    // A script tool keeps silent and does not stall for the audible signal.
    void Beep(int, int) override {}
    void Sleep(int) override {}
    void UpdateAllViews() override {}
    void RebuildTree() override {}
    void ShowInformation(std::string_view model, std::string_view comment) override;

    // From now on the first Ctrl-C (or SIGTERM, SIGHUP) cancels the running exchange as
    // the progress window's Cancel does, so that the tool ends it and cleans up (staging
    // file, port); a second one ends the tool at once, removing our temporary files.
    static void CancelOnInterrupt();
    // Whether an interrupt came since the last call (and clears it), for a caller that
    // cancels something other than the progress window.
    static bool InterruptPending();

    // A message text as the terminal shows it: blanks at both ends and CRs removed.
    static std::string Tidy(std::string_view text);

    // Lines to show under the next question with these buttons (mb::OkCancel, ...): what
    // the command line knows and the core's question does not say, such as the file and
    // the port of a write.
    void DetailNextQuestion(unsigned buttons, std::string detail);
    // Whether a question gets an answer: a terminal to ask on, or --yes.
    bool CanAnswer() const { return m_options.assumeYes || (m_in && m_out); }

private:
    int Ask(unsigned style, const std::string& question);
    void DrawBar(int percent);

    Options m_options;
    std::FILE* m_in = nullptr;  // the controlling terminal, for questions
    std::FILE* m_out = nullptr;
    bool m_ownsTty = false;
    bool m_barShown = false;
    bool m_barWanted = false;
    int m_lastStep = -1;
    unsigned m_detailButtons = 0;
    std::string m_detail;
};

}  // namespace k7t::cli
