/*
 * Turns the result of a clone command into what the user sees and hears. Each command has a table
 * that maps results to a status-bar text and an optional message box, and ShowReport walks that
 * table in order, while WithReason fills a "%1" slot. The write's report and trace first branch on
 * how the verifying read-back went, from m_lastVerify, and use the table only when no verify ran.
 * The tone patterns play through the UiServices that is passed in.
 */
#include "clone/CloneReports.h"

#include <array>
#include <optional>
#include <span>

#include "clone/CCloneRsIoManager.h"
#include "clone/ProtocolTrace.h"
#include "platform/Translatable.h"
#include "res/Strings.h"

// How the clone commands end for people: the status text and box of each result, the
// audible signal, and the last lines of a write's trace.

namespace {

using k7t::CloneResult;

// The audible signals: tone, length, then the pause after it.
struct Tone {
    int hz;
    int ms;
    int pauseMs;
};
// Success is two 50 ms beeps at 1000 Hz, 650 ms in all with the pauses; failure is four 400 ms
// beeps at 500 Hz, 2400 ms in all.
constexpr std::array<Tone, 2> kSuccessTones = {{{1000, 50, 50}, {1000, 50, 500}}};
constexpr std::array<Tone, 4> kFailureTones = {{{500, 400, 100}, {500, 400, 100}, {500, 400, 100}, {500, 400, 500}}};

// How each command reports a result: status-bar text and message box. A row without a
// result covers every result not listed before it.
struct Report {
    std::optional<CloneResult> result;
    int statusId;
    int boxId;  // 0: no box
    unsigned style;
};
constexpr unsigned kWarn = k7t::mb::Ok | k7t::mb::IconExclamation;

// Rows are matched from the top, so the nullopt row must stay last: a read that ends Failed gets
// IDS_ERR_CANNOT_READ with the port, cable and software box.
constexpr std::array<Report, 5> kReadReports = {{
    {CloneResult::Ok, k7t::IDS_CLONING_COMPLETED, 0, 0},
    {CloneResult::Cancelled, k7t::IDS_TERMINATED_CLONING, 0, 0},
    {CloneResult::WrongTransceiver, k7t::IDS_ERR_ILLEGAL_INFORMATION, k7t::IDS_CANNOT_BE_PROGRAMMED, kWarn},
    {CloneResult::PortUnavailable, k7t::IDS_ERR_CANNOT_ACCESS_PORT, k7t::IDS_CHECK_PORT_CABLE_POWER, kWarn},
    {std::nullopt, k7t::IDS_ERR_CANNOT_READ, k7t::IDS_CHECK_PORT_CABLE_SOFTWARE, kWarn},
}};

// Unlike a read, a successful write also shows a box; a cancelled write shows only the status
// text.
constexpr std::array<Report, 5> kWriteReports = {{
    {CloneResult::Ok, k7t::IDS_CLONING_COMPLETED, k7t::IDS_CLONE_WRITE_SUCCEEDED, k7t::mb::Ok},
    {CloneResult::Cancelled, k7t::IDS_TERMINATED_CLONING, 0, 0},
    {CloneResult::WrongTransceiver, k7t::IDS_ERR_ILLEGAL_INFORMATION, k7t::IDS_CANNOT_BE_PROGRAMMED, kWarn},
    {CloneResult::PortUnavailable, k7t::IDS_ERR_CANNOT_ACCESS_PORT, k7t::IDS_CHECK_PORT_CABLE_POWER, kWarn},
    {std::nullopt, k7t::IDS_ERR_CANNOT_WRITE, k7t::IDS_CHECK_PORT_CABLE_SOFTWARE, kWarn},
}};

// Success shows the information window instead.
constexpr std::array<Report, 3> kInformationReports = {{
    {CloneResult::WrongTransceiver, k7t::IDS_ERR_ILLEGAL_INFORMATION, k7t::IDS_CANNOT_BE_PROGRAMMED, kWarn},
    {CloneResult::PortUnavailable, k7t::IDS_ERR_CANNOT_ACCESS_PORT, k7t::IDS_CHECK_PORT_CABLE_POWER, kWarn},
    {std::nullopt, k7t::IDS_ERR_ILLEGAL_INFORMATION, k7t::IDS_CHECK_PORT_CABLE_SOFTWARE, kWarn},
}};

std::span<const Report> TableOf(k7t::CommandReport command)
{
    // CommandReport::Information, and any value outside these three, gets the information table.
    switch (command) {
    case k7t::CommandReport::Read:
        return kReadReports;
    case k7t::CommandReport::Write:
        return kWriteReports;
    case k7t::CommandReport::Information:
        break;
    }
    return kInformationReports;
}

}  // namespace

