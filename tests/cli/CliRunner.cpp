#include "CliRunner.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace k7t::test {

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

// In a forked child: settings and home in the sandbox, then the tool itself.
[[noreturn]] void CliSandbox::ExecCli(const std::vector<std::string>& args, const std::string& config) const
{
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("HOME", m_dir.c_str(), 1);
    setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1);
    if (m_uid != static_cast<uid_t>(-1) && (setgroups(0, nullptr) != 0 || setgid(m_gid) != 0 || setuid(m_uid) != 0))
        _exit(125);
    if (chdir(m_dir.c_str()) != 0)
        _exit(126);
    std::vector<char*> argv;
    std::string binary = kCliBinary;
    argv.push_back(binary.data());
    std::vector<std::string> copies(args);
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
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
    const std::string config = (m_dir / "config").string();

    const pid_t pid = fork();
    if (pid == 0) {
        // Child: no terminal on any standard stream, settings in the sandbox.
        const int in = open(inPath.c_str(), O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        setenv("TMPDIR", TempDir().c_str(), 1);
        ExecCli(args, config);
    }
    return pid;
}

CliRun CliSandbox::Finish(pid_t pid) const
{
    const auto outPath = m_dir / ".stdout";
    const auto errPath = m_dir / ".stderr";
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    CliRun run;
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    return run;
}

CliRun CliSandbox::RunOnTerminal(const std::vector<std::string>& args, std::vector<std::string> answers) const
{
    const std::string config = (m_dir / "config").string();
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
        ExecCli(args, config);
    }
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
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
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
