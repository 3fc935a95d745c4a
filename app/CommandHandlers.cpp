/*
 * Answers one link's commands from its rows. Find scans them in order and takes the first row with
 * the id; a missing row or an empty callback gives a default state or does nothing.
 */
#include "app/CommandHandlers.h"

#include <algorithm>

namespace k7t {

const CommandHandler* CommandHandlers::Find(int id) const
{
    const auto it = std::find_if(m_rows.begin(), m_rows.end(), [id](const CommandHandler& h) { return h.id == id; });
    return it == m_rows.end() ? nullptr : &*it;
}

CommandState CommandHandlers::GetCommandState(int id) const
{
    const CommandHandler* handler = Find(id);
    return handler && handler->state ? handler->state() : CommandState{};
}

void CommandHandlers::OnCommand(int id)
{
    if (const CommandHandler* handler = Find(id); handler && handler->run)
        handler->run();
}

}  // namespace k7t
