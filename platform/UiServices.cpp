/*
 * Tidies texts and answers for the core when nobody is at the screen: NullUi shows nothing,
 * answers each box with the declined answer for its buttons, and sleeps on the steady clock.
 */
#include "platform/UiServices.h"

#include "platform/Clock.h"

namespace k7t {

std::string TidyMessage(std::string_view text)
{
    std::string tidy;
    for (char c : text)
        if (c != '\r')
            tidy += c;
    const auto first = tidy.find_first_not_of(" \t\n");
    if (first == std::string::npos)
        return {};
    const auto last = tidy.find_last_not_of(" \t\n");
    // Once a first non-blank is found, a last one exists, so the length is at least one: " Err:
    // X.\r\n" becomes "Err: X.". Inner line breaks stay.
    return tidy.substr(first, last - first + 1);
}

int DeclinedAnswer(unsigned style)
{
    // Icon bits are masked off first, so YesNo with IconQuestion (0x24) still gives No (7), and
    // any other button set gives Ok (1).
    switch (style & mb::ButtonMask) {
    case mb::OkCancel:
    case mb::YesNoCancel:
        return answer::Cancel;
    case mb::YesNo:
        return answer::No;
    default:
        return answer::Ok;
    }
}

int NullUi::MessageBox(std::string_view, unsigned style, std::string_view)
{
    return DeclinedAnswer(style);
}

void NullUi::Sleep(int milliseconds)
{
    SteadyClock::Instance().Sleep(milliseconds);
}

NullUi& NullUi::Instance()
{
    static NullUi ui;
    return ui;
}

}  // namespace k7t
