#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace k7t::test {

// The built tool, its manual page and its completion script (written by the build).
extern const char* const kCliBinary;
extern const char* const kManPage;
extern const char* const kCompletionScript;

// No run of the tool in these tests takes a minute, even under the sanitizers; one that
// has not ended in four is stuck. Saying where beats the test's own time-out, which kills
// it with nothing to show.
constexpr int kHangSeconds = 240;

// What one run of the tool left behind.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
    bool hung = false;  // killed after the time it was given; err says where it waited
};

// A scratch directory with its own settings home; runs the built tool in it.
class CliSandbox {
public:
    CliSandbox();
    ~CliSandbox();

    CliRun Run(const std::vector<std::string>& args, const std::string& input = {}) const;
    // The same run in two halves, for a test that acts on the tool while it runs: Start
    // returns the child's process id, Finish waits for it and collects what it left.
    // `output` takes standard output instead of the sandbox's file ("/dev/full", say).
    pid_t Start(const std::vector<std::string>& args, const std::string& input = {},
                const std::filesystem::path& output = {}) const;
    // A run that has not ended in `limitSeconds` is killed (CliRun::hung).
    CliRun Finish(pid_t pid, int limitSeconds = kHangSeconds) const;
    // The tool's temporary directory ($TMPDIR of every run).
    std::filesystem::path TempDir() const { return m_dir / "tmp"; }
    // Runs the tool on a pseudo-terminal as its controlling terminal (all three standard
    // streams), typing the next of `answers` whenever a prompt ("? ") shows. `out` gets
    // everything the terminal showed.
    CliRun RunOnTerminal(const std::vector<std::string>& args, std::vector<std::string> answers) const;

    std::filesystem::path Path(const std::string& name) const { return m_dir / name; }
    std::filesystem::path SettingsFile() const { return m_dir / "config" / "Ozra" / "PR-K7T.ini"; }
    // Writes the settings file the desktop program would have left.
    void WriteSettings(const std::string& ini) const;
    // Runs the tool as this user and group from now on (the caller must be root); the
    // sandbox becomes theirs.
    void RunAsUser(uid_t uid, gid_t gid);

    static std::string ReadFile(const std::filesystem::path& path);
    static void WriteFile(const std::filesystem::path& path, const std::string& contents);

private:
    struct Launch;
    void Prepare(const std::vector<std::string>& args, bool ownTemp, Launch& launch) const;
    [[noreturn]] void Exec(const Launch& launch) const;
    std::filesystem::path m_dir;
    uid_t m_uid = static_cast<uid_t>(-1);
    gid_t m_gid = static_cast<gid_t>(-1);
};

}  // namespace k7t::test
