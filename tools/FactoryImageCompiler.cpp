// Build-time tool: turns the readable factory data (common.txt plus one file per
// destination) into a C++ source holding the four 4096-byte factory images.
//
//   k7t_factorygen -o OUT.cpp COMMON.txt DEST0.txt DEST1.txt DEST2.txt DEST3.txt
//
// Every mistake in the data (unknown command or label, a byte given twice, a text the
// radio's character rules would change, a frequency the image cannot hold, a missing
// priority channel ...) stops the build with the file and line.

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Image layout used below: three groups of 256 flag bytes at 0x000-0x2FF, 22 free channels of 8
// bytes at 0x300-0x3AF, ten weather texts of 10 bytes at 0x49C-0x4FF and 256 ten-byte comments at
// 0x500-0xEFF. main requires 0xF00-0xFFF to be equal in every destination.
constexpr int kImageSize = 0x1000;
constexpr int kRows = 256;
constexpr int kFreeRow = 234;  // rows 234..255 are the free channels 0..21
constexpr int kFreeChannels = 22;
constexpr int kFreeBase = 0x300;
constexpr int kWeatherBase = 0x49C;
constexpr int kCommentBase = 0x500;
constexpr int kCommentLength = 10;
constexpr int kVariantAddress = 0x3F9;
constexpr int kPriorityAddress = 0x3D0;
constexpr int kPriorityCopyAddress = 0x3B0;
constexpr int kCallAddress = 0x3C0;
constexpr std::uint32_t kStepHz = 6250;
constexpr std::uint32_t kRxOffsetSteps = 3472;  // receive words count from 21.7 MHz
constexpr std::uint32_t kMinHz = 100000000;
constexpr std::uint32_t kMaxHz = 199990000;

// Flag bits of a row's byte in one group: kInh alone marks a row not in use in that group, kTxng
// is set for rows listed by rxonly and kSmp for simplex rows.
constexpr std::uint8_t kInh = 0x80;
constexpr std::uint8_t kTxng = 0x04;
constexpr std::uint8_t kSmp = 0x02;

// Image group order: the image puts USA first.
const std::array<std::string_view, 3> kGroups = {"USA", "INT", "CAN"};

// Carries the complete message; main prints it and exits with 1, so every data error stops the
// build.
struct Failure {
    std::string message;
};

// One command with its continuation lines joined. quoted runs in step with words, and quoted[i]
// tells whether words[i] was written in quotes; "comment" requires its text to be quoted.
struct Line {
    std::string file;
    int number = 0;
    std::vector<std::string> words;  // quoted words keep their blanks, lose the quotes
    std::vector<bool> quoted;

    // The prefix names the file and the command's first line, even when the offending word came
    // from a continuation line.
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw Failure{file + ":" + std::to_string(number) + ": " + what};
    }
};

