/*
 * The constructor gives each table row of the page a slot whose pointers start at storage in
 * m_owned, and Bind points one of a slot's pointers at a derived page's member instead. Load then
 * reads every node into what the slots point at, by row kind, and Apply writes the same places
 * back, skipping rows without a node.
 */
#include "settings/PageValues.h"

#include <stdexcept>

#include "model/CNode.h"
#include "settings/PageRules.h"

namespace k7t {

PageValues::PageValues(CNode* root, SettingsPage page) : m_pRoot(root), m_page(page)
{
    // Counted first so the owned array is allocated once at its final size, which keeps valid the
    // pointers the slots take into it.
    std::size_t count = 0;
    for (const SettingRow& row : SettingRows())
        count += PageOf(row) == page ? 1 : 0;
    m_owned = std::make_unique<Owned[]>(count);
    for (const SettingRow& row : SettingRows()) {
        if (PageOf(row) != page)
            continue;
        // m_slots.size() is this row's index among the page's rows, so slot k uses m_owned[k].
        Owned& owned = m_owned[m_slots.size()];
        m_slots.push_back({&row, &owned.checked, &owned.index, &owned.text});
    }
}

std::size_t PageValues::Find(std::string_view path) const
{
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].row->path == path)
            return i;
    }
    throw std::logic_error("no setting " + std::string(path) + " on this page");
}

void PageValues::Bind(std::string_view path, bool& member)
{
    // Redirects only this kind's pointer; the slot's other pointers keep the owned storage.
    m_slots[Find(path)].checked = &member;
}

void PageValues::Bind(std::string_view path, int& member)
{
    m_slots[Find(path)].index = &member;
}

void PageValues::Bind(std::string_view path, std::string& member)
{
    m_slots[Find(path)].text = &member;
}

std::size_t PageValues::RowOf(const std::string& member) const
{
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        // Compares addresses, so only a member bound as a text is found.
        if (m_slots[i].text == &member)
            return i;
    }
    throw std::logic_error("a member bound to no setting");
}

std::vector<std::string> PageValues::Entries(std::size_t i) const
{
    const SettingRow& row = Row(i);
    // A missing node gives no entries.
    auto entries = LabelEntries(SettingNode(m_pRoot, row.path), row.order);
    if (row.sorted)
        SortEntries(entries);
    return entries;
}

void PageValues::Load()
{
    for (const Slot& slot : m_slots) {
        const SettingRow& row = *slot.row;
        const CNode* node = SettingNode(m_pRoot, row.path);
        // A missing node reads 0 or "", as every page has always read it.
        const int value = node ? node->GetValue() : 0;
        switch (row.kind) {
        case SettingKind::Check:
            *slot.checked = value != 0;
            break;
        // A node value of 0 checks the box and any other value unchecks it; Apply writes back the
        // negation.
        case SettingKind::InvertedCheck:
            *slot.checked = value == 0;
            break;
        case SettingKind::IndexList:
            *slot.index = value;
            break;
        case SettingKind::Number:
            *slot.text = FormatSetting(row, value);
            break;
        case SettingKind::LabelList:
        case SettingKind::Text:
            *slot.text = node ? node->GetText() : std::string();
            break;
        }
    }
}

void PageValues::Apply() const
{
    for (const Slot& slot : m_slots) {
        const SettingRow& row = *slot.row;
        CNode* node = SettingNode(m_pRoot, row.path);
        // Members of missing nodes, read as 0 or "", are never written.
        if (!node)
            continue;
        switch (row.kind) {
        case SettingKind::Check:
            node->SetValue(*slot.checked);
            break;
        case SettingKind::InvertedCheck:
            node->SetValue(!*slot.checked);
            break;
        case SettingKind::IndexList:
            node->SetValue(*slot.index);
            break;
        case SettingKind::Number:
            node->SetValue(ReadSetting(row, *slot.text));
            break;
        case SettingKind::LabelList:
        case SettingKind::Text:
            node->SetText(*slot.text);
            break;
        }
    }
}

}  // namespace k7t
