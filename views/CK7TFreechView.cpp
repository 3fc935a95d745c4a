#include "views/CK7TFreechView.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/CK7TDoc.h"
#include "app/DocumentCommands.h"
#include "model/K7TNodePath.h"
#include "platform/Settings.h"
#include "platform/UiServices.h"
#include "views/CEditFreeChDialog.h"
#include "views/K7TLists.h"
#include "views/ListRowsModel.h"

namespace cmd = k7t::cmd;

CK7TFreechView::CK7TFreechView(k7t::ViewHost& host, QWidget* parent)
    : CListViewExs(parent), m_host(host), m_profile(host.Settings())
{
    setObjectName(QStringLiteral("list%1").arg(k7t::kFreeList));
    setSelectionMode(QAbstractItemView::SingleSelection);
    SetShowSelectionAlways(true);
    CreateColumns(k7t::kFreeChannelColumns,
                  k7t::ReadColumnWidths(m_profile, k7t::settings::kFreechColumnWidth, -1, k7t::kFreeChannelColumns));
    Rows().SetRowCount(k7t::kFreeChannelRows);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { m_host.UpdateCommandStates(); });
}

CK7TFreechView::~CK7TFreechView()
{
    // No more command-state requests from a list on its way out.
    disconnect(selectionModel(), nullptr, this, nullptr);
    k7t::WriteColumnWidths(m_profile, k7t::settings::kFreechColumnWidth, -1, ColumnWidths());
}

CNode* CK7TFreechView::Root() const
{
    return m_host.Document().GetRoot();
}

void CK7TFreechView::RefreshAll()
{
    k7t::UiServices& ui = m_host.Ui();
    ui.BeginWaitCursor();
    Rows().SetRows(k7t::FreeChannelRows(Root()));
    viewport()->update();
    ui.EndWaitCursor();
}

void CK7TFreechView::RefreshRow(int f)
{
    Rows().SetRow(f, k7t::FreeChannelRow(Root(), f));
}

void CK7TFreechView::OnUpdate(QObject* sender, int hint)
{
    if (!sender || hint == k7t::kFreeList)
        RefreshAll();
}

void CK7TFreechView::EditSelected()
{
    const int f = SelectedRow();
    if (f < 0)
        return;
    CEditFreeChDialog dialog(Root(), f, this);
    if (dialog.exec() == QDialog::Accepted) {
        RefreshRow(f);
        m_host.Document().SetModifiedFlag(true);
    }
    setFocus(Qt::OtherFocusReason);
    m_host.UpdateCommandStates();
}

bool CK7TFreechView::HandlesCommand(int id) const
{
    return id == cmd::EditMemory;
}

std::string CK7TFreechView::DescribeSelection() const
{
    const int row = SelectedRow();
    return row < 0 ? std::string() : "FREE " + k7t::FreeChannelAddress(row);
}

void CK7TFreechView::OnCommand(int id)
{
    if (id == cmd::EditMemory)
        EditSelected();
}

void CK7TFreechView::keyPressEvent(QKeyEvent* event)
{
    if (k7t::IsEnterKey(*event)) {
        k7t::RunListCommand(m_host, *this, cmd::EditMemory);
        event->accept();
        return;
    }
    CListViewExs::keyPressEvent(event);
}

void CK7TFreechView::contextMenuEvent(QContextMenuEvent* event)
{
    QPoint at = event->globalPos();
    if (event->reason() != QContextMenuEvent::Mouse && SelectedRow() >= 0)
        at = viewport()->mapToGlobal(visualRect(Rows().index(SelectedRow(), 0)).center());
    k7t::ShowListContextMenu(m_host, this, at, {cmd::EditMemory});
}

void CK7TFreechView::mouseDoubleClickEvent(QMouseEvent* event)
{
    CListViewExs::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        k7t::RunListCommand(m_host, *this, cmd::EditMemory);
}

void CK7TFreechView::showEvent(QShowEvent* event)
{
    CListViewExs::showEvent(event);
    if (!m_initialUpdateDone) {
        m_initialUpdateDone = true;
        SelectRow(0);
        RefreshAll();
    }
    if (const int row = SelectedRow(); row >= 0)
        scrollTo(Rows().index(row, 0));
}
