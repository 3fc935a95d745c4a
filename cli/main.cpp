/*
 * Runs the tool with its arguments, leaving out the program name.
 */
#include <string>
#include <vector>

#include "cli/CliCommands.h"

int main(int argc, char** argv)
{
    return k7t::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc));
}
