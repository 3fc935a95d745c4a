#include "clone/CSerialPort.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/UiServices.h"

namespace {

constexpr std::array<std::pair<std::uint32_t, speed_t>, 12> kBaudRates = {{
    {1200, B1200},
    {2400, B2400},
    {4800, B4800},
    {9600, B9600},
    {19200, B19200},
    {38400, B38400},
    {57600, B57600},
    {115200, B115200},
    {230400, B230400},
    {460800, B460800},
    {500000, B500000},
    {921600, B921600},
}};

bool SpeedFor(std::uint32_t baud, speed_t* speed)
{
    for (const auto& [rate, code] : kBaudRates)
        if (rate == baud) {
            *speed = code;
            return true;
        }
    return false;
}

// A write of the whole buffer may not wait longer than this for the driver to take it.
constexpr int kWriteTimeoutMs = 3000;

}  // namespace

CSerialPort::CSerialPort(k7t::UiServices* ui) : m_ui(ui) {}

CSerialPort::~CSerialPort()
{
    // Not virtual dispatch here: the base's own Close.
    CSerialPort::Close();
}

int CSerialPort::Open(const std::string& name, std::uint32_t baudRate)
{
    if (IsOpen())
        return 1;
    m_portName = name.substr(0, 255);
    m_baudRate = baudRate;
    m_hPort = OpenPort(m_portName, m_baudRate, kQueueSize);
    if (m_hPort == kInvalidHandle) {
        Close();
        return 0;
    }
    return 1;
}

int CSerialPort::OpenPort(const std::string& name, std::uint32_t baudRate, std::size_t /*queueSize*/)
{
    const int fd = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        ReportError(kNotOpen, errno);
        return kInvalidHandle;
    }
    // Not shared: TIOCEXCL keeps others from opening the device after us, the lock keeps us
    // from a device that someone already uses (root passes TIOCEXCL, not the lock).
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        ReportError(kNotOpen, error);
        return kInvalidHandle;
    }
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
        ::close(fd);
        return kInvalidHandle;
    }
    (void)::ioctl(fd, TIOCEXCL);
    // The driver queues are the kernel's; only the purge remains to do.
    (void)::tcflush(fd, TCIOFLUSH);

    speed_t speed = B9600;
    if (!SpeedFor(baudRate, &speed)) {
        ::close(fd);
        ReportError(kInvalidSetting, EINVAL);
        return kInvalidHandle;
    }
    // Raw binary 8N1, no flow control of either kind, no echo or translation.
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    // Reads return what is there at once: the caller asks only for bytes already waiting.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0 || ::tcsetattr(fd, TCSANOW, &tio) != 0) {
        const int error = errno;
        ::close(fd);
        ReportError(kInvalidSetting, error);
        return kInvalidHandle;
    }
    // The cable draws its power from RTS and must see DTR low. Devices without modem lines
    // (pseudo-terminals, some adapters) refuse these with ENOTTY or EINVAL: nothing to set there.
    int dtr = TIOCM_DTR;
    int rts = TIOCM_RTS;
    (void)::ioctl(fd, TIOCMBIC, &dtr);
    (void)::ioctl(fd, TIOCMBIS, &rts);
    return fd;
}

void CSerialPort::Close()
{
    if (m_hPort == kInvalidHandle)
        return;
    (void)::tcflush(m_hPort, TCIOFLUSH);
    // Exclusivity belongs to this open, not to the device: give it up, or the next Open
    // fails while any other descriptor keeps the terminal alive.
    (void)::ioctl(m_hPort, TIOCNXCL);
    CloseHandle(m_hPort);
    m_hPort = kInvalidHandle;
}

void CSerialPort::CloseHandle(int handle)
{
    if (handle >= 0)
        ::close(handle);
}

int CSerialPort::Write(const std::uint8_t* buffer, std::size_t length)
{
    if (m_hPort == kInvalidHandle)
        return 0;
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(m_hPort, buffer + done, length - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            ReportError(kWriteError, errno);
            return 0;
        }
        // The driver's queue is full: wait for room, as a blocking write would.
        pollfd p{m_hPort, POLLOUT, 0};
        const int r = ::poll(&p, 1, kWriteTimeoutMs);
        if (r == 0 || (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)) {
            ReportError(kWriteError, r == 0 ? ETIMEDOUT : EIO);
            return 0;
        }
        if (r < 0 && errno != EINTR) {
            ReportError(kWriteError, errno);
            return 0;
        }
    }
    return 1;
}

int CSerialPort::Read(std::uint8_t* buffer, std::size_t maximum, std::size_t* bytesRead)
{
    if (bytesRead)
        *bytesRead = 0;
    if (m_hPort == kInvalidHandle)
        return 0;
    int waiting = 0;
    if (::ioctl(m_hPort, FIONREAD, &waiting) != 0) {
        ReportError(kReadError, errno);
        return 0;
    }
    if (waiting <= 0) {
        ReportIfHungUp();
        return 0;
    }
    const std::size_t n = std::min({static_cast<std::size_t>(waiting), kMaxReadChunk, maximum});
    if (n == 0)
        return 0;
    ssize_t got = 0;
    do {
        got = ::read(m_hPort, buffer, n);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        ReportError(kReadError, errno);  // EIO, ENXIO: the device went away
        return 0;
    }
    if (got == 0) {
        ReportIfHungUp();
        return 0;
    }
    if (bytesRead)
        *bytesRead = static_cast<std::size_t>(got);
    return 1;
}

void CSerialPort::ReportIfHungUp()
{
    // An idle port and a pulled cable both read as 0 bytes; only the poll flags tell them
    // apart.
    pollfd p{m_hPort, POLLIN, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
        ReportError(kReadError, EIO);
}

void CSerialPort::Flush()
{
    if (m_hPort != kInvalidHandle)
        (void)::tcdrain(m_hPort);
}

void CSerialPort::ReportError(const char* text, int /*systemError*/)
{
    if (m_ui)
        m_ui->MessageBox(text, k7t::mb::Ok | k7t::mb::IconExclamation, kErrorCaption);
}

bool CSerialPort::WaitForInput(int milliseconds) const
{
    if (m_hPort == kInvalidHandle)
        return false;
    pollfd p{m_hPort, POLLIN, 0};
    int r = 0;
    do {
        r = ::poll(&p, 1, milliseconds);
    } while (r < 0 && errno == EINTR);
    return r > 0;
}
