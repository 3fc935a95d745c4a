#include "platform/UiServices.h"

#include "platform/Clock.h"

namespace k7t {

int DeclinedAnswer(unsigned style)
{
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
