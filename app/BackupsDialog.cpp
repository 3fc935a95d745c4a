/*
 * Shows the files of the backup folder through BackupListModel behind a sorting proxy, with a
 * centred label in place of the list when the folder is empty or cannot be read. Reload lists the
 * store again, replaces the model's entries, picks the page, restores the selection by path and
 * renews the folder watch. A QFileSystemWatcher on the folder, or on its nearest existing
 * ancestor, starts a 150 ms single-shot timer whose timeout calls Reload, so a burst of changes
 * costs one listing. Open and Compare act only on the selected path and emit signals for the owner
 * to handle; the checkbox writes the read-before-write setting to the profile at once.
 */
#include "app/BackupsDialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include "app/BackupListModel.h"
#include "clone/BackupStore.h"
#include "platform/Settings.h"
#include "platform/UiServices.h"

namespace {

// Indices into m_pages, matching the order in which the constructor adds the view and the label.
enum Page { ListPage, StatePage };

}  // namespace

BackupsDialog::BackupsDialog(std::string directory, k7t::Profile& profile, k7t::UiServices& ui, QWidget* parent)
    : QDialog(parent), m_directory(std::move(directory)), m_profile(profile), m_ui(ui),
      m_model(new BackupListModel(this)), m_sorted(new QSortFilterProxyModel(this)), m_view(new QTreeView(this)),
      m_state(new QLabel(this)), m_pages(new QStackedWidget(this)), m_folderPath(new QLineEdit(this)),
      m_open(new QPushButton(tr("&Open"), this)), m_compare(new QPushButton(tr("&Compare with Open Document"), this)),
      m_folder(new QPushButton(tr("Open &Folder"), this)),
      m_readFirst(new QCheckBox(tr("&Read the transceiver's memory and keep it before every write"), this)),
      m_watcher(new QFileSystemWatcher(this)), m_reloadSoon(new QTimer(this))
{
    setObjectName(QStringLiteral("BackupsDialog"));
    setWindowTitle(tr("Backups"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* folderLabel = new QLabel(tr("Folder:"), this);
    m_folderPath->setReadOnly(true);
    m_folderPath->setText(QDir::toNativeSeparators(QString::fromStdString(m_directory)));
    m_folderPath->setCursorPosition(0);
    folderLabel->setBuddy(m_folderPath);

    m_sorted->setSourceModel(m_model);
    // The proxy sorts by SortRole, so the time column follows the store's order instead of
    // comparing time texts.
    m_sorted->setSortRole(BackupListModel::SortRole);
    m_sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_view->setModel(m_sorted);
    m_view->setAccessibleName(tr("Backups"));
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSortingEnabled(true);
    // Descending on SortRole puts the store's first row, the newest backup, at the top.
    m_view->sortByColumn(BackupListModel::TimeColumn, Qt::DescendingOrder);
    m_view->header()->setStretchLastSection(true);
    m_view->header()->setSectionsMovable(false);

    m_state->setAlignment(Qt::AlignCenter);
    m_state->setWordWrap(true);
    m_state->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_state->setMargin(fontMetrics().lineSpacing());
    m_pages->addWidget(m_view);
    m_pages->addWidget(m_state);

    // The setting is stored as an integer; any non-zero value ticks the box.
    m_readFirst->setChecked(k7t::settings::kBackupBeforeWrite.Read(m_profile) != 0);
    m_readFirst->setToolTip(tr("A maker-reserve write always does this."));

    // Enter in the list opens through the view's activation; no button may take it too.
    for (QPushButton* button : {m_open, m_compare, m_folder})
        button->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_open, QDialogButtonBox::ActionRole);
    buttons->addButton(m_compare, QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    // Close must not become the default button either, or Enter in the list would also close the
    // dialog.
    close->setAutoDefault(false);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(m_folderPath, 1);
    folderRow->addWidget(m_folder);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_readFirst);
    layout->addWidget(buttons);

    // Tab in reading order: the widgets were made in another one.
    QWidget* order[] = {m_folderPath, m_folder, m_view, m_readFirst, m_open, m_compare, close};
    // Chains each widget to the next: seven widgets make six calls.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_view, &QTreeView::activated, this, [this] {
        if (const QString path = SelectedPath(); !path.isEmpty())
            emit openRequested(path);
    });
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (const QString path = SelectedPath(); !path.isEmpty())
            emit openRequested(path);
    });
    connect(m_compare, &QPushButton::clicked, this, [this] {
        const QString path = SelectedPath();
        if (path.isEmpty())
            return;
        // The comparison's name always uses the time column of the current row, whichever column
        // the cursor is in.
        const QModelIndex time = m_view->currentIndex().siblingAtColumn(BackupListModel::TimeColumn);
        emit compareRequested(path, tr("Backup of %1").arg(time.data().toString()));
    });
    // The buttons follow the current row; Reload also calls UpdateButtons, since a page switch
    // changes SelectedPath without moving the row.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &BackupsDialog::UpdateButtons);
    connect(m_folder, &QPushButton::clicked, this, &BackupsDialog::OpenFolder);
    connect(m_readFirst, &QCheckBox::toggled, this, [this](bool on) {
        // The setting is stored before the signal goes out, so a receiver that reads it sees the
        // new value.
        k7t::settings::kBackupBeforeWrite.Write(m_profile, on ? 1 : 0);
        emit readFirstChanged(on);
    });

    // A backup arrives as a staging file renamed into place: one reload for the burst.
    m_reloadSoon->setSingleShot(true);
    m_reloadSoon->setInterval(150);
    connect(m_reloadSoon, &QTimer::timeout, this, &BackupsDialog::Reload);
    // Each change restarts the timer, so the reload waits until 150 ms pass without another
    // change.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_reloadSoon, qOverload<>(&QTimer::start));

    // The first Reload fills the list, sizes its columns and sets up the watch before the dialog's
    // size is worked out.
    Reload();
    const QFontMetrics metrics = fontMetrics();
    const int em = metrics.horizontalAdvance(QLatin1Char('M'));
    // At least 56 widths of "M" wide and 24 lines high, wider if the layout needs more.
    resize(std::max(sizeHint().width(), 56 * em), 24 * metrics.lineSpacing());
    m_view->setFocus();
}

