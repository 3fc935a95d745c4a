#include "platform/Csv.h"

#include <csv.h>

#include "platform/InputFile.h"
#include "platform/Translatable.h"

namespace k7t {

std::string CsvRecord(const std::vector<std::string>& fields)
{
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += ',';
        const std::string& field = fields[i];
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            record += field;
            continue;
        }
        record += '"';
        for (char c : field) {
            if (c == '"')
                record += '"';
            record += c;
        }
        record += '"';
    }
    record += "\r\n";
    return record;
}

std::string CsvErrorText(const std::string& path, const CsvError& error, std::string_view lineWord)
{
    // The templates in the user's language; the file and the numbers as they are.
    std::string where = path;
    if (error.line > 0)
        where = Translated(lineWord == "row" ? K7T_TR_NOOP("Core", "%1: row %2") : K7T_TR_NOOP("Core", "%1: line %2"),
                           {where, std::to_string(error.line)});
    if (error.column > 0)
        where = Translated(K7T_TR_NOOP("Core", "%1, column %2"), {where, std::to_string(error.column)});
    return Translated(K7T_TR_NOOP("Core", "%1: %2"), {where, Translated(error.message)});
}

namespace {

// A file over the reader's limit is no channel list that the program wrote; %1 says how large.
constexpr const char* kNoListIsThatLarge = K7T_TR_NOOP("Core", "%1; no channel list is");

// Length of the UTF-8 sequence at `s`, 0 when it is not one (overlong forms, surrogates
// and code points above U+10FFFF included).
std::size_t Utf8Sequence(std::string_view s)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(0);
    if (b0 < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned min = 0;
    unsigned cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, min = 0x80, cp = b0 & 0x1Fu;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, min = 0x800, cp = b0 & 0x0Fu;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, cp = b0 & 0x07u;
    } else {
        return 0;
    }
    if (s.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (byte(i) & 0x3Fu);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

bool IsUtf8(std::string_view s)
{
    while (!s.empty()) {
        const std::size_t n = Utf8Sequence(s);
        if (n == 0)
            return false;
        s.remove_prefix(n);
    }
    return true;
}

// libcsv trims blanks around unquoted fields unless told that nothing is a blank; the
// lists pad their cells, and a padded cell must come back as it went out.
int NoSpace(unsigned char)
{
    return 0;
}

struct ParseState {
    std::vector<TableRecord>* records;
    CsvError* error;
    int chunkLine = 1;  // line of the text being fed
    bool inRecord = false;
    bool failed = false;
};

void Fail(ParseState& state, int line, int column, std::string message)
{
    if (state.failed)
        return;
    state.failed = true;
    *state.error = {line, column, std::move(message)};
}

// Lines end at CR LF, LF or a lone CR (as old spreadsheets on some systems save them).
std::size_t LineEnd(std::string_view text)
{
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos)
        return text.size();
    return text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
}

int LineBreaks(std::string_view text)
{
    int breaks = 0;
    while (!text.empty()) {
        const std::size_t end = LineEnd(text);
        const char last = text[end - 1];
        breaks += last == '\n' || last == '\r' ? 1 : 0;
        text.remove_prefix(end);
    }
    return breaks;
}

void OnField(void* data, std::size_t length, void* user)
{
    auto& state = *static_cast<ParseState*>(user);
    if (state.failed)
        return;
    const std::string_view field(static_cast<const char*>(data), data ? length : 0);
    if (!state.inRecord) {
        // The field ends on this line; a quoted field may have begun lines before.
        int line = state.chunkLine - LineBreaks(field);
        state.records->push_back({line, {}});
        state.inRecord = true;
    }
    TableRecord& record = state.records->back();
    const int column = static_cast<int>(record.fields.size()) + 1;
    if (field.find_first_of("\r\n") != std::string_view::npos)
        return Fail(state, record.line, column, K7T_TR_NOOP("Core", "a line break inside a quoted cell"));
    if (field.size() > kCsvMaxField)
        return Fail(state, record.line, column,
                    Translated(K7T_TR_NOOP("Core", "a cell of %1 bytes (at most %2)"),
                               {std::to_string(field.size()), std::to_string(kCsvMaxField)}));
    if (field.find('\0') != std::string_view::npos)
        return Fail(state, record.line, column,
                    K7T_TR_NOOP("Core", "a NUL byte: UTF-16 text or a binary file, not UTF-8 text"));
    if (!IsUtf8(field))
        return Fail(state, record.line, column, K7T_TR_NOOP("Core", "bytes that are not UTF-8 text"));
    record.fields.emplace_back(field);
}

void OnRecordEnd(int, void* user)
{
    static_cast<ParseState*>(user)->inRecord = false;
}

}  // namespace

