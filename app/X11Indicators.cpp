/*
 * Reads the keyboard's lock indicators from the X server through XKB, looking each one up by name;
 * without an X11 display it returns nothing.
 */
#include "app/X11Indicators.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace k7t {

namespace {

bool Indicator(Display* display, const char* name)
{
    // With only-if-exists set, an atom the server never made comes back as None and the indicator
    // counts as off.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None)
        return false;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return false;
    return on == True;
}

}  // namespace

std::optional<LockStates> ReadLockStates()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    return LockStates{Indicator(display, "Caps Lock"), Indicator(display, "Num Lock"),
                      Indicator(display, "Scroll Lock")};
}

}  // namespace k7t
