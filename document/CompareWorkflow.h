#pragma once

#include <string>
#include <vector>

#include "model/K7TCompare.h"

class CCloneSupportDoc;

namespace k7t {

// Two sets of transceiver data compared as both front ends show them: the lists by
// channel, then the settings by node path, then the image bytes that no node shows.

// When the bytes join in.
enum class ByteCompare {
    Never,
    // While the first document is unedited: after an edit its image no longer stands for
    // what its nodes hold (the desktop program's File > Compare).
    WhileUnedited,
    Always,  // the tool's diff --bytes
};

std::vector<Difference> CompareDocuments(const CCloneSupportDoc& a, const CCloneSupportDoc& b, ByteCompare bytes);

struct FileComparison {
    bool opened = false;
    std::string error;  // when not opened: the message about the file
    std::vector<Difference> differences;
};

// `document` against the clone data file at `path`, which is read silently into a
// document of its own (its own settings, nothing shown): opening it changes nothing of
// `document` or of the user's settings.
FileComparison CompareWithFile(const CCloneSupportDoc& document, const std::string& path,
                               ByteCompare bytes = ByteCompare::WhileUnedited);

}  // namespace k7t
