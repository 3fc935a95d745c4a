#pragma once

#include <string_view>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLayout;
class QWidget;

namespace k7t {

class PageValues;
struct SettingsGroup;

// The controls of one settings page, made from the settings table: a check box, a
// drop-down list or an edit per setting, in group frames laid out by their shape, and
// the value exchange between the controls and the page's members.
class SettingsForm {
public:
    // Makes the controls on `page`, group by group in the table's order, which is also
    // their tab order.
    SettingsForm(PageValues& values, QWidget* page);

    // The page's group frames in the table's order (a Line group has none).
    const std::vector<QGroupBox*>& Frames() const { return m_frames; }
    // The left column's frames one under another, the right column's beside them, and
    // what lies across the page below both.
    void PlaceColumns(QGridLayout* grid) const;

    // The control of the setting at `path`.
    QWidget* Control(std::string_view path) const;
    template <class T>
    T* Control(std::string_view path) const
    {
        return static_cast<T*>(Control(path));
    }

    // save: controls into members; otherwise members into controls.
    void Exchange(bool save);

private:
    struct Group {
        const SettingsGroup* group;
        QGroupBox* frame;
        QLayout* layout;
    };
    void MakeControls(std::size_t first, std::size_t end, QWidget* parent);
    QLayout* Arrange(const SettingsGroup& group, std::size_t first, std::size_t end, QWidget* parent);
    void ShareFieldWidths();

    PageValues& m_values;
    QWidget* m_page;
    std::vector<QWidget*> m_controls;  // one per row of the page
    std::vector<Group> m_groups;
    std::vector<QGroupBox*> m_frames;
};

}  // namespace k7t
