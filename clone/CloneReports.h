#pragma once

#include <string>
#include <string_view>

#include "clone/CloneExchange.h"
#include "platform/UiServices.h"

namespace k7t {

// The clone commands whose outcome is reported by a fixed table of texts.
enum class CommandReport { Read, Write, Information };

// How `command` ended, as a status-bar text and a message box. `detail`: what failed on
// our side (a file and the reason), shown after the box's text. `portDetails`: the
// system's side of a port that could not be opened, for a front end that can show it
// under the box.
void ShowReport(UiServices& ui, CommandReport command, CloneResult result, const std::string& detail,
                const UiServices::DetailLines& portDetails);

// A message with the reason put in for its "%1".
std::string WithReason(std::string_view text, const std::string& reason);

}  // namespace k7t
