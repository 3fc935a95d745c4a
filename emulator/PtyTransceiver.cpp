#include "emulator/PtyTransceiver.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace k7t::emu {

namespace {

void SetFlags(int fd)
{
    (void)::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    (void)::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

std::int64_t NowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// A paced line sends in small bursts instead of byte by byte, so that the runner wakes a
// few hundred times a second, not a thousand.
constexpr std::size_t kPacedBurst = 4;

}  // namespace

PtyTransceiver::PtyTransceiver(Options options) : m_options(std::move(options)), m_model(m_options.transceiver) {}

PtyTransceiver::~PtyTransceiver()
{
    Stop();
}

Transceiver::Memory PtyTransceiver::GetMemory() const
{
    std::lock_guard lock(m_mutex);
    return m_model.GetMemory();
}

std::vector<std::uint8_t> PtyTransceiver::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_model.Requests();
}

void PtyTransceiver::SetMemory(const Transceiver::Memory& memory)
{
    std::lock_guard lock(m_mutex);
    m_model.GetMemory() = memory;
}

bool PtyTransceiver::Start(std::string* error)
{
    auto fail = [&](const std::string& what) {
        if (error)
            *error = what + ": " + std::strerror(errno);
        Stop();
        return false;
    };
    if (m_thread.joinable())
        return true;
    if (m_options.memory)
        SetMemory(*m_options.memory);
    if (!m_options.memoryFile.empty()) {
        // A memory file is about 10 kB; read no more than a hundred times that, so that
        // a wrong path (a device, a huge file) ends in a message.
        constexpr std::streamsize kMaxBytes = 1024 * 1024;
        errno = 0;
        std::ifstream in(m_options.memoryFile, std::ios::binary);
        std::string text(static_cast<std::size_t>(kMaxBytes) + 1, '\0');
        in.read(text.data(), kMaxBytes + 1);
        const int readErrno = errno;
        text.resize(static_cast<std::size_t>(in.gcount()));
        Transceiver::Memory memory = m_model.GetMemory();
        std::string reason;
        if (in.bad() || (!in && !in.eof()))
            reason = std::string("cannot read: ") + std::strerror(readErrno ? readErrno : EIO);
        else if (static_cast<std::streamsize>(text.size()) > kMaxBytes)
            reason = "larger than 1024 kB; no memory file is";
        if (!reason.empty() || !ParseMemoryText(text, memory, reason)) {
            if (error)
                *error = m_options.memoryFile + ": " + (reason.empty() ? "cannot read" : reason);
            return false;
        }
        SetMemory(memory);
    }
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        return fail("openpty");
    m_devicePath = name;
    // Without a raw line discipline the slave would echo and translate on its own.
    termios tio{};
    if (::tcgetattr(m_slave, &tio) != 0)
        return fail("tcgetattr");
    ::cfmakeraw(&tio);
    if (::tcsetattr(m_slave, TCSANOW, &tio) != 0)
        return fail("tcsetattr");
    SetFlags(m_master);
    SetFlags(m_slave);
    if (::pipe(m_wake) != 0)
        return fail("pipe");
    SetFlags(m_wake[0]);
    SetFlags(m_wake[1]);
    m_hungUp = false;
    m_written = 0;
    m_thread = std::thread([this] { Run(); });
    return true;
}

