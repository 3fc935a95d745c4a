#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "cli/CliArgs.h"
#include "cli/CliDocument.h"
#include "cli/TerminalUi.h"
#include "platform/FileLock.h"
#include "platform/Profile.h"
#include "platform/qt/QtProfile.h"

// What the commands of the tool share: their messages, the checks of their arguments and
// files, and the document each one starts from.
namespace k7t::cli {

// The message and the usage text on standard error; returns the usage status.
int UsageError(const std::string& message);
// "pr-k7t-cli: MESSAGE" on standard error.
void Error(const std::string& message);

// Whether the command has between `min` and `max` positional arguments; a usage error
// (in `exitStatus`) when not.
bool ExpectPositional(const ParsedArgs& args, std::size_t min, std::size_t max, int& exitStatus);

// Opens FILE into the document; false (with the message shown) when rejected.
bool OpenFile(CliDocument& document, const std::string& path);

// Whether a save to `path` has a chance: a directory to go into, and no directory in
// its place. Checked before a read, so that a typo in -o does not cost the exchange.
bool CanBeSavedTo(const std::string& path);

std::string CoverageText(const CliDocument& document);

// A file that leaves parts of the image out is saved whole, the rest from factory data;
// after that nothing tells it from a whole file, so only --allow-partial does it. False
// (after the message) when refused; `filled` gets what to say once it is saved.
bool PartialAllowed(const ParsedArgs& args, const CliDocument& document, const std::string& file, std::string& filled);

// Whether a document can be saved where it was read: a regular file (through links),
// not a pipe or a device, which the save would write in place or wait on for ever. False
// after the message.
bool IsChangedInPlace(const std::string& path);

// Held from the read to the save: commands that change one file take turns, so that no
// edit is lost. Empty, with the message shown, when the file stayed busy too long.
std::optional<FileLock> LockForChange(const std::string& path);

using StartData = CliDocument::StartData;
// For the commands whose first step is opening FILE: the document skips decoding the
// factory data that the file's decode would replace.
constexpr StartData kFileFollows = StartData::FileFollows;

class Session {
public:
    explicit Session(const ParsedArgs& args, StartData start = StartData::Factory)
        : m_ui(TerminalUi::Options{args.Has("--yes"), args.Has("--quiet")}), m_profile(m_settings),
          m_document(m_ui, m_profile, start)
    {
    }

    CliDocument& Document() { return m_document; }
    TerminalUi& Ui() { return m_ui; }
    const Profile& Settings() const { return m_profile; }
    Profile& WritableSettings() { return m_profile; }

private:
    TerminalUi m_ui;
    QtProfile m_settings;
    // Scripts must not change what the desktop program starts with.
    ReadOnlyProfile m_profile;
    CliDocument m_document;
};

}  // namespace k7t::cli
