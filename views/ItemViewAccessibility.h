#pragma once

namespace k7t {

// The channel lists and the navigation tree as Qt's accessibility shows them, less what
// shows nothing on screen: the tree's hidden header (which Qt would read out as "1") and a
// list's untitled filler column. Installed once, before the first view is made.
void InstallItemViewAccessibility();

}  // namespace k7t