bool SkipUtf8Mark(std::string_view& text, CsvError& error)
{
    // Spreadsheets write UTF-8 with a byte-order mark on some systems; the mark is no
    // part of the first title. Other marks announce an encoding the lists never use.
    struct Mark {
        std::string_view bytes;
        const char* encoding;
    };
    static constexpr Mark kMarks[] = {
        {"\xEF\xBB\xBF", nullptr},
        {std::string_view("\xFF\xFE\0\0", 4), "UTF-32 (little-endian)"},
        {std::string_view("\0\0\xFE\xFF", 4), "UTF-32 (big-endian)"},
        {"\xFF\xFE", "UTF-16 (little-endian)"},
        {"\xFE\xFF", "UTF-16 (big-endian)"},
    };
    for (const Mark& mark : kMarks) {
        if (text.substr(0, mark.bytes.size()) != mark.bytes)
            continue;
        if (mark.encoding) {
            error = {
                1, 0,
                Translated(K7T_TR_NOOP("Core", "%1 text (by its byte-order mark); save it as UTF-8"), {mark.encoding})};
            return false;
        }
        text.remove_prefix(mark.bytes.size());
        return true;
    }
    return true;
}

bool ParseCsv(std::string_view text, std::vector<TableRecord>& records, CsvError& error)
{
    records.clear();
    error = {};
    if (text.size() > kCsvMaxBytes) {
        error = {0, 0, Translated(kNoListIsThatLarge, {TooLargeText(kCsvMaxBytes)})};
        return false;
    }
    if (!SkipUtf8Mark(text, error))
        return false;
    csv_parser parser{};
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        error = {0, 0, Translated(K7T_TR_NOOP("Core", "out of memory"))};
        return false;
    }
    csv_set_space_func(&parser, NoSpace);
    ParseState state{&records, &error};
    // Fed a line at a time, so that every callback knows its line.
    while (!text.empty() && !state.failed) {
        const std::size_t length = LineEnd(text);
        const std::string_view chunk = text.substr(0, length);
        if (csv_parse(&parser, chunk.data(), chunk.size(), OnField, OnRecordEnd, &state) != chunk.size())
            Fail(state, state.inRecord ? records.back().line : state.chunkLine,
                 state.inRecord ? static_cast<int>(records.back().fields.size()) + 1 : 1,
                 K7T_TR_NOOP("Core", "a quote that does not open or close a quoted cell"));
        text.remove_prefix(length);
        ++state.chunkLine;
    }
    --state.chunkLine;
    if (!state.failed && csv_fini(&parser, OnField, OnRecordEnd, &state) != 0)
        Fail(state, state.chunkLine, 0, K7T_TR_NOOP("Core", "a quoted cell that is never closed"));
    csv_free(&parser);
    if (state.failed)
        records.clear();
    return !state.failed;
}

bool ReadTableFile(const std::string& path, std::string& text, CsvError& error)
{
    std::string reason;
    switch (ReadInputFile(path, kCsvMaxBytes, text, reason)) {
    case InputRead::Ok:
        return true;
    case InputRead::TooLarge:
        error = {0, 0, Translated(kNoListIsThatLarge, {reason})};
        return false;
    case InputRead::CannotRead:
        break;
    }
    error = {0, 0, reason};
    return false;
}

bool ReadCsvFile(const std::string& path, std::vector<TableRecord>& records, CsvError& error)
{
    records.clear();
    std::string text;
    return ReadTableFile(path, text, error) && ParseCsv(text, records, error);
}

}  // namespace k7t
