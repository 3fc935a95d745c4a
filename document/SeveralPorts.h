#pragma once

#include <optional>
#include <string>
#include <vector>

#include "clone/MultiClone.h"

class CCloneSupportDoc;

namespace k7t {

// The clone commands on several ports, up to their run: the questions a single command
// asks, the preparation of the data and the run's options. A front end shows the run's
// events; it never builds the options itself.

// A write of the document to every device: the maker-reserve caution, the preparation
// (no edit when it leaves the data as it was), then one question for all, "Write to
// transceiver" followed by `portLines` (what the front end calls the ports; none when it
// names them in a detail of its own). None when declined: `declined` then says how
// (Failed for the caution, as a single write; Cancelled for the question).
std::optional<MultiClone::Options> PrepareSeveralWrite(CCloneSupportDoc& document,
                                                       const std::vector<std::string>& devices,
                                                       const std::vector<std::string>& portLines,
                                                       CloneResult& declined);

// Each radio's memory into a clone data file of its own in `directory`.
MultiClone::Options SeveralReadOptions(const CCloneSupportDoc& document, const std::vector<std::string>& devices,
                                       const std::string& directory);

// Each radio's information, as the single command shows it.
MultiClone::Options SeveralInformationOptions(const CCloneSupportDoc& document,
                                              const std::vector<std::string>& devices);

}  // namespace k7t