void PtyTransceiver::Stop()
{
    if (m_thread.joinable()) {
        const char stop = 'q';
        (void)!::write(m_wake[1], &stop, 1);
        m_thread.join();
    }
    CloseMaster();
    for (int* fd : {&m_slave, &m_wake[0], &m_wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

bool PtyTransceiver::HostHoldsLock() const
{
    // The host's port takes an exclusive lock on the device; our own descriptor of the
    // slave gets the lock only when nobody else holds it, that is when the host is gone.
    if (::flock(m_slave, LOCK_EX | LOCK_NB) == 0) {
        ::flock(m_slave, LOCK_UN);
        return false;
    }
    return true;
}

void PtyTransceiver::CloseMaster()
{
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

void PtyTransceiver::Run()
{
    std::deque<std::uint8_t> queue;
    std::uint64_t written = 0;
    const std::int64_t bytesPerSecond = m_options.baud > 0 ? m_options.baud / 10 : 0;
    std::int64_t paceStartUs = 0;
    std::uint64_t pacedSent = 0;
    std::vector<std::uint8_t> chunk;
    // A read's answer is long (12 s at 9600 baud). A host that gives up on it closes the
    // port or sends a new request; the radio then stops sending, so the next exchange
    // does not drown in the rest of the old answer.
    bool answering = false;
    bool hostLocked = false;  // the host held the port's lock when the answer began
    std::int64_t lastHangUpCheckUs = 0;

    for (;;) {
        if (answering && queue.empty())
            answering = false;
        if (answering && hostLocked && NowUs() - lastHangUpCheckUs > 20000) {
            lastHangUpCheckUs = NowUs();
            if (!HostHoldsLock()) {
                queue.clear();
                answering = false;
            }
        }
        // How many queued bytes the line may carry now.
        std::size_t allowed = queue.size();
        int timeoutMs = -1;
        if (!queue.empty() && bytesPerSecond > 0) {
            const std::int64_t elapsed = NowUs() - paceStartUs;
            const auto due = static_cast<std::uint64_t>(elapsed * bytesPerSecond / 1000000);
            allowed = static_cast<std::size_t>(std::min<std::uint64_t>(queue.size(), due - std::min(due, pacedSent)));
            const std::size_t want = std::min(queue.size(), kPacedBurst);
            if (allowed < want) {
                const std::int64_t readyUs = static_cast<std::int64_t>((pacedSent + want) * 1000000 / bytesPerSecond);
                timeoutMs = static_cast<int>(std::max<std::int64_t>(1, (readyUs - elapsed + 999) / 1000));
                allowed = 0;
            }
        }

        if (answering && hostLocked)
            timeoutMs = timeoutMs < 0 ? 20 : std::min(timeoutMs, 20);
        pollfd fds[2] = {{m_wake[0], POLLIN, 0}, {m_master, POLLIN, 0}};
        if (allowed > 0)
            fds[1].events |= POLLOUT;
        const int r = ::poll(fds, 2, timeoutMs);
        if (r < 0 && errno != EINTR)
            return;
        if (fds[0].revents != 0)
            return;

        if (fds[1].revents & POLLIN) {
            std::uint8_t buffer[4096];
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n > 0) {
                std::lock_guard lock(m_mutex);
                if (answering) {
                    // The host speaks in the middle of an answer: it has started over.
                    queue.clear();
                    answering = false;
                }
                for (ssize_t i = 0; i < n; ++i)
                    m_model.Receive(buffer[i]);
                const std::vector<std::uint8_t> out = m_model.TakeOutput();
                // More than the echo and a short answer: the memory is on its way.
                if (out.size() > static_cast<std::size_t>(n) + 64) {
                    answering = true;
                    hostLocked = HostHoldsLock();
                }
                if (queue.empty() && !out.empty()) {
                    paceStartUs = NowUs();
                    pacedSent = 0;
                }
                queue.insert(queue.end(), out.begin(), out.end());
            }
        }

        if (allowed > 0 && (fds[1].revents & POLLOUT)) {
            chunk.assign(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(allowed));
            // Never past the point where the cable is pulled.
            std::optional<std::uint64_t> hangUpAt;
            {
                std::lock_guard lock(m_mutex);
                hangUpAt = m_model.HangUpAt();
            }
            if (hangUpAt && written + chunk.size() > *hangUpAt)
                chunk.resize(static_cast<std::size_t>(*hangUpAt - std::min(*hangUpAt, written)));
            const ssize_t n = chunk.empty() ? 0 : ::write(m_master, chunk.data(), chunk.size());
            if (n > 0) {
                queue.erase(queue.begin(), queue.begin() + n);
                written += static_cast<std::uint64_t>(n);
                pacedSent += static_cast<std::uint64_t>(n);
                m_written = written;
            }
        }

        std::optional<std::uint64_t> hangUpAt;
        {
            std::lock_guard lock(m_mutex);
            hangUpAt = m_model.HangUpAt();
        }
        if (hangUpAt && written >= *hangUpAt) {
            // A hang-up discards what the client has not read yet; on a real cable those
            // bytes arrived before the plug came out, so let the client take them first.
            // Written bytes reach the slave's queue a moment later, so the queue must be
            // seen empty twice in a row.
            int empty = 0;
            for (int i = 0; i < 400 && empty < 2; ++i) {
                pollfd wake{m_wake[0], POLLIN, 0};
                if (::poll(&wake, 1, 5) > 0)
                    break;
                int waiting = 0;
                if (::ioctl(m_slave, FIONREAD, &waiting) != 0)
                    break;
                empty = waiting > 0 ? 0 : empty + 1;
            }
            // Pull the cable: the client's side sees POLLHUP from now on. The flag goes
            // first so that anyone who saw the hang-up also sees it recorded.
            m_hungUp = true;
            CloseMaster();
            return;
        }
    }
}

}  // namespace k7t::emu
