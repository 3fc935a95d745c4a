#pragma once

#include <string>
#include <vector>

namespace k7t::cli {

// One record of RFC 4180 CSV: fields quoted only when they hold a comma, a quote, a CR
// or an LF (quotes doubled), records ended by CR LF.
std::string CsvRecord(const std::vector<std::string>& fields);

}  // namespace k7t::cli
