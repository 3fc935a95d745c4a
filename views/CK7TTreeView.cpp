#include "views/CK7TTreeView.h"

#include <QHeaderView>
#include <QTimer>
#include <array>
#include <optional>
#include <string_view>

#include "document/CK7TDoc.h"
#include "document/DocumentChange.h"
#include "document/ViewHost.h"
#include "model/CNode.h"
#include "views/K7TLists.h"
#include "views/ListCellDelegate.h"
#include "views/SvgIcon.h"

// The icons live in this library's own resource file; a static library must pull it in.
static void InitViewResources()
{
    Q_INIT_RESOURCE(views);
}

static QIcon RootIcon()
{
    InitViewResources();
    return k7t::SvgIcon(QStringLiteral(":/icons/tree-root.svg"));
}

static QIcon GroupIcon()
{
    InitViewResources();
    return k7t::SvgIcon(QStringLiteral(":/icons/tree-group.svg"));
}

namespace {

struct GroupItem {
    const char* text;  // padded to 11 characters, as the tree has always shown them
    int list;
    std::string_view usableNode;  // "COMMON"/"EXPERT" switch that makes the list usable; "" for always
};

constexpr std::array kGroupItems = {
    GroupItem{QT_TRANSLATE_NOOP("k7t::CK7TTreeView", " INT CH    "), k7t::kIntList, ""},
    GroupItem{QT_TRANSLATE_NOOP("k7t::CK7TTreeView", " USA CH    "), k7t::kUsaList, "UsableCH-USA"},
    GroupItem{QT_TRANSLATE_NOOP("k7t::CK7TTreeView", " CAN CH    "), k7t::kCanList, "UsableCH-CAN"},
    GroupItem{QT_TRANSLATE_NOOP("k7t::CK7TTreeView", " FREE CH   "), k7t::kFreeList, ""},
    GroupItem{QT_TRANSLATE_NOOP("k7t::CK7TTreeView", " WX CH     "), k7t::kWxList, "UsableCH-WX"},
};

constexpr int kRootList = -1;
constexpr int kIconSize = 24;

int ListOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toInt() : kRootList;
}

bool IsUsable(const CNode* root, std::string_view usableNode)
{
    if (usableNode.empty())
        return true;
    const CNode* node = root ? root->GetPath({"COMMON", "EXPERT", usableNode}) : nullptr;
    return node && node->GetValue() != 0;
}

}  // namespace

CK7TTreeView::CK7TTreeView(k7t::ViewHost& host, QWidget* parent)
    : QTreeWidget(parent), m_host(host), m_rootIcon(RootIcon()), m_groupIcon(GroupIcon())
{
    setObjectName(QStringLiteral("tree"));
    setAccessibleName(tr("Channel lists"));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    // The root stays open: the person cannot fold it by mouse or keyboard.
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(kIconSize, kIconSize));
    setUniformRowHeights(true);
    setItemDelegate(new k7t::FocusCueDelegate(this));
    connect(this, &QTreeWidget::currentItemChanged, this, &CK7TTreeView::OnCurrentItemChanged);
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
        if (!index.parent().isValid())
            expand(index);
    });
    Rebuild(-1);
    // The groups shown are those the data on screen makes usable, whatever changed it.
    m_host.FollowDocument(this, [this](unsigned what) {
        if (what & (k7t::changed::Data | k7t::changed::File))
            Rebuild(-1);
    });
}

QTreeWidgetItem* CK7TTreeView::Root() const
{
    return topLevelItemCount() > 0 ? topLevelItem(0) : nullptr;
}

int CK7TTreeView::SelectedList() const
{
    return ListOf(currentItem());
}

void CK7TTreeView::Rebuild(int n)
{
    std::optional<int> wanted;
    if (n != -1)
        wanted = n;
    else if (const QTreeWidgetItem* before = currentItem())
        wanted = ListOf(before);

    m_rebuilding = true;
    clear();
    auto* root = new QTreeWidgetItem(this, {QStringLiteral("OZ-K7T")});
    root->setData(0, Qt::UserRole, kRootList);
    root->setIcon(0, m_rootIcon);
    const CNode* nodes = m_host.Document().GetRoot();
    QTreeWidgetItem* target = wanted == kRootList ? root : nullptr;
    QTreeWidgetItem* intItem = nullptr;
    for (const GroupItem& g : kGroupItems) {
        if (!IsUsable(nodes, g.usableNode))
            continue;
        auto* item = new QTreeWidgetItem(root, {tr(g.text)});
        item->setData(0, Qt::UserRole, g.list);
        item->setIcon(0, m_groupIcon);
        if (g.list == k7t::kIntList)
            intItem = item;
        if (wanted == g.list)
            target = item;
    }
    expandItem(root);
    setCurrentItem(target ? target : intItem);
    m_rebuilding = false;

    // While the main window is being built, the list frame shows its first list itself.
    if (m_host.HasMainWindow())
        m_host.ShowList(SelectedList());
}

bool CK7TTreeView::Select(int n)
{
    QTreeWidgetItem* root = Root();
    for (int i = 0; root && i < root->childCount(); ++i) {
        QTreeWidgetItem* item = root->child(i);
        if (ListOf(item) != n)
            continue;
        setCurrentItem(item);
        m_host.ShowList(n);
        return true;
    }
    return false;
}

void CK7TTreeView::OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (m_rebuilding || !current || !previous || ListOf(previous) == kRootList || !m_host.HasMainWindow())
        return;
    const int list = ListOf(current);
    if (list >= 0 && list < k7t::kListCount) {
        m_host.ShowList(list);
    } else if (current == Root()) {
        // After the item view has finished with the click: the sheet is modal and the
        // rebuild afterwards replaces every item.
        const int previousList = ListOf(previous);
        QTimer::singleShot(0, this, [this, previousList] { OpenSettingsFrom(previousList); });
    }
    setFocus(Qt::OtherFocusReason);
}

void CK7TTreeView::OpenSettingsFrom(int previousList)
{
    m_host.OpenCommonSetting();
    // Back on the list that was chosen before; the INT list when the sheet made it unusable.
    Rebuild(previousList);
    setFocus(Qt::OtherFocusReason);
}

// The selection's look follows the focus (see FocusCueDelegate).
void CK7TTreeView::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    viewport()->update();
}

void CK7TTreeView::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}

void CK7TTreeView::showEvent(QShowEvent* event)
{
    QTreeWidget::showEvent(event);
    if (!m_registered) {
        m_registered = true;
        m_host.RegisterTreeView(this);
    }
}