// Splits a file into commands: '#' comments, "quoted" words, blank-led continuations.
std::vector<Line> ReadCommands(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw Failure{path + ": cannot open"};
    std::vector<Line> lines;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        Line line{path, number, {}, {}};
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            // '#' ends the line only outside quotes; the quoted branch below keeps '#' and blanks
            // inside the text.
            if (c == '#')
                break;
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
                continue;
            }
            if (c == '"') {
                const std::size_t end = text.find('"', i + 1);
                if (end == std::string::npos)
                    line.Fail("unterminated text");
                line.words.push_back(text.substr(i + 1, end - i - 1));
                line.quoted.push_back(true);
                i = end + 1;
                continue;
            }
            std::size_t end = i;
            // An unquoted word also ends at '#' or '"', so x"a b" gives the two words x and a b.
            while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '#' && text[end] != '"' &&
                   text[end] != '\r')
                ++end;
            line.words.push_back(text.substr(i, end - i));
            line.quoted.push_back(false);
            i = end;
        }
        // Lines holding only blanks or a comment are dropped before the continuation test, so a
        // blank line between a command and its indented continuation does not break it.
        if (line.words.empty())
            continue;
        // The test looks at the raw line: a leading blank or tab appends this line's words to the
        // previous command instead of starting a new one.
        const bool continuation = !text.empty() && (text[0] == ' ' || text[0] == '\t');
        if (continuation) {
            if (lines.empty())
                line.Fail("continuation without a command");
            Line& previous = lines.back();
            previous.words.insert(previous.words.end(), line.words.begin(), line.words.end());
            previous.quoted.insert(previous.quoted.end(), line.quoted.begin(), line.quoted.end());
        } else {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

long Number(const Line& line, const std::string& word)
{
    try {
        std::size_t used = 0;
        // Base 0 accepts decimal, 0x hexadecimal and a leading 0 as octal, so "010" reads as 8.
        // stol throws on no digits or overflow, and that falls through to Fail like trailing
        // characters such as "12k".
        const long value = std::stol(word, &used, 0);
        if (used == word.size())
            return value;
    } catch (const std::exception&) {
    }
    line.Fail("not a number: " + word);
}

// "16" -> row 32, "16A" -> row 33, "F3" -> row 237.
std::optional<int> ParseLabel(std::string_view word)
{
    // Free labels are 'F' and digits; k is checked after each digit, so "F22" or "F100" is
    // rejected before the number grows.
    if (word.size() >= 2 && word[0] == 'F') {
        int k = 0;
        for (char c : word.substr(1)) {
            if (c < '0' || c > '9')
                return std::nullopt;
            k = k * 10 + (c - '0');
            if (k >= kFreeChannels)
                return std::nullopt;
        }
        return kFreeRow + k;
    }
    if (word.size() < 2)
        return std::nullopt;
    const bool a = word.back() == 'A';
    const std::string_view digits = a ? word.substr(0, word.size() - 1) : word;
    // Two or three digits, so "9" is refused but "09" gives row 18. Rows stop below kFreeRow, so
    // the highest label is "116A", row 233, and "117" is refused.
    if (digits.size() < 2 || digits.size() > 3)
        return std::nullopt;
    int channel = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        channel = channel * 10 + (c - '0');
    }
    const int row = channel * 2 + (a ? 1 : 0);
    if (row >= kFreeRow)
        return std::nullopt;
    return row;
}

// A label or a range: "09-17" is the channels without their "A" rows, "F0-F3" the free
// channels 0 to 3.
std::vector<int> ParseRows(const Line& line, const std::string& word)
{
    // The search starts at 1, so a leading '-' is not read as a range and the word fails as a
    // label.
    const std::size_t dash = word.find('-', 1);
    if (dash == std::string::npos) {
        const auto row = ParseLabel(word);
        if (!row)
            line.Fail("not a channel label: " + word);
        return {*row};
    }
    const std::string first = word.substr(0, dash);
    const std::string last = word.substr(dash + 1);
    const auto from = ParseLabel(first);
    const auto to = ParseLabel(last);
    const bool free = first[0] == 'F' && last[0] == 'F';
    const bool plain = first[0] != 'F' && last[0] != 'F' && first.back() != 'A' && last.back() != 'A';
    // Ranges hold either free labels only or numbered labels without 'A'; ranges of numbered
    // labels step by 2 over the even rows, so "09-17" gives rows 18, 20 ... 34, nine rows.
    if (!from || !to || *from > *to || !(free || plain))
        line.Fail("not a channel range: " + word);
    std::vector<int> rows;
    for (int row = *from; row <= *to; row += free ? 1 : 2)
        rows.push_back(row);
    return rows;
}

int GroupIndex(const Line& line, const std::string& word)
{
    // The index follows kGroups, which is also the order of the groups in the image, so USA's
    // flags are bytes 0x000-0x0FF.
    for (std::size_t g = 0; g < kGroups.size(); ++g)
        if (kGroups[g] == word)
            return static_cast<int>(g);
    line.Fail("not a channel group: " + word);
}

