#include "cli/TerminalUi.h"

#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <string>

#include "clone/ProtocolTrace.h"
#include "platform/TempFile.h"
#include "platform/TextEscape.h"

namespace k7t::cli {

namespace {
volatile sig_atomic_t g_interrupted = 0;
volatile sig_atomic_t g_cancelling = 0;

void OnInterrupt(int signal)
{
    if (g_cancelling) {
        // The trace of what happened up to here is what a support request needs most.
        ProtocolTrace::WriteOnSignal();
        DieBySignal(signal);
    }
    g_cancelling = 1;
    g_interrupted = 1;
}
}  // namespace

void TerminalUi::CancelOnInterrupt()
{
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a question waiting on the terminal ends as declined.
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

bool TerminalUi::InterruptPending()
{
    if (!g_interrupted)
        return false;
    g_interrupted = 0;
    return true;
}

bool TerminalUi::ProgressTakeCancel()
{
    return InterruptPending();
}

TerminalUi::TerminalUi(Options options) : m_options(options)
{
    if (!m_options.assumeYes && isatty(STDIN_FILENO)) {
        m_in = m_out = std::fopen("/dev/tty", "r+");
        m_ownsTty = m_in != nullptr;
    }
}

TerminalUi::TerminalUi(Options options, std::FILE* in, std::FILE* out) : m_options(options), m_in(in), m_out(out) {}

TerminalUi::~TerminalUi()
{
    ProgressEnd();
    if (m_ownsTty)
        std::fclose(m_in);
}

std::string TerminalUi::Tidy(std::string_view text)
{
    return TidyMessage(text);
}

void TerminalUi::DetailNextQuestion(unsigned buttons, std::string detail)
{
    m_detailButtons = buttons;
    m_detail = std::move(detail);
}

int TerminalUi::MessageBox(std::string_view text, unsigned style, std::string_view)
{
    ProgressEnd();
    std::string shown = Tidy(text);
    if (!m_detail.empty() && (style & mb::ButtonMask) == m_detailButtons) {
        shown += "\n" + m_detail;
        m_detail.clear();
    }
    if (!shown.empty())
        std::fprintf(stderr, "%s\n", shown.c_str());
    return Ask(style, shown);
}

namespace {
// Whether two streams end in the same file or terminal. "/dev/tty" is a device of its
// own, so terminals are told apart by the session they belong to.
bool SameFile(std::FILE* a, std::FILE* b)
{
    if (isatty(fileno(a)) && isatty(fileno(b))) {
        const pid_t sessionA = tcgetsid(fileno(a));
        return sessionA != -1 && sessionA == tcgetsid(fileno(b));
    }
    struct stat sa {};
    struct stat sb {};
    return fstat(fileno(a), &sa) == 0 && fstat(fileno(b), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino && sa.st_rdev == sb.st_rdev;
}
}  // namespace

int TerminalUi::Ask(unsigned style, const std::string& question)
{
    const unsigned buttons = style & mb::ButtonMask;
    if (buttons == mb::Ok)
        return answer::Ok;
    const bool yesNo = buttons == mb::YesNo || buttons == mb::YesNoCancel;
    if (m_options.assumeYes)
        return yesNo ? answer::Yes : answer::Ok;
    if (!m_in || !m_out) {
        // Otherwise a script only sees the question and a silent exit status.
        std::fprintf(stderr, "pr-k7t-cli: no terminal to answer on: taken as %s (--yes answers %s)\n",
                     yesNo ? "No" : "Cancel", yesNo ? "Yes" : "OK");
        return DeclinedAnswer(style);
    }
    // The question went to standard error; when that is not this terminal, the user
    // would see the buttons without it.
    if (!question.empty() && !SameFile(m_out, stderr))
        std::fprintf(m_out, "%s\n", question.c_str());
    const char* prompt = buttons == mb::YesNo         ? "[y]es / [n]o? "
                         : buttons == mb::YesNoCancel ? "[y]es / [n]o / [c]ancel? "
                                                      : "[o]k / [c]ancel? ";
    for (;;) {
        std::fputs(prompt, m_out);
        std::fflush(m_out);  // also what stdio needs between writing and reading one stream
        char line[64];
        if (!std::fgets(line, sizeof line, m_in))
            return DeclinedAnswer(style);
        const int c = std::tolower(static_cast<unsigned char>(line[0]));
        if (yesNo && c == 'y')
            return answer::Yes;
        if (yesNo && c == 'n')
            return answer::No;
        // "y" and "n" are what people type at any question: OK and Cancel here.
        if (!yesNo && (c == 'o' || c == 'y'))
            return answer::Ok;
        if (!yesNo && c == 'n')
            return answer::Cancel;
        if (c == 'c' && buttons != mb::YesNo)
            return answer::Cancel;
    }
}

void TerminalUi::SetStatusText(std::string_view text)
{
    const std::string shown = Tidy(text);
    if (shown.empty())
        return;
    ProgressEnd();
    std::fprintf(stderr, "%s\n", shown.c_str());
}

void TerminalUi::ProgressBegin(std::string_view)
{
    m_barWanted = !m_options.quiet && isatty(STDERR_FILENO);
    m_lastStep = -1;
    DrawBar(0);
}

void TerminalUi::ProgressSetPos(int percent)
{
    DrawBar(percent);
}

void TerminalUi::DrawBar(int percent)
{
    if (!m_barWanted)
        return;
    // Steps of 10 %: the bar moves as the progress window's does, without flicker.
    const int step = percent < 0 ? 0 : percent > 100 ? 10 : percent / 10;
    if (step == m_lastStep)
        return;
    m_lastStep = step;
    std::string bar = "\r[";
    for (int i = 0; i < 10; ++i)
        bar += i < step ? '#' : ' ';
    bar += "] " + std::to_string(step * 10) + " %";
    std::fputs(bar.c_str(), stderr);
    std::fflush(stderr);
    m_barShown = true;
}

void TerminalUi::ProgressEnd()
{
    if (m_barShown)
        std::fputs("\n", stderr);
    m_barShown = false;
    m_barWanted = false;
}

void TerminalUi::ShowInformation(std::string_view model, std::string_view comment)
{
    // The window's text ends the comment with a line break before the warning lines; a
    // terminal line has its own.
    while (!comment.empty() && (comment.back() == '\n' || comment.back() == '\r'))
        comment.remove_suffix(1);
    // The core has put the radio's comment on one line; its other bytes are escaped here.
    std::printf("Model: %s\nComment: %s\n", EscapedBytes(model).c_str(), AsciiText(comment).c_str());
    std::fflush(stdout);
}

}  // namespace k7t::cli