namespace k7t {

void ShowReport(UiServices& ui, CommandReport command, CloneResult result, const std::string& detail,
                const UiServices::DetailLines& portDetails)
{
    for (const Report& report : TableOf(command)) {
        // The first row whose result matches, or that has none, is used, and only that one.
        if (report.result && *report.result != result)
            continue;
        // The status text is set even when the row has no box.
        ui.SetStatusText(k7t::LoadString(report.statusId));
        if (report.boxId == 0)
            return;
        const std::string box = k7t::Translated(k7t::LoadString(report.boxId));
        // The detail follows the box text after a blank line; an empty detail adds nothing.
        const std::string text = detail.empty() ? box : box + "\n\n" + detail;
        // Only a port failure passes on the port details, as the box's extra lines.
        if (result == CloneResult::PortUnavailable)
            ui.MessageBoxWithDetails(text, report.style, portDetails);
        else
            ui.MessageBox(text, report.style);
        return;
    }
}

std::string WithReason(std::string_view text, const std::string& reason)
{
    std::string message(text);
    // Only the first "%1" is replaced, and a text without one comes back unchanged: " ... and %1
    // more" with "3" gives " ... and 3 more".
    if (const auto at = message.find("%1"); at != std::string::npos)
        message.replace(at, 2, reason);
    return message;
}

}  // namespace k7t

void CCloneRsIoManager::PlaySignal(Signal signal) const
{
    // Any signal other than Success plays the failure pattern.
    PlayResultSignal(Ui(), signal == Signal::Success);
}

void CCloneRsIoManager::PlayResultSignal(k7t::UiServices& ui, bool success)
{
    // Each beep is followed by its own pause through ui.Sleep, the last one included.
    auto play = [&ui](const auto& tones) {
        for (const Tone& tone : tones) {
            ui.Beep(tone.hz, tone.ms);
            ui.Sleep(tone.pauseMs);
        }
    };
    if (success)
        play(kSuccessTones);
    else
        play(kFailureTones);
}

void CCloneRsIoManager::TraceWrite(CloneResult result) const
{
    // Without a trace, nothing is noted.
    if (!m_pTrace)
        return;
    switch (m_lastVerify.outcome) {
    case Verify::NotRun:
        // A missing verify is noted only for a successful write; any other result adds just the
        // closing result line.
        if (result == CloneResult::Ok)
            m_pTrace->Note("verify: off, the write was not read back");
        break;
    case Verify::Verified:
        m_pTrace->Note("verify: the transceiver holds what was written");
        break;
    case Verify::Failed:
        m_pTrace->Note("verify: the read-back failed, the write stands unverified" +
                       (m_strLocalError.empty() ? std::string() : ": " + m_strLocalError));
        break;
    case Verify::Cancelled:
        m_pTrace->Note("verify: the read-back was cancelled, the write stands unverified");
        break;
    case Verify::Differs:
        // One difference reads "at 1 place" and three read "at 3 places"; each then follows on its
        // own indented line.
        m_pTrace->Note("verify: the transceiver holds something else at " +
                       std::to_string(m_lastVerify.differences.size()) +
                       (m_lastVerify.differences.size() == 1 ? " place" : " places") + " (written -> read back):");
        for (const k7t::Difference& d : m_lastVerify.differences)
            m_pTrace->Note("  " + k7t::FormatDifference(d));
        break;
    }
    // The result line always comes last, by its numeric code, so VerifyDiffers is written as 79.
    m_pTrace->Note("the write command's result: " + std::to_string(k7t::ResultCode(result)) +
                   (result == CloneResult::VerifyDiffers ? ", the write did not take" : ""));
}

