#pragma once

#include <memory>

#include "model/CK7TCloneManager.h"

namespace k7t {

class UiServices;
class Profile;
class DocumentLink;

// The K7T clone manager with its seven managers in slot order and `document` in slot
// 8, wired and initialised (slot 1 first). The interface and the profile are attached
// before wiring, so managers may read their settings in Initialize(). Any of the three
// may be null: the clone manager then uses its silent stand-ins.
std::unique_ptr<CK7TCloneManager> CreateK7TCloneManager(UiServices* ui, Profile* profile,
                                                        DocumentLink* document = nullptr);

}  // namespace k7t
