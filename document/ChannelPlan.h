#pragma once

#include <string>

class CCloneSupportDoc;
class CNode;

namespace k7t {

// What the printed channel plan names in its header.
struct ChannelPlanHeader {
    std::string fileName;       // "Untitled" for a new document
    std::string destination;    // "USA", "UK", ...
    std::string date;           // as the reader expects it, e.g. "2026-12-13"
    bool makerReserve = false;  // the maker adjustments too, as the sheet shows them then
};

// The channel plan of a document as an HTML page for printing: the channels in use of
// the three channel groups with their flags and comments, in the lists' order and with
// the lists' texts; the free and weather channels; and the settings as the settings
// sheet shows them, page by page.
std::string ChannelPlanHtml(const CNode* root, const ChannelPlanHeader& header);

// The header of a document's plan: its title, its variant's destination, today's date.
ChannelPlanHeader ChannelPlanHeaderOf(const CCloneSupportDoc& document);
// The whole page of a document, as every front end prints it.
std::string ChannelPlanHtml(const CCloneSupportDoc& document);

}  // namespace k7t
