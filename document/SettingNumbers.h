#pragma once

#include <string>
#include <string_view>

namespace k7t {

// Numbers of the settings as the sheet reads and shows them; the printed plan shows them
// the same way.

// Numbers as the C library reads them (strtol, strtod): leading blanks are skipped,
// reading stops at the first character that cannot continue the number, and a text
// without a number reads 0. Results beyond the int range saturate.
int ReadInteger(std::string_view text);
double ReadFraction(std::string_view text);
// The text as a fraction times `scale`, + 0.5, truncated: "2.4" with 10 gives 24.
int ReadScaled(std::string_view text, int scale);
// The text as a fraction, truncated toward zero: "300.9" gives 300.
int ReadTruncated(std::string_view text);

// The page formats. The C library's "%f" follows the locale's decimal point, which the
// radio's values must not (the GUI runs under the user's locale), so these do not use it.
std::string FormatUnsigned(int value);    // "%u"
std::string FormatTenths(int value);      // "%2.1f" of value x 0.1
std::string FormatHundredths(int value);  // "%1.2f" of value x 0.01
std::string FormatWidth3(int value);      // "%3d"

}  // namespace k7t
