#pragma once

#include <functional>
#include <vector>

#include "document/ViewHost.h"

namespace k7t {

// One command of a link of the chain: what it runs and, where it is not simply enabled,
// its state.
struct CommandHandler {
    int id;
    std::function<void()> run;
    std::function<CommandState()> state;
};

// A link of the command chain made of handler rows, as the document's own table is: the
// frame and the application bind their commands this way.
class CommandHandlers final : public CommandTarget {
public:
    explicit CommandHandlers(std::vector<CommandHandler> rows) : m_rows(std::move(rows)) {}

    CommandState GetCommandState(int id) const override;
    void OnCommand(int id) override;

private:
    const CommandHandler* Find(int id) const;

    std::vector<CommandHandler> m_rows;
};

}  // namespace k7t
