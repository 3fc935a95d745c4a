#include <gtest/gtest.h>

#include <string>

#include "platform/TextEscape.h"

namespace {

struct EscapeCase {
    std::string in;
    std::string oneLine;  // for a window
    std::string escaped;  // for a terminal field
};

// What a radio or a file may hold, and how each form shows it.
TEST(TextEscapeTest, EveryByteOutsidePrintableTextIsShownByItsValue)
{
    const EscapeCase cases[] = {
        {"HARBOUR 1", "HARBOUR 1", "HARBOUR 1"},
        {"X\nModel: FRANCE", "X\\x0aModel: FRANCE", "X\\x0aModel: FRANCE"},
        {"\x1b[2J\a\r\t\x7f", "\\x1b[2J\\x07\\x0d\\x09\\x7f", "\\x1b[2J\\x07\\x0d\\x09\\x7f"},
        {"back\\slash", "back\\\\slash", "back\\\\slash"},
        // UTF-8 stays for a window; a C1 control in it does not.
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9", "\\xc3\\xa9t\\xc3\\xa9"},
        {"a\xc2\x9b"
         "b",
         "a\\xc2\\x9bb", "a\\xc2\\x9bb"},
        // Bytes that are no UTF-8: a lone C1 byte, a cut sequence, an overlong slash.
        {"\x9b\xe2\x82", "\\x9b\\xe2\\x82", "\\x9b\\xe2\\x82"},
        {"\xc0\xaf", "\\xc0\\xaf", "\\xc0\\xaf"},
        // The line separator and a right-to-left override.
        {"a\xe2\x80\xa8"
         "b\xe2\x80\xae",
         "a\\xe2\\x80\\xa8b\\xe2\\x80\\xae", "a\\xe2\\x80\\xa8b\\xe2\\x80\\xae"},
        {std::string("N\0L", 3), "N\\x00L", "N\\x00L"},
    };
    for (const EscapeCase& c : cases) {
        EXPECT_EQ(k7t::OneLineText(c.in), c.oneLine) << c.in;
        EXPECT_EQ(k7t::EscapedBytes(c.in), c.escaped) << c.in;
        // A field of the tool's output is one line of printable ASCII.
        for (const char byte : k7t::EscapedBytes(c.in))
            EXPECT_TRUE(byte >= 0x20 && byte < 0x7F) << c.in;
    }
    // Lines of our own keep their breaks; what is left outside ASCII is escaped.
    EXPECT_EQ(k7t::AsciiText("\xc3\xa9\\x1b\n  ! WET"), "\\xc3\\xa9\\x1b\n  ! WET");
}

}  // namespace
