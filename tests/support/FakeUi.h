#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/UiServices.h"

namespace k7t::test {

// A scripted user interface: records every call in order and answers message boxes
// from a queue (declining, as nobody is there, once the queue is empty).
class FakeUi : public UiServices {
public:
    struct Box {
        std::string text;
        unsigned style;
        std::string caption;
        std::vector<std::string> details;  // the lines a box with details carries
    };

    int MessageBox(std::string_view text, unsigned style, std::string_view caption = {}) override;
    // Recorded as a "MessageBox" with its lines, which it asks for as a screen would.
    int MessageBoxWithDetails(std::string_view text, unsigned style, const DetailLines& details) override;
    void SetStatusText(std::string_view text) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void ProgressBegin(std::string_view caption) override;
    void ProgressSetPos(int percent) override;
    bool ProgressTakeCancel() override;
    void ProgressEnd() override;
    void PumpMessages() override;
    void Beep(int frequencyHz, int durationMs) override;
    void Sleep(int milliseconds) override;
    void UpdateAllViews() override;
    void RebuildTree() override;
    void ShowInformation(std::string_view model, std::string_view comment) override;

    // Answers for the next boxes, in order.
    void QueueAnswer(int answer) { answers.push_back(answer); }
    // Raise Cancel in the progress window once the bar reaches `percent`; with a
    // `window`, only in that progress window (1 the first one shown, 2 the next ...).
    void CancelAtPercent(int percent, int window = 0)
    {
        cancelAt = percent;
        cancelInWindow = window;
    }

    // Called as each progress window opens, with its number (1 the first one shown): a
    // test's fault can begin with a given exchange.
    std::function<void(int window)> onProgressBegin;

    // Calls as "Name(args)" strings, for order checks.
    std::vector<std::string> calls;
    std::vector<Box> boxes;
    std::vector<std::string> statusTexts;
    std::vector<int> progress;
    std::vector<std::pair<int, int>> beeps;
    std::vector<int> sleeps;
    std::deque<int> answers;
    int waitDepth = 0;
    int rebuilds = 0;
    int viewUpdates = 0;
    int pumps = 0;
    int cancelAt = -1;
    int cancelInWindow = 0;
    int progressWindows = 0;
    bool cancelRequested = false;
    std::string infoModel;
    std::string infoComment;
    int infoShown = 0;
};

}  // namespace k7t::test
