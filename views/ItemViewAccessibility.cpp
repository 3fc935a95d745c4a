#include "views/ItemViewAccessibility.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QHeaderView>
#include <QPointer>
#include <QTreeView>

#include <vector>

#include "views/CK7TTreeView.h"
#include "views/CListViewExs.h"

namespace k7t {

namespace {

// Set while an event goes on to the platform a second time (see Forward).
bool g_forwarding = false;
QAccessible::UpdateHandler g_previousHandler = nullptr;

// Qt's own interface of a tree view, with its children renumbered: Qt counts a header row
// (shown or not) and every model column; this one counts the header row only when it is
// shown, and only the columns a person sees a title over.
class TrimmedItemView final : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    TrimmedItemView(QTreeView* view, QAccessibleInterface* qt)
        : m_view(view), m_qt(qt), m_qtId(QAccessible::uniqueId(qt))
    {
    }
    ~TrimmedItemView() override
    {
        // Qt's interface is in the accessibility cache under its own id, not under the view.
        if (QAccessible::accessibleInterface(m_qtId))
            QAccessible::deleteAccessibleInterface(m_qtId);
    }

    // A child number of Qt's, as this interface numbers it; -1 for a part it leaves out.
    // `nearest` gives a left-out cell's row its first kept cell instead.
    int FromQt(int index, bool nearest) const
    {
        const int columns = ModelColumns();
        if (index < 0 || columns == 0)
            return -1;
        const std::vector<int> kept = KeptColumns();
        int row = index / columns - 1;  // -1: the header row
        const int column = index % columns;
        if (row < 0 && !HeaderShown())
            return -1;
        int position = -1;
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (kept[i] == column)
                position = static_cast<int>(i);
        if (position < 0 && (!nearest || kept.empty()))
            return -1;
        if (HeaderShown())
            ++row;
        return row * static_cast<int>(kept.size()) + std::max(position, 0);
    }

    // QAccessibleInterface
    bool isValid() const override { return m_view && m_qt->isValid(); }
    QObject* object() const override { return m_view; }
    QWindow* window() const override { return m_qt->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        return m_qt->relations(match);
    }
    QAccessibleInterface* focusChild() const override
    {
        QAccessibleInterface* focus = m_qt->focusChild();
        return focus ? child(FromQt(m_qt->indexOfChild(focus), true)) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* hit = m_qt->childAt(x, y);
        return hit && FromQt(m_qt->indexOfChild(hit), false) >= 0 ? hit : nullptr;
    }
    QAccessibleInterface* parent() const override { return m_qt->parent(); }
    QAccessibleInterface* child(int index) const override
    {
        const int qt = ToQt(index);
        return qt >= 0 ? m_qt->child(qt) : nullptr;
    }
    int childCount() const override
    {
        const int columns = ModelColumns();
        if (columns == 0)
            return 0;
        const int rows = m_qt->childCount() / columns - 1 + (HeaderShown() ? 1 : 0);
        return std::max(rows, 0) * static_cast<int>(KeptColumns().size());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return FromQt(m_qt->indexOfChild(child), false);
    }
    QString text(QAccessible::Text t) const override { return m_qt->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { m_qt->setText(t, text); }
    QRect rect() const override { return m_qt->rect(); }
    QAccessible::Role role() const override { return m_qt->role(); }
    QAccessible::State state() const override { return m_qt->state(); }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return m_qt->interface_cast(type);
    }

