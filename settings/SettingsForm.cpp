/*
 * Turns a page's rows into controls. It walks the rows in runs of one group index, gives each run
 * a frame unless its shape is Line, makes one control per row by kind, and lays the run out by the
 * group's shape. Once all groups exist, the fields of groups with a field width share one width.
 * PlaceColumns later sets the frames into a two-column grid, and Exchange moves values between
 * each control and its row's member, relying on the control type MakeControls chose for the row's
 * kind.
 */
#include "settings/SettingsForm.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "document/SettingsLayout.h"
#include "settings/CFilterEdit.h"
#include "settings/PageValues.h"
#include "settings/PropertyPage.h"

namespace k7t {

namespace {

// Index lists offer "0" ... "255", so a stored index from 0 to 255 selects its own number.
constexpr int kIndexListEntries = 256;
// The indent of the dependent check boxes and the gap before the fields beside them.
constexpr int kIndentUnits = 11;
constexpr int kFieldGapUnits = 12;

bool IsCheck(const SettingRow& row)
{
    // Both kinds become check boxes; the inversion lives only in the Load and Apply of PageValues.
    return row.kind == SettingKind::Check || row.kind == SettingKind::InvertedCheck;
}

QLineEdit* NewEdit(const SettingRow& row, QWidget* parent)
{
    QLineEdit* edit = nullptr;
    // The allowed characters win over the class mask; a row with both gets only the allowed set.
    if (!row.allowed.empty()) {
        auto* filtered = new CFilterEdit(parent);
        filtered->SetAllowedCharacters(row.allowed);
        edit = filtered;
    } else if (row.classMask != 0) {
        auto* filtered = new CFilterEdit(parent);
        filtered->SetClassMask(row.classMask);
        edit = filtered;
    } else {
        edit = new QLineEdit(parent);
    }
    if (row.maxLength > 0)
        edit->setMaxLength(row.maxLength);
    // With no length limit, the width sample is a single digit.
    if (row.widthUnits > 0)
        SetEditWidth(edit, row.widthUnits, row.maxLength);
    return edit;
}

}  // namespace

SettingsForm::SettingsForm(PageValues& values, QWidget* page) : m_values(values), m_page(page)
{
    m_controls.resize(values.Size(), nullptr);
    const auto groups = SettingsGroups();
    std::size_t first = 0;
    // A run ends at the first row of another group, so a group index that comes back later starts
    // a new run with its own frame: groups 0, 0, 1, 0 give three runs.
    while (first < values.Size()) {
        const int index = values.Row(first).group;
        std::size_t end = first;
        while (end < values.Size() && values.Row(end).group == index)
            ++end;
        // The group index is a position in SettingsGroups() and must be in range.
        const SettingsGroup& group = groups[static_cast<std::size_t>(index)];
        // A Line group's controls sit straight on the page, and its layout, made without a parent,
        // is kept for PlaceColumns.
        QGroupBox* frame = group.shape == GroupShape::Line ? nullptr : NewGroup(group.title, page);
        QWidget* parent = frame ? static_cast<QWidget*>(frame) : page;
        MakeControls(first, end, parent);
        QLayout* layout = Arrange(group, first, end, parent);
        if (frame) {
            // A hidden group's controls are still made and exchanged; only the frame is hidden.
            frame->setVisible(!group.hidden);
            m_frames.push_back(frame);
        }
        m_groups.push_back({&group, frame, layout});
        first = end;
    }
    // Runs after all groups, since the shared width is a maximum over every marked row of the
    // page.
    ShareFieldWidths();
}

void SettingsForm::MakeControls(std::size_t first, std::size_t end, QWidget* parent)
{
    for (std::size_t i = first; i < end; ++i) {
        const SettingRow& row = m_values.Row(i);
        switch (row.kind) {
        case SettingKind::Check:
        case SettingKind::InvertedCheck:
            m_controls[i] = NewCheck(row.label, parent);
            break;
        case SettingKind::LabelList:
            m_controls[i] = NewList(m_values.Entries(i), parent);
            break;
        case SettingKind::IndexList: {
            auto* list = new QComboBox(parent);
            QStringList numbers;
            for (int n = 0; n < kIndexListEntries; ++n)
                numbers.append(QString::number(n));
            list->addItems(numbers);
            m_controls[i] = list;
            break;
        }
        case SettingKind::Number:
        case SettingKind::Text:
            m_controls[i] = NewEdit(row, parent);
            break;
        }
    }
}

QLayout* SettingsForm::Arrange(const SettingsGroup& group, std::size_t first, std::size_t end, QWidget* parent)
{
    switch (group.shape) {
    // One control per line, with a trailing stretch that keeps them at the top.
    case GroupShape::Column: {
        auto* layout = new QVBoxLayout(parent);
        for (std::size_t i = first; i < end; ++i)
            layout->addWidget(m_controls[i]);
        layout->addStretch();
        return layout;
    }
    case GroupShape::Line: {
        // The leading stretch pushes the label and control pairs to the right; each label is its
        // control's buddy.
        auto* layout = new QHBoxLayout;
        layout->addStretch();
        for (std::size_t i = first; i < end; ++i) {
            layout->addWidget(NewLabel(m_values.Row(i).label, m_controls[i], parent));
            layout->addWidget(m_controls[i]);
        }
        return layout;
    }
    case GroupShape::ChecksBesideFields: {
        auto* boxes = new QVBoxLayout;
        auto* indented = new QVBoxLayout;
        // Indented checks collect in their own column, which is added under the plain ones after
        // the loop, so they follow every plain check whatever their table order.
        indented->setContentsMargins(DialogUnitsX(m_page, kIndentUnits), 0, 0, 0);
        auto* fields = new QGridLayout;
        int row = 0;
        for (std::size_t i = first; i < end; ++i) {
            const SettingRow& setting = m_values.Row(i);
            if (IsCheck(setting)) {
                (setting.indented ? indented : boxes)->addWidget(m_controls[i]);
                continue;
            }
            fields->addWidget(NewLabel(setting.label, m_controls[i], parent), row, 0);
            fields->addWidget(m_controls[i], row++, 1);
            // A note takes its own row under its field, in the label column.
            if (setting.note != 0)
                fields->addWidget(NewLabel(setting.note, nullptr, parent), row++, 0);
        }
        boxes->addLayout(indented);
        boxes->addStretch();
        // A stretch on the row after the last keeps the fields at the top.
        fields->setRowStretch(row, 1);
        auto* layout = new QHBoxLayout(parent);
        layout->addLayout(boxes);
        layout->addSpacing(DialogUnitsX(m_page, kFieldGapUnits));
        layout->addLayout(fields);
        layout->addStretch();
        return layout;
    }
    case GroupShape::Form:
    case GroupShape::SpreadForm:
        break;
    }
    auto* layout = new QGridLayout(parent);
    int row = 0;
    std::size_t i = first;
    // The leading run of checks shares one line across both columns; the run ends at the first row
    // that is not a check.
    if (group.inlineChecks) {
        auto* checks = new QHBoxLayout;
        for (; i < end && IsCheck(m_values.Row(i)); ++i)
            checks->addWidget(m_controls[i]);
        checks->addStretch();
        layout->addLayout(checks, row++, 0, 1, 2);
    }
    for (; i < end; ++i) {
        const SettingRow& setting = m_values.Row(i);
        if (IsCheck(setting)) {
            layout->addWidget(m_controls[i], row++, 0, 1, 2);
            continue;
        }
        layout->addWidget(NewLabel(setting.label, m_controls[i], parent), row, 0);
        layout->addWidget(m_controls[i], row++, 1);
    }
    if (group.hidden)
        return layout;
    // The label column takes the spare width, which pushes the fields to the right.
    layout->setColumnStretch(0, 1);
    // A spread form shares the frame's height among its rows; the others keep to the top.
    if (group.shape == GroupShape::Form)
        layout->setRowStretch(row, 1);
    return layout;
}

void SettingsForm::ShareFieldWidths()
{
    // The fields of the marked frames share one width, as the lists of a template do.
    int width = 0;
    std::vector<QWidget*> fields;
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const SettingRow& row = m_values.Row(i);
        const SettingsGroup& group = GroupOf(row);
        // Skips rows of groups without a field width, checks, and edits that set their own width.
        if (group.fieldUnits <= 0 || IsCheck(row) || row.widthUnits > 0)
            continue;
        // One width serves all marked groups of the page: fieldUnits 40 at an average of 7 pixels
        // gives 70, and a list hinting 90 makes every field 90.
        width = std::max(width, DialogUnitsX(m_page, group.fieldUnits));
        if (row.kind == SettingKind::LabelList || row.kind == SettingKind::IndexList)
            width = std::max(width, m_controls[i]->sizeHint().width());
        fields.push_back(m_controls[i]);
    }
    for (QWidget* field : fields)
        field->setFixedWidth(width);
}