// The program's character rules: a text the radio would show differently is a typo.
bool IsCommentChar(char c)
{
    return c == ' ' || c == '*' || c == '+' || c == '-' || c == '.' || c == '/' || c == '=' || (c >= '0' && c <= '9') ||
           (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsFreeNameChar(char c, int position)
{
    // The third character of a free name has its own set of only three characters.
    if (position == 2)
        return c == ' ' || c == 'A' || c == 'b';
    static const std::string_view kept = " -0123456789=ACEFGHIJLNOPSUabcdhinortuy";
    return kept.find(c) != std::string_view::npos;
}

struct FreeChannel {
    std::string name;
    std::uint32_t rx = 0;
    std::uint32_t tx = 0;
};

// Builds one destination image. Commands that name addresses (byte, word, text, fill, wx) write
// through Put at once, while channel facts are gathered in the members and written by Finish.
// Every byte may be written only once, so a data command that sets a byte Finish owns makes Finish
// fail. main uses one builder per destination, applying the shared file first and the destination
// file second.
class ImageBuilder {
public:
    void Apply(const std::vector<Line>& lines, bool destination)
    {
        for (const Line& line : lines)
            ApplyOne(line, destination);
    }

    std::array<std::uint8_t, kImageSize> Finish(const std::string& file)
    {
        // Every check runs before anything is written, so a missing fact is reported by name
        // rather than as a later write failure.
        if (m_variant < 0)
            throw Failure{file + ": no \"variant\""};
        for (int g = 0; g < 3; ++g) {
            if (m_priority[g] < 0 || m_call[g] < 0)
                throw Failure{file + ": " + std::string(kGroups[g]) + " lacks \"prioch\" or \"callch\""};
        }
        for (int k = 0; k < kFreeChannels; ++k)
            if (!m_free.count(k))
                throw Failure{file + ": free channel " + std::to_string(k) + " missing"};

        Put(kVariantAddress, m_variant);
        for (int g = 0; g < 3; ++g) {
            Put(kPriorityAddress + g, m_priority[g]);
            Put(kPriorityCopyAddress + g, m_priority[g]);
            Put(kCallAddress + g, m_call[g]);
            // The flag byte of group g and row r is at g * 256 + r.
            for (int row = 0; row < kRows; ++row)
                Put(g * kRows + row, FlagsOf(g, row));
        }
        for (const auto& [k, channel] : m_free) {
            const int base = kFreeBase + 8 * k;
            for (int i = 0; i < 3; ++i)
                Put(base + i, static_cast<std::uint8_t>(channel.name[static_cast<std::size_t>(i)]));
            // Example: 156000000 Hz is 24960 steps; minus 3472 gives 21488 = 0x53F0, stored high
            // byte first at base+3 and base+4. tx is 24960 = 0x6180 at base+5 and base+6. The 100
            // MHz floor is 16000 steps, so rx cannot fall below zero.
            const std::uint32_t rx = channel.rx / kStepHz - kRxOffsetSteps;
            const std::uint32_t tx = channel.tx / kStepHz;
            Put(base + 3, (rx >> 8) & 0xFF);
            Put(base + 4, rx & 0xFF);
            Put(base + 5, (tx >> 8) & 0xFF);
            Put(base + 6, tx & 0xFF);
            Put(base + 7, 0);
        }
        for (int row = 0; row < kRows; ++row) {
            const auto it = m_comments.find(row);
            std::string text = it != m_comments.end() ? it->second : std::string();
            text.resize(kCommentLength, ' ');  // blank comments are ten spaces
            for (int i = 0; i < kCommentLength; ++i)
                Put(kCommentBase + kCommentLength * row + i,
                    static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]));
        }
        return m_image;
    }

private:
    // Enforces the image bounds, the 0..255 byte range and the once-only rule. With a line, a
    // failure names its file and line; calls from Finish give only the message.
    void Put(int address, long value, const Line* line = nullptr)
    {
        const auto fail = [&](const std::string& what) {
            if (line)
                line->Fail(what);
            throw Failure{what};
        };
        if (address < 0 || address >= kImageSize)
            fail("address out of the image: " + std::to_string(address));
        if (value < 0 || value > 0xFF)
            fail("byte value out of range: " + std::to_string(value));
        if (m_given[static_cast<std::size_t>(address)]) {
            char text[64];
            std::snprintf(text, sizeof text, "byte 0x%03X given twice", static_cast<unsigned>(address));
            fail(text);
        }
        m_given[static_cast<std::size_t>(address)] = true;
        m_image[static_cast<std::size_t>(address)] = static_cast<std::uint8_t>(value);
    }

    std::uint8_t FlagsOf(int group, int row) const
    {
        // A row not in use in the group gets kInh and nothing else, whatever rxonly or duplex say
        // about it.
        if (!m_inUse[group].count(row))
            return kInh;
        std::uint8_t flags = 0;
        if (m_rxOnly.count(row))
            flags |= kTxng;
        bool simplex;
        // A free row is simplex when rx equals tx. m_free.at finds every free row here because
        // Finish has checked that all 22 are present. Example: row 32 ("16"), in use, neither
        // duplex nor rxonly, gets kSmp alone.
        if (row >= kFreeRow) {
            const FreeChannel& channel = m_free.at(row - kFreeRow);
            simplex = channel.rx == channel.tx;
        } else {
            // Odd rows, the "A" labels, are always simplex; even rows are simplex unless listed by
            // duplex.
            simplex = (row % 2) == 1 || !m_duplex.count(row);
        }
        if (simplex)
            flags |= kSmp;
        return flags;
    }

    static void Expect(const Line& line, std::size_t words)
    {
        // The count includes the command word itself, so the message reports one fewer as
        // arguments.
        if (line.words.size() != words)
            line.Fail("\"" + line.words[0] + "\" takes " + std::to_string(words - 1) + " arguments");
    }

    // Joins the rows of words from..to-1 in order; duplicates pass here, and "inuse" and "comment"
    // reject them themselves.
    std::vector<int> RowsOf(const Line& line, std::size_t from, std::size_t to)
    {
        std::vector<int> rows;
        for (std::size_t i = from; i < to; ++i)
            for (int row : ParseRows(line, line.words[i]))
                rows.push_back(row);
        if (rows.empty())
            line.Fail("no channels given");
        return rows;
    }

    void PutText(const Line& line, int address, const std::string& text, std::size_t length, char pad)
    {
        // The text is padded with pad to exactly length bytes.
        if (text.size() > length)
            line.Fail("text longer than " + std::to_string(length) + ": " + text);
        for (std::size_t i = 0; i < length; ++i)
            Put(address + static_cast<int>(i), static_cast<std::uint8_t>(i < text.size() ? text[i] : pad), &line);
    }

    void ApplyOne(const Line& line, bool destination)
    {
        const std::string& command = line.words[0];
        const auto& w = line.words;
        if (command == "byte") {
            Expect(line, 3);
            Put(static_cast<int>(Number(line, w[1])), Number(line, w[2]), &line);
        } else if (command == "word") {
            Expect(line, 3);
            const int address = static_cast<int>(Number(line, w[1]));
            const long value = Number(line, w[2]);
            if (value < 0 || value > 0xFFFF)
                line.Fail("word value out of range");
            // Big-endian: word 0x1234 at address a puts 0x12 at a and 0x34 at a+1.
            Put(address, value >> 8, &line);
            Put(address + 1, value & 0xFF, &line);
        } else if (command == "text") {
            Expect(line, 4);
            // The arguments are address, length and text, in that order.
            PutText(line, static_cast<int>(Number(line, w[1])), w[3], static_cast<std::size_t>(Number(line, w[2])),
                    ' ');
        } else if (command == "fill") {
            Expect(line, 4);
            const long first = Number(line, w[1]);
            const long last = Number(line, w[2]);
            if (first > last)
                line.Fail("empty fill");
            // Both ends are inclusive, and the value is parsed again for each byte.
            for (long a = first; a <= last; ++a)
                Put(static_cast<int>(a), Number(line, w[3]), &line);
        } else if (command == "wx") {
            Expect(line, 3);
            const long n = Number(line, w[1]);
            if (n < 0 || n > 9)
                line.Fail("weather channels are 0..9");
            for (char c : w[2])
                if (!IsCommentChar(c) || c == 'v')
                    line.Fail("character the radio cannot show: " + w[2]);
            // Weather text n fills 10 bytes from 0x49C + 10n, padded with NUL bytes rather than
            // blanks; n = 9 ends at 0x4FF.
            PutText(line, kWeatherBase + 10 * static_cast<int>(n), w[2], 10, '\0');
        } else if (command == "duplex") {
            for (int row : RowsOf(line, 1, w.size())) {
                if (row >= kFreeRow || row % 2)
                    line.Fail("only numbered channels without \"A\" can be duplex");
                m_duplex.insert(row);
            }
        } else if (command == "rxonly") {
            for (int row : RowsOf(line, 1, w.size()))
                m_rxOnly.insert(row);
        } else if (!destination) {
            line.Fail("unknown command in the shared file: " + command);
        } else if (command == "variant") {
            Expect(line, 3);
            if (m_variant >= 0)
                line.Fail("variant given twice");
            const long v = Number(line, w[1]);
            if (v < 0 || v > 3)
                line.Fail("destinations with factory data are 0..3");
            // main later reads this byte back from the image to pick the output slot, so it must
            // be 0..3 and given once.
            m_variant = static_cast<int>(v);
        } else if (command == "inuse") {
            if (w.size() < 3)
                line.Fail("\"inuse\" needs a group and channels");
            const int g = GroupIndex(line, w[1]);
            for (int row : RowsOf(line, 2, w.size()))
                if (!m_inUse[g].insert(row).second)
                    line.Fail("channel listed twice in " + w[1]);
        } else if (command == "prioch" || command == "callch") {
            Expect(line, 3);
            const int g = GroupIndex(line, w[1]);
            const auto row = ParseLabel(w[2]);
            if (!row)
                line.Fail("not a channel label: " + w[2]);
            // The same checks serve both commands; target selects which per-group array takes the
            // row.
            int& target = command == "prioch" ? m_priority[g] : m_call[g];
            if (target >= 0)
                line.Fail(command + " given twice for " + w[1]);
            target = *row;
        } else if (command == "comment") {
            // The text is the last word and must be quoted; words 1 to size-2 are the channels,
            // and each row may get one comment over all "comment" commands.
            if (w.size() < 3 || !line.quoted.back())
                line.Fail("\"comment\" needs channels and a quoted text");
            const std::string& text = w.back();
            if (text.size() > static_cast<std::size_t>(kCommentLength))
                line.Fail("comment longer than 10 characters: " + text);
            for (char c : text)
                if (!IsCommentChar(c))
                    line.Fail("character the radio cannot show: " + text);
            for (int row : RowsOf(line, 1, w.size() - 1))
                if (!m_comments.emplace(row, text).second)
                    line.Fail("comment given twice for row " + std::to_string(row));
        } else if (command == "free") {
            Expect(line, 5);
            const long k = Number(line, w[1]);
            if (k < 0 || k >= kFreeChannels)
                line.Fail("free channels are 0..21");
            FreeChannel channel{w[2], 0, 0};
            if (channel.name.size() != 3)
                line.Fail("free channel names are 3 characters (pad with blanks)");
            for (int i = 0; i < 3; ++i)
                if (!IsFreeNameChar(channel.name[static_cast<std::size_t>(i)], i))
                    line.Fail("character the radio cannot show: " + channel.name);
            const long rx = Number(line, w[3]);
            const long tx = Number(line, w[4]);
            for (long hz : {rx, tx})
                if (hz < static_cast<long>(kMinHz) || hz > static_cast<long>(kMaxHz) || hz % kStepHz)
                    line.Fail("frequency must be a multiple of 6250 Hz in 100-199.99 MHz: " + std::to_string(hz));
            channel.rx = static_cast<std::uint32_t>(rx);
            channel.tx = static_cast<std::uint32_t>(tx);
            // Free channel k is refused twice; Finish requires all 22 of them.
            if (!m_free.emplace(static_cast<int>(k), channel).second)
                line.Fail("free channel given twice");
        } else {
            line.Fail("unknown command: " + command);
        }
    }

    std::array<std::uint8_t, kImageSize> m_image{};
    std::array<bool, kImageSize> m_given{};
    int m_variant = -1;
    std::array<int, 3> m_priority = {-1, -1, -1};
    std::array<int, 3> m_call = {-1, -1, -1};
    std::array<std::set<int>, 3> m_inUse;
    std::set<int> m_duplex;
    std::set<int> m_rxOnly;
    std::map<int, std::string> m_comments;
    std::map<int, FreeChannel> m_free;
};

