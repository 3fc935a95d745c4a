/*
 * Writes the clone command's protocol trace either to standard error or to a file that appears
 * only once it is complete. Begin first checks the target: it refuses a target that names one of
 * the command's data files, cannot be saved to, or already exists read-only. It then makes a
 * hidden temporary file beside the target, enables the trace, and arms it with the descriptor and
 * both names for the signal path. Finish disarms the trace, writes its text, syncs, closes and
 * renames the temporary over the target. If Finish never ran, the destructor closes and removes
 * the temporary instead.
 */
#include "cli/TraceOutput.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/CliArgs.h"
#include "cli/CliDocument.h"
#include "cli/CommandSupport.h"
#include "clone/CCloneRsIoManager.h"
#include "clone/ProtocolTrace.h"
#include "platform/InputFile.h"

namespace k7t::cli {

namespace {

// What names a file: its device and inode, or for one that does not exist yet its
// folder's and its name. nullopt when neither can be had.
struct Identity {
    dev_t device;
    ino_t inode;
    std::string name;
    bool operator==(const Identity&) const = default;
};

// An existing file yields its device and inode with an empty name. A missing one yields its
// folder's device and inode plus its file name, so "./t" and "t" both compare equal while neither
// exists.
std::optional<Identity> FileIdentity(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return Identity{st.st_dev, st.st_ino, {}};
    const std::filesystem::path p(path);
    const std::string folder = p.has_parent_path() ? p.parent_path().string() : std::string(".");
    if (p.filename().empty() || ::stat(folder.c_str(), &st) != 0)
        return std::nullopt;
    return Identity{st.st_dev, st.st_ino, p.filename().string()};
}

}  // namespace

// Reached without Finish, the temporary is closed and unlinked so no partial trace replaces the
// target. Standard error is never closed.
TraceOutput::~TraceOutput()
{
    if (m_trace)
        m_trace->Disarm();
    if (m_fd >= 0 && m_fd != STDERR_FILENO) {
        ::close(m_fd);
        ::unlink(m_temporary.c_str());
    }
}

bool TraceOutput::Begin(const ParsedArgs& args, CliDocument& document, const std::vector<std::string>& files,
                        int& exitStatus)
{
    const auto target = args.Value("--trace");
    CCloneRsIoManager* commands = document.CloneCommands();
    // Without --trace, or without clone commands to trace, nothing is traced and Begin succeeds.
    if (!target || !commands)
        return true;
    // Preset so that every later false return carries CannotWrite, except the data-file clash,
    // which reports a usage error instead.
    exitStatus = status::CannotWrite;
    if (*target == "-") {
        m_fd = STDERR_FILENO;
    } else {
        const auto trace = FileIdentity(*target);
        for (const std::string& file : files) {
            // When the trace's identity cannot be had, no data file is taken to match it.
            if (trace && trace == FileIdentity(file)) {
                exitStatus = UsageError("--trace " + ShownInput(*target) + " names the data file " + ShownInput(file) +
                                        ": the trace would replace it");
                return false;
            }
        }
        if (!CanBeSavedTo(*target))
            return false;
        // The trace takes the place of the file by a rename, which a file made
        // read-only does not stop: refuse it as opening it for writing would.
        struct stat st {};
        if (::stat(target->c_str(), &st) == 0 && ::access(target->c_str(), W_OK) != 0) {
            Error("Cannot write \"" + *target + "\": " + std::strerror(errno));
            return false;
        }
        const std::filesystem::path path(*target);
        m_target = *target;
        // For example, "out/t.txt" gives "out/.t.txt.XXXXXX" and "t.txt" gives "./.t.txt.XXXXXX".
        // The temporary sits in the target's folder, so the final rename stays on one file system.
        m_temporary = (path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path()) /
                      ("." + path.filename().string() + ".XXXXXX");
        std::string pattern = m_temporary;
        m_fd = ::mkstemp(pattern.data());  // 0600
        if (m_fd < 0) {
            Error("Cannot write \"" + m_target + "\": " + std::strerror(errno));
            return false;
        }
        // mkstemp replaced the X's in place; this keeps the real name for the rename and for the
        // unlink.
        m_temporary = pattern;
    }
    m_trace = &commands->EnableTrace("pr-k7t-cli " K7T_VERSION);
    // For standard error, the temporary and target names are passed empty.
    m_trace->ArmForSignal(m_fd, m_fd == STDERR_FILENO ? std::string() : m_temporary,
                          m_fd == STDERR_FILENO ? std::string() : m_target);
    return true;
}

bool TraceOutput::Finish()
{
    if (!m_trace)
        return true;
    m_trace->Disarm();
    std::string text = m_trace->Text();
    m_trace = nullptr;
    // A question declined, say: the file still tells what happened.
    if (text.empty())
        text = "# no exchange with the transceiver took place\n";
    bool ok = true;
    // Retries after EINTR and stops at the first write that returns zero or fails. A short write
    // continues from where it stopped.
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(m_fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    if (m_fd == STDERR_FILENO)
        return ok;
    ok = ok && ::fsync(m_fd) == 0;
    // Taken before close, which may change errno; EIO stands in when a failed step left errno at
    // zero.
    const int errnum = ok ? 0 : (errno ? errno : EIO);
    // The descriptor is closed even after a failed write or sync, and a failed close fails the
    // whole trace.
    ok = ::close(m_fd) == 0 && ok;
    m_fd = -1;
    ok = ok && ::rename(m_temporary.c_str(), m_target.c_str()) == 0;
    if (!ok) {
        Error("Cannot write \"" + m_target + "\": " + std::strerror(errnum ? errnum : errno));
        ::unlink(m_temporary.c_str());
    }
    return ok;
}

int WithTrace(int exitStatus, TraceOutput& trace)
{
    const bool written = trace.Finish();
    // A command that succeeded but whose trace failed ends with CannotWrite. A command that failed
    // keeps its own status.
    return written || exitStatus != status::Ok ? exitStatus : status::CannotWrite;
}

}  // namespace k7t::cli
