#include "CliRunner.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace k7t::test {

namespace {

constexpr int kPollMs = 10;

// Each thread's kernel wait channel and, where gdb is installed, the stacks of a process
// that does not end.
std::string WhereItWaits(pid_t pid, int seconds)
{
    const std::filesystem::path proc = "/proc/" + std::to_string(pid);
    std::string text = "\n-- still running after " + std::to_string(seconds) + " s, killed; its threads wait in:\n";
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator(proc / "task", ignored)) {
        std::string name = CliSandbox::ReadFile(task.path() / "comm");
        if (!name.empty() && name.back() == '\n')
            name.pop_back();
        text +=
            task.path().filename().string() + " (" + name + "): " + CliSandbox::ReadFile(task.path() / "wchan") + "\n";
    }
    const std::string stacks =
        (std::filesystem::temp_directory_path() / ("k7t-stacks-" + std::to_string(pid))).string();
    const std::string command =
        "timeout 60 gdb -p " + std::to_string(pid) + " -batch -nx -ex 'thread apply all bt' >" + stacks + " 2>&1";
    if (std::system(("command -v gdb >/dev/null && " + command).c_str()) == 0)
        text += CliSandbox::ReadFile(stacks);
    std::filesystem::remove(stacks, ignored);
    return text;
}

// Waits up to `seconds` for the tool and sets the run's status; a tool that hangs is
// killed, and err gets where it waited.
void Reap(pid_t pid, int seconds, CliRun& run)
{
    int wstatus = 0;
    for (int waited = 0; waitpid(pid, &wstatus, WNOHANG) == 0; waited += kPollMs) {
        if (waited >= seconds * 1000) {
            run.hung = true;
            run.err += WhereItWaits(pid, seconds);
            kill(pid, SIGKILL);
            waitpid(pid, &wstatus, 0);
            break;
        }
        usleep(kPollMs * 1000);
    }
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

}  // namespace

CliSandbox::CliSandbox()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "k7tcli-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_dir = pattern;
    std::filesystem::create_directories(m_dir / "config");
    std::filesystem::create_directories(TempDir());
}

CliSandbox::~CliSandbox()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

// The tool's command line and environment, made before fork: the child may only make
// system calls until it execs. A test that runs the simulated transceiver has its thread,
// and a child that allocated could wait forever on an allocator lock that thread held at
// the fork (the sanitizers' allocator takes no care of fork).
struct CliSandbox::Launch {
    std::string binary = kCliBinary;
    std::string dir;
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::vector<char*> argv;
    std::vector<char*> envp;

    Launch() = default;
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;
};

// Filled in place: argv and envp point into the strings beside them.
void CliSandbox::Prepare(const std::vector<std::string>& args, bool ownTemp, Launch& launch) const
{
    launch.dir = m_dir.string();
    launch.args = args;
    std::vector<std::pair<std::string, std::string>> settings = {
        {"XDG_CONFIG_HOME", (m_dir / "config").string()},
        {"HOME", m_dir.string()},
        {"XDG_DATA_HOME", (m_dir / "data").string()},
    };
    if (ownTemp)
        settings.emplace_back("TMPDIR", TempDir().string());
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        const auto overridden = [&](const auto& setting) { return text.substr(0, text.find('=')) == setting.first; };
        if (std::none_of(settings.begin(), settings.end(), overridden))
            launch.env.emplace_back(text);
    }
    for (const auto& [name, value] : settings)
        launch.env.push_back(name + "=" + value);
    launch.argv.push_back(launch.binary.data());
    for (std::string& arg : launch.args)
        launch.argv.push_back(arg.data());
    launch.argv.push_back(nullptr);
    for (std::string& entry : launch.env)
        launch.envp.push_back(entry.data());
    launch.envp.push_back(nullptr);
}

// In a forked child: this user, the sandbox, then the tool itself. System calls only.
[[noreturn]] void CliSandbox::Exec(const Launch& launch) const
{
    if (m_uid != static_cast<uid_t>(-1) && (setgroups(0, nullptr) != 0 || setgid(m_gid) != 0 || setuid(m_uid) != 0))
        _exit(125);
    if (chdir(launch.dir.c_str()) != 0)
        _exit(126);
    execve(launch.binary.c_str(), launch.argv.data(), launch.envp.data());
    _exit(127);
}

void CliSandbox::RunAsUser(uid_t uid, gid_t gid)
{
    m_uid = uid;
    m_gid = gid;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dir))
        (void)!chown(entry.path().c_str(), uid, gid);
    (void)!chown(m_dir.c_str(), uid, gid);
}

CliRun CliSandbox::Run(const std::vector<std::string>& args, const std::string& input) const
{
    return Finish(Start(args, input));
}

pid_t CliSandbox::Start(const std::vector<std::string>& args, const std::string& input,
                        const std::filesystem::path& output) const
{
    WriteFile(m_dir / ".stdout", "");
    const auto outPath = output.empty() ? m_dir / ".stdout" : output;
    const auto errPath = m_dir / ".stderr";
    const auto inPath = m_dir / ".stdin";
    WriteFile(inPath, input);
    Launch launch;
    Prepare(args, true, launch);

    const pid_t pid = fork();
    if (pid == 0) {
        // Child: no terminal on any standard stream.
        const int in = open(inPath.c_str(), O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        Exec(launch);
    }
    return pid;
}

CliRun CliSandbox::Finish(pid_t pid, int limitSeconds) const
{
    const auto outPath = m_dir / ".stdout";
    const auto errPath = m_dir / ".stderr";
    CliRun run;
    Reap(pid, limitSeconds, run);
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath) + run.err;
    return run;
}

CliRun CliSandbox::RunOnTerminal(const std::vector<std::string>& args, std::vector<std::string> answers) const
{
    Launch launch;
    Prepare(args, false, launch);
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0)
        Exec(launch);
    CliRun run;
    std::size_t answered = 0;  // prompts seen so far
    for (;;) {
        pollfd fd{master, POLLIN, 0};
        if (poll(&fd, 1, 20000) <= 0)
            break;
        char buffer[512];
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0)
            break;  // EIO once the child has gone
        run.out.append(buffer, static_cast<std::size_t>(n));
        std::size_t prompts = 0;
        for (std::size_t at = 0; (at = run.out.find("? ", at)) != std::string::npos; at += 2)
            ++prompts;
        while (answered < prompts && !answers.empty()) {
            const std::string answer = answers.front() + "\n";
            answers.erase(answers.begin());
            if (write(master, answer.data(), answer.size()) < 0)
                break;
            ++answered;
        }
    }
    close(master);
    Reap(pid, kHangSeconds, run);
    run.out += run.err;  // a terminal run has no err of its own: where it hung goes with what it showed
    run.err.clear();
    return run;
}

void CliSandbox::WriteSettings(const std::string& ini) const
{
    std::filesystem::create_directories(SettingsFile().parent_path());
    WriteFile(SettingsFile(), ini);
}

std::string CliSandbox::ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

void CliSandbox::WriteFile(const std::filesystem::path& path, const std::string& contents)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

}  // namespace k7t::test
