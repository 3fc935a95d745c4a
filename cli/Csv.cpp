/*
 * Builds one CSV record from a list of fields.
 */
#include "cli/Csv.h"

namespace k7t::cli {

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
        // For example, the fields x and say "hi" give x,"say ""hi""" followed by CR LF.
        record += '"';
        for (char c : field) {
            if (c == '"')
                record += '"';
            record += c;
        }
        record += '"';
    }
    // An empty field list still yields a record: CR LF alone.
    record += "\r\n";
    return record;
}

}  // namespace k7t::cli
