#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/SettingsLayout.h"

class CNode;

namespace k7t {

// The members of one settings page, one per row of the settings table: read from the
// nodes when the page is made, exchanged with the controls, written back only by Apply.
// A page names the members its rules use by binding them to their rows; the others live
// here.
class PageValues {
public:
    PageValues(const PageValues&) = delete;
    PageValues& operator=(const PageValues&) = delete;

    SettingsPage Page() const { return m_page; }
    // The page's rows, in the table's order.
    std::size_t Size() const { return m_slots.size(); }
    const SettingRow& Row(std::size_t i) const { return *m_slots[i].row; }

    // The member of row i: a check box's state, an index list's index, a text otherwise.
    bool& Checked(std::size_t i) { return *m_slots[i].checked; }
    int& Index(std::size_t i) { return *m_slots[i].index; }
    std::string& Text(std::size_t i) { return *m_slots[i].text; }

    // A list's entries in the order the page offers them.
    std::vector<std::string> Entries(std::size_t i) const;

    // Members into the nodes.
    void Apply() const;

protected:
    PageValues(CNode* root, SettingsPage page);
    ~PageValues() = default;

    // Makes `member` the member of the row of `path`. Before Load.
    void Bind(std::string_view path, bool& member);
    void Bind(std::string_view path, int& member);
    void Bind(std::string_view path, std::string& member);
    // Nodes into the members.
    void Load();

    CNode* Root() const { return m_pRoot; }
    // The row whose text member is `member`, for the lists a page names.
    std::size_t RowOf(const std::string& member) const;

private:
    struct Owned {
        bool checked = false;
        int index = 0;
        std::string text;
    };
    struct Slot {
        const SettingRow* row;
        bool* checked;
        int* index;
        std::string* text;
    };
    std::size_t Find(std::string_view path) const;

    CNode* m_pRoot;
    SettingsPage m_page;
    std::unique_ptr<Owned[]> m_owned;
    std::vector<Slot> m_slots;
};

}  // namespace k7t
