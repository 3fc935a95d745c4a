/*
 * A recording double for the user interface, which tests inspect afterwards. Every call is logged,
 * and most also go into the `calls` list in order. Message boxes take their answers from the front
 * of `answers`. Progress positions are collected separately for each window. A cancel raised by
 * `ProgressSetPos` stays pending until `ProgressTakeCancel` reads it, mimicking a user who presses
 * Cancel once the bar reaches a set point.
 */
#include "support/FakeUi.h"

namespace k7t::test {

int FakeUi::MessageBox(std::string_view text, unsigned style, std::string_view caption)
{
    boxes.push_back({std::string(text), style, std::string(caption), {}});
    calls.push_back("MessageBox");
    // When no answer is queued, the box gets the declining answer for its style.
    if (answers.empty())
        return DeclinedAnswer(style);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

int FakeUi::MessageBoxWithDetails(std::string_view text, unsigned style, const DetailLines& details)
{
    // Going through MessageBox records and answers the box once; the detail lines are then
    // requested and attached to that same record.
    const int answer = MessageBox(text, style);
    if (details)
        boxes.back().details = details();
    return answer;
}

void FakeUi::SetStatusText(std::string_view text)
{
    statusTexts.emplace_back(text);
    calls.push_back("SetStatusText(" + std::string(text) + ")");
}

void FakeUi::BeginWaitCursor()
{
    ++waitDepth;
    calls.push_back("BeginWaitCursor");
}

void FakeUi::EndWaitCursor()
{
    --waitDepth;
    calls.push_back("EndWaitCursor");
}

void FakeUi::ProgressBegin(std::string_view caption)
{
    // Each new window starts its own list of positions.
    progress.clear();
    ++progressWindows;
    calls.push_back("ProgressBegin(" + std::string(caption) + ")");
    if (onProgressBegin)
        onProgressBegin(progressWindows);
}

void FakeUi::ProgressSetPos(int percent)
{
    // Consecutive equal positions are stored once, so the updates 0, 0, 10 record 0, 10.
    if (progress.empty() || progress.back() != percent)
        progress.push_back(percent);
    // With cancelInWindow 0 any window cancels; otherwise only the window whose number
    // ProgressBegin counted. For example, CancelAtPercent(50, 2) fires at 50 or above in the
    // second window only.
    if (cancelAt >= 0 && percent >= cancelAt && (cancelInWindow == 0 || cancelInWindow == progressWindows))
        cancelRequested = true;
}

bool FakeUi::ProgressTakeCancel()
{
    // Reading clears the flag, so one raised cancel is reported once.
    const bool requested = cancelRequested;
    cancelRequested = false;
    return requested;
}

void FakeUi::ProgressEnd()
{
    calls.push_back("ProgressEnd");
}

void FakeUi::PumpMessages()
{
    ++pumps;
}

void FakeUi::Beep(int frequencyHz, int durationMs)
{
    beeps.emplace_back(frequencyHz, durationMs);
    calls.push_back("Beep(" + std::to_string(frequencyHz) + "," + std::to_string(durationMs) + ")");
}

void FakeUi::Sleep(int milliseconds)
{
    sleeps.push_back(milliseconds);
}

void FakeUi::UpdateAllViews()
{
    ++viewUpdates;
    calls.push_back("UpdateAllViews");
}

void FakeUi::RebuildTree()
{
    ++rebuilds;
    calls.push_back("RebuildTree");
}

void FakeUi::ShowInformation(std::string_view model, std::string_view comment)
{
    infoModel = model;
    infoComment = comment;
    ++infoShown;
    calls.push_back("ShowInformation");
}

}  // namespace k7t::test
