#pragma once

#include <string>

namespace k7t {

// The folder of the desktop program's single-instance lock and socket: one a user, on
// this machine, where no other user can put a name. A lock or socket that another user
// planted would receive the path of every file opened, or stop the program from starting.
//
// $XDG_RUNTIME_DIR when it is ours and no one else can write in it (sudo may leave
// another user's); else "<temporary directory>/pr-k7t-<uid>", made 0700; else, when that
// name is taken by someone else, "<cache>/pr-k7t/runtime-<host>" in the home folder.
// Every candidate is checked without following a link: a directory, owned by this user,
// closed to group and others. "" when none is usable: the program then runs alone.
std::string PrivateRuntimeFolder();

// Whether `path` is such a folder (not a link, a directory of the real user, no access
// for group or others, or only read and search access when `strict` is false).
bool IsPrivateFolder(const std::string& path, bool strict);

}  // namespace k7t