void SettingsForm::PlaceColumns(QGridLayout* grid) const
{
    // Next free row of column 0 and of column 1, so a placed group's column must be 0 or 1.
    int rows[2] = {0, 0};
    for (const Group& group : m_groups) {
        const int column = group.group->column;
        if (column < 0)
            continue;
        grid->addWidget(group.frame, rows[column]++, column);
    }
    // Groups that span the page start under the taller column.
    int row = std::max(rows[0], rows[1]);
    for (const Group& group : m_groups) {
        if (group.group->column >= 0)
            continue;
        // A Line group has no frame, so its layout goes into the grid instead.
        if (group.frame)
            grid->addWidget(group.frame, row++, 0, 1, 2);
        else
            grid->addLayout(group.layout, row++, 0, 1, 2);
    }
}

QWidget* SettingsForm::Control(std::string_view path) const
{
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        // The first row with the path wins; if no row matches, the result is nullptr.
        if (m_values.Row(i).path == path)
            return m_controls[i];
    }
    return nullptr;
}

void SettingsForm::Exchange(bool save)
{
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        switch (m_values.Row(i).kind) {
        case SettingKind::Check:
        case SettingKind::InvertedCheck:
            // The casts hold because MakeControls makes this control type for each kind.
            k7t::Exchange(save, static_cast<QCheckBox*>(m_controls[i]), m_values.Checked(i));
            break;
        case SettingKind::LabelList:
            k7t::Exchange(save, static_cast<QComboBox*>(m_controls[i]), m_values.Text(i));
            break;
        case SettingKind::IndexList:
            k7t::Exchange(save, static_cast<QComboBox*>(m_controls[i]), m_values.Index(i));
            break;
        case SettingKind::Number:
        case SettingKind::Text:
            k7t::Exchange(save, static_cast<QLineEdit*>(m_controls[i]), m_values.Text(i));
            break;
        }
    }
}

}  // namespace k7t
