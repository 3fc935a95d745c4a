/*
 * Shows a clone run on several ports on standard error and builds its summary text. RunWithView
 * hands `run.Run` an event callback and an interrupt check. On a live terminal each event leads to
 * a rate-limited redraw of the whole table, which MultiTableLines builds from a fresh copy of
 * every port. Otherwise each event becomes one plain line. Outcome is the one text for a finished
 * port, shared by the plain lines, the table's result column and the summary, so all three agree.
 */
#include "cli/MultiRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "cli/TerminalUi.h"

namespace k7t::cli {

namespace {

std::string FirstLine(const std::string& text)
{
    // With no line break, find returns npos and substr keeps the whole text.
    return text.substr(0, text.find('\n'));
}

std::string Padded(std::string text, std::size_t width)
{
    // Text at or past the width comes back unchanged, so a long destination pushes the later
    // columns right instead of being cut.
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

std::string Outcome(const MultiClonePort& port)
{
    // A port still running has no outcome, so its result column and its plain line's suffix stay
    // empty.
    if (!port.finished)
        return {};
    // Checked in this order: a saved file wins over a model, and the status wins over the message.
    // For example, an Ok port with both a saved file and a model shows only "saved to" and the
    // file.
    if (port.result == CloneResult::Ok && !port.savedFile.empty())
        return "saved to " + port.savedFile;
    if (port.result == CloneResult::Ok && !port.informationModel.empty())
        return "Model: " + port.informationModel;
    return port.status.empty() ? FirstLine(port.message) : port.status;
}

std::vector<MultiClonePort> Ports(const MultiClone& run)
{
    std::vector<MultiClonePort> ports;
    // Each port is copied by index, so a table shows the ports as they stood when it was drawn.
    for (std::size_t i = 0; i < run.PortCount(); ++i)
        ports.push_back(run.Port(i));
    return ports;
}

// The plain line for an event; "" for progress, which only the table shows.
std::string PlainLine(const MultiClone& run, const MultiCloneEvent& event)
{
    // The port is read after the event, so a Finished line's outcome already holds the final
    // result.
    const MultiClonePort port = run.Port(event.port);
    switch (event.kind) {
    case MultiCloneEvent::Kind::Phase:
        return port.device + ": " + PhaseName(event.phase);
    case MultiCloneEvent::Kind::Transceiver:
        return port.device + ": the transceiver reports the destination " + event.destination;
    case MultiCloneEvent::Kind::Finished:
        return port.device + ": result " + std::to_string(ResultCode(event.result)) +
               (Outcome(port).empty() ? "" : ": " + Outcome(port));
    case MultiCloneEvent::Kind::Progress:
        break;
    }
    return {};
}

}  // namespace

const char* PhaseName(ClonePhase phase)
{
    switch (phase) {
    case ClonePhase::Waiting:
        return "waiting";
    case ClonePhase::Identifying:
        return "identifying";
    case ClonePhase::BackingUp:
        return "backing up";
    case ClonePhase::Reading:
        return "reading";
    case ClonePhase::Writing:
        return "writing";
    case ClonePhase::Verifying:
        return "verifying";
    case ClonePhase::Done:
        return "done";
    }
    return "";
}

std::vector<std::string> MultiTableLines(const std::vector<MultiClonePort>& ports)
{
    // Starting at 4, the length of "Port", keeps the column no narrower than its header; the +2
    // below leaves a two-space gap.
    std::size_t width = 4;
    for (const MultiClonePort& port : ports)
        width = std::max(width, port.device.size());
    std::vector<std::string> lines;
    lines.push_back(Padded("Port", width + 2) + Padded("Radio", 9) + Padded("Phase", 13) + Padded("Progress", 19) +
                    "Result");
    for (const MultiClonePort& port : ports) {
        // Steps of 10 %, as the single command's bar moves.
        const int step = std::clamp(port.progress, 0, 100) / 10;
        std::string bar = "[" + std::string(static_cast<std::size_t>(step), '#') +
                          std::string(static_cast<std::size_t>(10 - step), ' ') + "] ";
        const std::string percent = std::to_string(step * 10);
        bar += std::string(3 - percent.size(), ' ') + percent + " %";
        std::string result;
        if (port.finished)
            result = std::to_string(ResultCode(port.result)) + " " + Outcome(port);
        lines.push_back(Padded(port.device, width + 2) + Padded(port.destination.empty() ? "-" : port.destination, 9) +
                        Padded(PhaseName(port.phase), 13) + Padded(bar, 19) + result);
    }
    return lines;
}

std::string MultiSummary(const std::vector<MultiClonePort>& ports)
{
    // Unfinished ports still get a result code from their current result, with an empty outcome.
    std::string out = "Port\tDestination\tResult\tOutcome\n";
    for (const MultiClonePort& port : ports)
        out += port.device + "\t" + port.destination + "\t" + std::to_string(ResultCode(port.result)) + "\t" +
               Outcome(port) + "\n";
    return out;
}

void RunWithView(MultiClone& run, const MultiView& view)
{
    // Quiet wins over live, so a quiet run draws no table even on a terminal.
    const bool live = view.live && !view.quiet;
    std::size_t drawn = 0;
    // Starting a second in the past lets the first draw pass the 200 ms check.
    auto lastDraw = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    const auto draw = [&](bool force) {
        // A few frames a second: the table stays readable and costs next to nothing.
        const auto now = std::chrono::steady_clock::now();
        if (!force && now - lastDraw < std::chrono::milliseconds(200))
            return;
        lastDraw = now;
        std::string frame;
        // ESC [ n F moves the cursor up n lines to the start of the previous frame, and ESC [2K
        // clears each line before it is rewritten, so the table updates in place.
        if (drawn > 0)
            frame += "\x1b[" + std::to_string(drawn) + "F";
        const std::vector<std::string> lines = MultiTableLines(Ports(run));
        for (const std::string& line : lines)
            frame += "\x1b[2K" + line + "\n";
        drawn = lines.size();
        std::fputs(frame.c_str(), stderr);
        std::fflush(stderr);
    };
    run.Run(
        [&](const MultiCloneEvent& event) {
            if (live) {
                // Finished events force a draw, so a final result is not skipped for coming within
                // 200 ms of the last frame.
                draw(event.kind == MultiCloneEvent::Kind::Finished);
                return;
            }
            if (view.quiet)
                return;
            const std::string line = PlainLine(run, event);
            if (!line.empty())
                std::fprintf(stderr, "%s\n", line.c_str());
        },
        [] { return TerminalUi::InterruptPending(); });
    // A last forced draw shows the end state even when the last event's draw was skipped.
    if (live)
        draw(true);
}

}  // namespace k7t::cli