    // QAccessibleTableInterface: columns are numbered among the kept ones.
    QAccessibleInterface* caption() const override { return Table()->caption(); }
    QAccessibleInterface* summary() const override { return Table()->summary(); }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        const std::vector<int> kept = KeptColumns();
        return column >= 0 && column < static_cast<int>(kept.size()) ? Table()->cellAt(row, kept[column]) : nullptr;
    }
    int columnCount() const override { return static_cast<int>(KeptColumns().size()); }
    int rowCount() const override { return Table()->rowCount(); }
    QString columnDescription(int column) const override
    {
        const std::vector<int> kept = KeptColumns();
        if (!HeaderShown() || column < 0 || column >= static_cast<int>(kept.size()))
            return {};
        return Table()->columnDescription(kept[column]);
    }
    QString rowDescription(int row) const override { return Table()->rowDescription(row); }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (QAccessibleInterface* cell : Table()->selectedCells())
            if (cell && FromQt(m_qt->indexOfChild(cell), false) >= 0)
                cells.append(cell);
        return cells;
    }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        const std::vector<int> kept = KeptColumns();
        for (int column : Table()->selectedColumns())
            if (const int at = Position(kept, column); at >= 0)
                columns.append(at);
        return columns;
    }
    int selectedRowCount() const override { return Table()->selectedRowCount(); }
    QList<int> selectedRows() const override { return Table()->selectedRows(); }
    bool isColumnSelected(int column) const override
    {
        const std::vector<int> kept = KeptColumns();
        return column >= 0 && column < static_cast<int>(kept.size()) && Table()->isColumnSelected(kept[column]);
    }
    bool isRowSelected(int row) const override { return Table()->isRowSelected(row); }
    bool selectRow(int row) override { return Table()->selectRow(row); }
    bool selectColumn(int column) override
    {
        const std::vector<int> kept = KeptColumns();
        return column >= 0 && column < static_cast<int>(kept.size()) && Table()->selectColumn(kept[column]);
    }
    bool unselectRow(int row) override { return Table()->unselectRow(row); }
    bool unselectColumn(int column) override
    {
        const std::vector<int> kept = KeptColumns();
        return column >= 0 && column < static_cast<int>(kept.size()) && Table()->unselectColumn(kept[column]);
    }
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        // Qt's interface drops the cells it made for the rows that changed, once per change.
        if (!g_forwarding)
            Table()->modelChange(event);
    }

private:
    QAccessibleTableInterface* Table() const { return m_qt->tableInterface(); }
    bool HeaderShown() const { return m_view && !m_view->header()->isHidden(); }
    int ModelColumns() const { return m_view && m_view->model() ? m_view->model()->columnCount() : 0; }
    // The model columns a person sees: under a shown header, those with a title.
    std::vector<int> KeptColumns() const
    {
        std::vector<int> kept;
        const int columns = ModelColumns();
        for (int c = 0; c < columns; ++c)
            if (!HeaderShown() || !m_view->model()->headerData(c, Qt::Horizontal).toString().trimmed().isEmpty())
                kept.push_back(c);
        return kept;
    }
    static int Position(const std::vector<int>& kept, int column)
    {
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (kept[i] == column)
                return static_cast<int>(i);
        return -1;
    }
    int ToQt(int index) const
    {
        const std::vector<int> kept = KeptColumns();
        if (index < 0 || kept.empty() || index >= childCount())
            return -1;
        const int row = index / static_cast<int>(kept.size()) - (HeaderShown() ? 1 : 0);
        return (row + 1) * ModelColumns() + kept[index % kept.size()];
    }

    QPointer<QTreeView> m_view;
    QAccessibleInterface* m_qt;
    QAccessible::Id m_qtId;
};

bool g_makingQtsOwn = false;

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (g_makingQtsOwn || !object || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* view = qobject_cast<QTreeView*>(object);
    if (!view || !(qobject_cast<CListViewExs*>(view) || qobject_cast<CK7TTreeView*>(view)))
        return nullptr;
    // Qt's own interface, made by the factories after this one; this one wraps it.
    g_makingQtsOwn = true;
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(object);
    g_makingQtsOwn = false;
    if (!qt || !qt->tableInterface())
        return nullptr;
    return new TrimmedItemView(view, qt);
}

// The views report their changes by Qt's child numbers (a focus on row 3 of the tree is
// child 4, after the header); a screen reader is told the child as the trimmed interface
// numbers it.
void Forward(QAccessibleEvent* event)
{
    if (event->child() >= 0 && qobject_cast<QTreeView*>(event->object())) {
        if (auto* trimmed = dynamic_cast<TrimmedItemView*>(QAccessible::queryAccessibleInterface(event->object()))) {
            const int child = trimmed->FromQt(event->child(), true);
            if (child < 0)
                return;
            event->setChild(child);
        }
    }
    if (g_previousHandler) {
        g_previousHandler(event);
        return;
    }
    // To the platform's bridge, which only an update without a handler reaches.
    g_forwarding = true;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Forward);
    g_forwarding = false;
}

}  // namespace

void InstallItemViewAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&Factory);
    g_previousHandler = QAccessible::installUpdateHandler(&Forward);
}

}  // namespace k7t
