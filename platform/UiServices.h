#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace k7t {

// Message box styles and answers, numbered as the desktop frameworks number them so
// that the values quoted for the radio's dialogs (OK 1, Cancel 2, Yes 6, No 7) hold.
namespace mb {
inline constexpr unsigned Ok = 0x00;
inline constexpr unsigned OkCancel = 0x01;
inline constexpr unsigned YesNoCancel = 0x03;
inline constexpr unsigned YesNo = 0x04;
inline constexpr unsigned ButtonMask = 0x0F;

inline constexpr unsigned IconError = 0x10;
inline constexpr unsigned IconQuestion = 0x20;
inline constexpr unsigned IconExclamation = 0x30;
inline constexpr unsigned IconInformation = 0x40;
inline constexpr unsigned IconMask = 0xF0;
}  // namespace mb

namespace answer {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace answer

// Everything the core asks of the person at the screen. The GUI implements it with
// widgets, the command-line tool with the terminal, the tests with a scripted fake.
class UiServices {
public:
    virtual ~UiServices() = default;

    // Modal box; returns one of answer::*.
    virtual int MessageBox(std::string_view text, unsigned style, std::string_view caption = {}) = 0;
    // The same box with lines a person may unfold under its text: what the system says
    // about a failure. Finding them out may probe a device, so they are asked for only
    // by a front end that shows them; the plain box is the default.
    using DetailLines = std::function<std::vector<std::string>()>;
    virtual int MessageBoxWithDetails(std::string_view text, unsigned style, const DetailLines& details)
    {
        (void)details;
        return MessageBox(text, style);
    }
    // Text of the status bar's message pane.
    virtual void SetStatusText(std::string_view text) = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;

    // Modeless progress window of a clone exchange: the main window is disabled while
    // it shows. Cancel does not close it; it raises a flag that the exchange collects.
    virtual void ProgressBegin(std::string_view caption) = 0;
    virtual void ProgressSetPos(int percent) = 0;
    virtual bool ProgressTakeCancel() = 0;  // reads and clears the cancel flag
    virtual void ProgressEnd() = 0;

    // Lets the window repaint and take input during a long exchange.
    virtual void PumpMessages() = 0;
    virtual void Beep(int frequencyHz, int durationMs) = 0;
    virtual void Sleep(int milliseconds) = 0;

    // Views re-read the node tree; the navigation tree rebuilds its items keeping the
    // selected one.
    virtual void UpdateAllViews() = 0;
    virtual void RebuildTree() = 0;

    // The modal "Information" window of the transceiver.
    virtual void ShowInformation(std::string_view model, std::string_view comment) = 0;
};

// Stands in when no user interface is attached: nothing is shown, questions are
// declined (Cancel or No), waits really wait.
class NullUi final : public UiServices {
public:
    int MessageBox(std::string_view, unsigned style, std::string_view = {}) override;
    void SetStatusText(std::string_view) override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    void ProgressBegin(std::string_view) override {}
    void ProgressSetPos(int) override {}
    bool ProgressTakeCancel() override { return false; }
    void ProgressEnd() override {}
    void PumpMessages() override {}
    void Beep(int, int) override {}
    void Sleep(int milliseconds) override;
    void UpdateAllViews() override {}
    void RebuildTree() override {}
    void ShowInformation(std::string_view, std::string_view) override {}

    static NullUi& Instance();
};

// A message as one line a person reads: CRs gone, blanks at both ends trimmed.
std::string TidyMessage(std::string_view text);

// The answer a box gets when nobody can be asked.
int DeclinedAnswer(unsigned style);

}  // namespace k7t