// The extern declaration gives the const array external linkage, which a namespace-scope const
// lacks by default. Each image becomes 256 lines of 16 bytes, each line led by its address; the
// text is built in memory and written in one go, and a failed flush stops the build.
void WriteSource(const std::string& path, const std::array<std::array<std::uint8_t, kImageSize>, 4>& images)
{
    std::ostringstream out;
    out << "// Generated by k7t_factorygen from res/factory/*.txt. Edit those files, not this one.\n"
           "#include <cstdint>\n\n"
           "namespace k7t::factory {\n\n"
           "extern const std::uint8_t kImages[4][4096];\n"
           "const std::uint8_t kImages[4][4096] = {\n";
    char text[16];
    for (const auto& image : images) {
        out << "    {\n";
        for (int row = 0; row < kImageSize; row += 16) {
            std::snprintf(text, sizeof text, "/* %03X */", static_cast<unsigned>(row));
            out << "        " << text;
            for (int i = 0; i < 16; ++i) {
                std::snprintf(text, sizeof text, " 0x%02X,", image[static_cast<std::size_t>(row + i)]);
                out << text;
            }
            out << '\n';
        }
        out << "    },\n";
    }
    out << "};\n\n}  // namespace k7t::factory\n";

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file.flush())
        throw Failure{path + ": cannot write"};
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 7 || args[0] != "-o") {
        std::cerr << "usage: k7t_factorygen -o OUT.cpp COMMON.txt DEST0.txt DEST1.txt DEST2.txt DEST3.txt\n";
        // A wrong command line returns 64; data errors return 1.
        return 64;
    }
    try {
        const std::vector<Line> common = ReadCommands(args[2]);
        std::array<std::array<std::uint8_t, kImageSize>, 4> images{};
        std::array<bool, 4> seen{};
        // Each destination gets a fresh builder with the shared file applied first. The image goes
        // to the slot named by its variant byte, not by argument order. seen refuses a second file
        // with the same variant, so the four files fill slots 0 to 3 once each.
        for (std::size_t i = 3; i < args.size(); ++i) {
            ImageBuilder builder;
            builder.Apply(common, false);
            builder.Apply(ReadCommands(args[i]), true);
            const auto image = builder.Finish(args[i]);
            const int variant = image[kVariantAddress];
            if (seen[static_cast<std::size_t>(variant)])
                throw Failure{args[i] + ": variant " + std::to_string(variant) + " given by two files"};
            seen[static_cast<std::size_t>(variant)] = true;
            images[static_cast<std::size_t>(variant)] = image;
        }
        // Every image is compared with image 0, so all four must agree byte for byte in
        // 0xF00-0xFFF.
        for (std::size_t v = 1; v < images.size(); ++v)
            for (int a = 0xF00; a < kImageSize; ++a)
                if (images[v][static_cast<std::size_t>(a)] != images[0][static_cast<std::size_t>(a)])
                    throw Failure{"0xF00-0xFFF must be the same in every destination"};
        WriteSource(args[1], images);
    } catch (const Failure& failure) {
        std::cerr << "k7t_factorygen: " << failure.message << '\n';
        return 1;
    }
    return 0;
}
