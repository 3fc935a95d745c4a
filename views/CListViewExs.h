#pragma once

#include <QColor>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QTreeView>
#include <optional>
#include <span>
#include <vector>

#include "model/K7TListRows.h"

namespace k7t {
class ListRowsModel;
class ListCellDelegate;

// Stored column widths: 0 (or absent) gives the built-in width; anything else is kept
// within 20 .. 500 pixels.
inline constexpr int kMinColumnWidth = 20;
inline constexpr int kMaxColumnWidth = 500;
int ColumnWidthFromSetting(int stored, int builtIn);
}  // namespace k7t

// A report list drawn by the program: a selected row is highlighted across all its
// columns and out to the right edge of the list, texts that do not fit end in "...",
// and each column keeps its alignment. It holds no radio data: the derived lists put
// plain row texts in, and open dialogs to edit.
class CListViewExs : public QTreeView {
    Q_OBJECT
public:
    explicit CListViewExs(QWidget* parent = nullptr);
    ~CListViewExs() override;

    k7t::ListRowsModel& Rows() const { return *m_rows; }
    // Replaces the columns (titles, alignment) with the widths given, one per column.
    void CreateColumns(std::span<const k7t::ListColumn> columns, std::span<const int> widths);
    std::vector<int> ColumnWidths() const;
    QString CellText(int row, int column) const;

    // The selected row; -1 when none. With several selected, the focused one when it is
    // among them, else the first in list order.
    int SelectedRow() const;
    // Every selected row in list order.
    std::vector<int> SelectedRows() const;
    // The row with the keyboard focus, selected or not; -1 when none.
    int FocusedRow() const;
    // Where a context menu opens: at the mouse, or for the menu key at the selected row.
    QPoint ContextMenuPosition(const QContextMenuEvent& event) const;
    // Selects and focuses `row` alone and scrolls it into view; other rows are ignored.
    void SelectRow(int row);

    // Whether a selected row looks selected while the list does not have the focus.
    bool ShowsSelectionAlways() const { return m_showSelectionAlways; }
    void SetShowSelectionAlways(bool on);
    // Whether the highlight runs to the right edge of the list rather than the last column.
    bool SelectionToClientWidth() const { return m_selectionToClientWidth; }
    void SetSelectionToClientWidth(bool on);

    // Colours of the cell texts and of rows that are not highlighted; by default the
    // palette's text and base colours, following palette changes.
    QColor TextColor() const;
    void SetTextColor(const QColor& color);
    QColor TextBkColor() const;
    void SetTextBkColor(const QColor& color);

    // The document's update notification: `sender` is the view that caused it (null for
    // none) and `hint` names the list meant (-1 for none).
    virtual void OnUpdate(QObject* sender, int hint);

protected:
    // Once, when the list is first shown: the derived list fills its rows and selects one.
    virtual void OnInitialUpdate() {}
    // Runs OnInitialUpdate the first time, and brings the selected row into view each time.
    void showEvent(QShowEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    // Copy, cut and paste belong to the frame's commands, whose keys come first: when a
    // command is disabled its key does nothing here either. Ctrl+Space selects or
    // deselects the focused row.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // Typed digits ("16", then "A") go to the row labelled with that channel number;
    // any other text searches the rows as a tree does.
    void keyboardSearch(const QString& search) override;

private:
    // The row whose first column reads as channel `typed` ("16" finds " 16 ", "3" finds
    // "03" or "3"); -1 for none.
    int RowOfNumber(const QString& typed) const;

    k7t::ListRowsModel* m_rows;
    k7t::ListCellDelegate* m_delegate;
    bool m_showSelectionAlways = false;
    bool m_selectionToClientWidth = true;
    bool m_initialUpdateDone = false;
    bool m_selectingAlone = false;  // SelectRow is at work
    std::optional<QColor> m_textColor;
    std::optional<QColor> m_textBkColor;
    QString m_typed;  // the number typed so far
    QElapsedTimer m_typedAt;
};
