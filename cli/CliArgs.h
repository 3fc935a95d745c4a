#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace k7t::cli {

// Exit statuses (sysexits) besides the clone results 0, 1, 77, 79, 85 and 91.
namespace status {
inline constexpr int Ok = 0;
inline constexpr int Usage = 64;
inline constexpr int FileRejected = 65;
inline constexpr int NoSuchNode = 66;
inline constexpr int Unavailable = 69;
inline constexpr int CannotWrite = 73;
inline constexpr int CannotRead = 74;
}  // namespace status

struct ParsedArgs {
    std::string command;
    std::vector<std::string> positional;
    std::map<std::string, std::string> values;                 // the first value of each option
    std::map<std::string, std::vector<std::string>> repeated;  // every value of a repeatable one
    std::vector<std::string> switches;
    bool help = false;
    bool version = false;

    bool Has(const std::string& option) const;
    std::optional<std::string> Value(const std::string& option) const;
    // Every value of an option, in order.
    std::vector<std::string> Values(const std::string& option) const;
};

// A model variant by name, in any letter case, among those with factory data
// (USA, UK, FRANCE, HOLLAND): 0..3.
std::optional<int> ParseVariant(std::string name);

// Parses argv after the program name. On a usage error returns nullopt with `error`
// set. "--opt=value" and "--opt value" both work; "--" ends the options.
std::optional<ParsedArgs> ParseArgs(const std::vector<std::string>& args, std::string& error);

}  // namespace k7t::cli
