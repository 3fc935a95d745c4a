#pragma once

#include <string>
#include <vector>

namespace k7t {
class ProtocolTrace;
}  // namespace k7t

namespace k7t::cli {

struct ParsedArgs;
class CliDocument;

// --trace FILE|-: every frame of the clone command, written when the command is through
// (or when a signal ends the tool), never while bytes are on the line. A file appears
// whole, readable by its owner only.
class TraceOutput {
public:
    TraceOutput() = default;
    TraceOutput(const TraceOutput&) = delete;
    TraceOutput& operator=(const TraceOutput&) = delete;
    ~TraceOutput();

    // False (with the message shown, `exitStatus` set) when FILE cannot be written or is
    // one of `files`, the command's own data files: the trace would take its place.
    bool Begin(const ParsedArgs& args, CliDocument& document, const std::vector<std::string>& files, int& exitStatus);

    // False when the trace could not be written (the reason shown).
    bool Finish();

private:
    ProtocolTrace* m_trace = nullptr;
    int m_fd = -1;
    std::string m_target;
    std::string m_temporary;
};

// A clone command's status, unless the trace asked for could not be written.
int WithTrace(int exitStatus, TraceOutput& trace);

}  // namespace k7t::cli