void CCloneRsIoManager::ReportWrite(CloneResult result)
{
    k7t::UiServices& ui = Ui();
    const std::string succeeded = k7t::Translated(k7t::LoadString(k7t::IDS_CLONE_WRITE_SUCCEEDED));
    const std::string verified = k7t::Translated(k7t::kVerified);
    constexpr unsigned kNote = k7t::mb::Ok | k7t::mb::IconExclamation;
    switch (m_lastVerify.outcome) {
    case Verify::NotRun:
        // Nothing was sent and the cable is not to blame: the cause alone, no checklist.
        if (result == CloneResult::BackupFailed) {
            ui.SetStatusText(k7t::Translated(k7t::kWriteBackupFailedStatus));
            ui.MessageBox(m_strLocalError, kWarn);
            return;
        }
        // Every other result goes through the write table with the local error as detail; the
        // details callback is passed on only for an unavailable port.
        k7t::ShowReport(ui, k7t::CommandReport::Write, result, m_strLocalError,
                        [this] { return PortFailureDetails(); });
        return;
    case Verify::Verified:
        ui.SetStatusText(k7t::Translated(k7t::LoadString(k7t::IDS_CLONING_COMPLETED)) + " " + verified);
        ui.MessageBox(succeeded + "\n " + verified + "\n", k7t::mb::Ok);
        return;
    case Verify::Failed:
        ui.SetStatusText(k7t::kNotVerifiedStatus);
        // The reason slot gets the local error on a line of its own, or nothing when no error was
        // recorded.
        ui.MessageBox(succeeded + "\n" +
                          k7t::WithReason(k7t::Translated(k7t::kNotVerified),
                                          m_strLocalError.empty() ? "" : "\n" + m_strLocalError),
                      kNote);
        return;
    case Verify::Cancelled:
        ui.SetStatusText(k7t::kNotVerifiedStatus);
        ui.MessageBox(succeeded + "\n" + k7t::Translated(k7t::kVerifyCancelled), kNote);
        return;
    case Verify::Differs:
        break;
    }
    // The list stays short enough for a box; the backup holds everything.
    constexpr std::size_t kShown = 20;
    std::string places;
    for (std::size_t i = 0; i < m_lastVerify.differences.size() && i < kShown; ++i) {
        k7t::Difference shown = m_lastVerify.differences[i];
        shown.item = k7t::Translated(shown.item);
        places += " " + k7t::FormatDifference(shown) + "\n";
    }
    // Past 20 entries the rest is only counted: 23 differences show 20 lines and " ... and 3
    // more".
    if (m_lastVerify.differences.size() > kShown)
        places += k7t::WithReason(k7t::Translated(K7T_TR_NOOP("Core", " ... and %1 more")),
                                  std::to_string(m_lastVerify.differences.size() - kShown)) +
                  "\n";
    // Drops the final newline so the list does not end in a blank line.
    if (!places.empty())
        places.pop_back();
    // Without a backup path the other text is used, and its %2 takes the local error instead of
    // the path.
    std::string text = k7t::Translated(m_lastVerify.backup.empty() ? k7t::kVerifyDiffersNotKept : k7t::kVerifyDiffers);
    if (const auto at = text.find("%2"); at != std::string::npos)
        text.replace(at, 2, m_lastVerify.backup.empty() ? m_strLocalError : m_lastVerify.backup);
    // %2 is filled first, then the list goes into %1.
    text = k7t::WithReason(text, places);
    ui.SetStatusText(k7t::kVerifyDiffersStatus);
    ui.MessageBox(text, k7t::mb::Ok | k7t::mb::IconExclamation);
}