void BackupsDialog::Reload()
{
    // Taken before the model reset below, which drops the view's current index.
    const QString selected = SelectedPath();
    std::vector<k7t::BackupEntry> entries;
    std::string error;
    // The model gets whatever List left in entries whether or not it succeeded; the page chosen
    // below decides what shows.
    const bool listed = k7t::BackupStore(m_directory).List(entries, error);
    const bool any = !entries.empty();
    m_model->SetEntries(std::move(entries));

    // A failed listing is reported before an empty one, with the store's error text.
    if (!listed) {
        m_state->setText(tr("The backup folder cannot be read:\n%1").arg(QString::fromStdString(error)));
        m_pages->setCurrentIndex(StatePage);
    } else if (!any) {
        m_state->setText(
            tr("No backups yet.\n\nA backup is kept here each time data is read from the "
               "transceiver and before each write to it."));
        m_pages->setCurrentIndex(StatePage);
    } else {
        m_pages->setCurrentIndex(ListPage);
        // Once: a reload for a backup that came in keeps the widths the user chose.
        if (!m_columnsSized) {
            m_columnsSized = true;
            // Room between the columns, or neighbouring texts run together.
            const int gap = fontMetrics().horizontalAdvance(QStringLiteral("MM"));
            // Every column but the last, which stretches to fill the rest of the view.
            for (int c = 0; c < BackupListModel::TransceiverCommentColumn; ++c) {
                m_view->resizeColumnToContents(c);
                m_view->setColumnWidth(c, m_view->columnWidth(c) + gap);
            }
        }
        // Falls back to the first sorted row, the newest backup, when nothing was selected or its
        // file is gone.
        if (selected.isEmpty() || !SelectPath(selected))
            m_view->setCurrentIndex(m_sorted->index(0, 0));
    }
    // Open Folder is usable only while the folder exists; OpenFolder checks again when clicked.
    m_folder->setEnabled(QFileInfo(QString::fromStdString(m_directory)).isDir());
    UpdateButtons();
    // What came between the listing and the new watch has sent no signal: list again.
    if (WatchFolder())
        m_reloadSoon->start();
}

bool BackupsDialog::WatchFolder()
{
    QString watched = QDir::cleanPath(QString::fromStdString(m_directory));
    // Climbs towards the root until a directory exists; a path that is its own parent ends the
    // climb even if it is no directory.
    while (!QFileInfo(watched).isDir()) {
        const QString parent = QFileInfo(watched).path();
        if (parent == watched)
            break;
        watched = parent;
    }
    // A folder the watcher refused (no permission, no watches left) is not asked again at
    // every reload; the list then follows it only through the reloads it gets anyway.
    if (watched == m_watchedPath)
        return false;
    // The first watch, made from the constructor's Reload, is no move, so no second listing
    // follows it.
    const bool moved = !m_watchedPath.isEmpty();
    // One folder is watched at a time: the old one is dropped before the new one is added.
    if (const QStringList before = m_watcher->directories(); !before.isEmpty())
        m_watcher->removePaths(before);
    // Recorded before addPath, whose result is not checked, so a refused folder still counts as
    // handed over.
    m_watchedPath = watched;
    m_watcher->addPath(watched);
    return moved;
}

QString BackupsDialog::SelectedPath() const
{
    // The state page leaves the view's old current index in place; that must not count as a
    // selection.
    if (m_pages->currentIndex() != ListPage)
        return {};
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.data(BackupListModel::PathRole).toString() : QString();
}

bool BackupsDialog::SelectPath(const QString& path)
{
    // A linear search over the sorted rows; column 0 is enough because PathRole is answered for
    // every column.
    for (int row = 0; row < m_sorted->rowCount(); ++row) {
        const QModelIndex index = m_sorted->index(row, 0);
        if (index.data(BackupListModel::PathRole).toString() == path) {
            m_view->setCurrentIndex(index);
            m_view->scrollTo(index);
            return true;
        }
    }
    return false;
}

void BackupsDialog::UpdateButtons()
{
    const bool selected = !SelectedPath().isEmpty();
    m_open->setEnabled(selected);
    m_compare->setEnabled(selected);
}

void BackupsDialog::OpenFolder()
{
    // The file manager shows the folder as it is; a missing one is not made for it.
    const QString folder = QString::fromStdString(m_directory);
    // openUrl is not tried for a missing folder, and a failed openUrl gets the same message.
    if (!QFileInfo(folder).isDir() || !QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        m_ui.MessageBox(tr("The folder \"%1\" cannot be shown.").arg(QDir::toNativeSeparators(folder)).toStdString(),
                        k7t::mb::Ok | k7t::mb::IconExclamation);
}
