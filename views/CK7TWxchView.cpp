#include "views/CK7TWxchView.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/CK7TDoc.h"
#include "app/DocumentCommands.h"
#include "model/K7TNodePath.h"
#include "model/K7TChannelEdits.h"
#include "platform/Settings.h"
#include "platform/UiServices.h"
#include "views/CEditWxChDialog.h"
#include "views/K7TLists.h"
#include "views/ListRowsModel.h"

namespace cmd = k7t::cmd;

CK7TWxchView::CK7TWxchView(k7t::ViewHost& host, QWidget* parent)
    : CListViewExs(parent), m_host(host), m_profile(host.Settings())
{
    setObjectName(QStringLiteral("list%1").arg(k7t::kWxList));
    setSelectionMode(QAbstractItemView::SingleSelection);
    SetShowSelectionAlways(true);
    CreateColumns(k7t::kWeatherChannelColumns,
                  k7t::ReadColumnWidths(m_profile, k7t::settings::kWxchColumnWidth, -1, k7t::kWeatherChannelColumns));
    Rows().SetRowCount(k7t::kWeatherChannelRows);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { m_host.UpdateCommandStates(); });
}

CK7TWxchView::~CK7TWxchView()
{
    // No more command-state requests from a list on its way out.
    disconnect(selectionModel(), nullptr, this, nullptr);
    k7t::WriteColumnWidths(m_profile, k7t::settings::kWxchColumnWidth, -1, ColumnWidths());
}

CNode* CK7TWxchView::Root() const
{
    return m_host.Document().GetRoot();
}

void CK7TWxchView::RefreshAll()
{
    k7t::UiServices& ui = m_host.Ui();
    ui.BeginWaitCursor();
    Rows().SetRows(k7t::WeatherChannelRows(Root()));
    viewport()->update();
    ui.EndWaitCursor();
}

void CK7TWxchView::RefreshRow(int w)
{
    Rows().SetRow(w, k7t::WeatherChannelRow(Root(), w));
}

void CK7TWxchView::OnUpdate(QObject* sender, int hint)
{
    if (!sender || hint == k7t::kWxList)
        RefreshAll();
}

void CK7TWxchView::EditSelected()
{
    const int w = SelectedRow();
    if (w < 0)
        return;
    CEditWxChDialog dialog(Root(), w, this);
    if (dialog.exec() == QDialog::Accepted) {
        RefreshRow(w);
        m_host.Document().SetModifiedFlag(true);
    }
    setFocus(Qt::OtherFocusReason);
    m_host.UpdateCommandStates();
}

bool CK7TWxchView::HandlesCommand(int id) const
{
    return id == cmd::EditMemory || id == cmd::WxAppear;
}

std::string CK7TWxchView::DescribeSelection() const
{
    const int row = SelectedRow();
    return row < 0 ? std::string() : k7t::WeatherChannelAddress(row);
}

void CK7TWxchView::OnCommand(int id)
{
    if (id == cmd::EditMemory) {
        EditSelected();
    } else if (id == cmd::WxAppear) {
        // Like the memory lists' toggles, this changes the node only; the node marks
        // itself modified.
        if (k7t::ToggleWeatherAppear(Root(), SelectedRow())) {
            RefreshAll();
            m_host.UpdateCommandStates();
        }
    }
}

void CK7TWxchView::keyPressEvent(QKeyEvent* event)
{
    if (k7t::IsEnterKey(*event)) {
        k7t::RunListCommand(m_host, *this, cmd::EditMemory);
        event->accept();
        return;
    }
    CListViewExs::keyPressEvent(event);
}

void CK7TWxchView::contextMenuEvent(QContextMenuEvent* event)
{
    QPoint at = event->globalPos();
    if (event->reason() != QContextMenuEvent::Mouse && SelectedRow() >= 0)
        at = viewport()->mapToGlobal(visualRect(Rows().index(SelectedRow(), 0)).center());
    k7t::ShowListContextMenu(m_host, this, at, {cmd::EditMemory, 0, cmd::WxAppear});
}

void CK7TWxchView::mouseDoubleClickEvent(QMouseEvent* event)
{
    CListViewExs::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        k7t::RunListCommand(m_host, *this, cmd::EditMemory);
}

void CK7TWxchView::showEvent(QShowEvent* event)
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
