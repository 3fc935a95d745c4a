/*
 * Defines the display's character rules as byte maps built at compile time and applies them to
 * fixed-width text buffers. Each rule is a 256-entry table, so a conversion is a single lookup.
 * ConvertUntilZero stops at a terminator, while ConvertPadded writes all count positions and fills
 * them with spaces.
 */
#include "model/K7TCharRules.h"

namespace k7t {

// The characters the display can show at each kind of position.
//                                      kept                                                                     from            to
constexpr CharRule kMemoryNameRule(" *+-./0123456789=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", "", "");
// Keeps every listed letter and has no entry for 'v'; the from/to pair maps 'v' to 'V'.
constexpr CharRule kWeatherCommentRule(" *+-./0123456789=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuwxyz", "v",
                                       "V");
constexpr CharRule kFreeNameRule(" -0123456789=ACEFGHIJLNOPSUabcdhinortuy", "BDRTYefgjlps", "bdrtyEFGJLPS");
constexpr CharRule kFreeNameLastRule(" Ab", "aB", "Ab");

bool ConvertUntilZero(const CharRule& rule, char* text, std::size_t count)
{
    bool changed = false;
    // The count bound is tested first, so text[count] is never read when the field has no zero
    // byte.
    for (std::size_t i = 0; i < count && text[i] != '\0'; ++i) {
        const char converted = rule.Convert(text[i]);
        changed = changed || converted != text[i];
        text[i] = converted;
    }
    return changed;
}

bool ConvertPadded(const CharRule* const* rules, std::string_view text, char* out, std::size_t count)
{
    bool changed = false;
    bool ended = false;
    for (std::size_t i = 0; i < count; ++i) {
        // Once ended it stays ended, so bytes after an early zero are never taken.
        ended = ended || i >= text.size() || text[i] == '\0';
        const char taken = ended ? ' ' : text[i];
        out[i] = rules[i]->Convert(taken);
        changed = changed || out[i] != taken;
    }
    return changed;
}

}  // namespace k7t
