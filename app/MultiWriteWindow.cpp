/*
 * Writes the open document to several radios at once from a non-modal dialog. Refresh builds one
 * row per serial port from three sources: the port list, the devices mapped to COM1 ... COM4, and
 * ports added by hand; ticks are kept by device. Start lets the document prepare the write as a
 * history step, locks the history and starts a MultiClone whose port threads queue events. A
 * socket notifier on the clone's wake descriptor calls Drain on the GUI thread, which updates the
 * rows until every port has finished. EndRun then summarises the results, unlocks the history and
 * restores the buttons.
 */
#include "app/MultiWriteWindow.h"

#include <optional>

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/FrameHost.h"
#include "app/DocumentHistory.h"
#include "app/QtUiServices.h"
#include "clone/CCloneRsIoManager.h"
#include "clone/MultiClone.h"
#include "document/CK7TDoc.h"
#include "document/SeveralPorts.h"
#include "platform/Profile.h"
#include "platform/SerialPorts.h"
#include "platform/Settings.h"
#include "platform/UiServices.h"
#include "platform/qt/CoreText.h"
#include "res/Strings.h"

namespace {

// The view's size is passed explicitly, so the text need not be null-terminated.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Done yields an empty string; a finished row's Result text comes from Finish instead.
QString PhaseText(k7t::ClonePhase phase)
{
    switch (phase) {
    case k7t::ClonePhase::Waiting:
        return MultiWriteWindow::tr("Waiting");
    case k7t::ClonePhase::Identifying:
        return MultiWriteWindow::tr("Asking the radio");
    case k7t::ClonePhase::BackingUp:
        return MultiWriteWindow::tr("Reading its memory first");
    case k7t::ClonePhase::Reading:
        return MultiWriteWindow::tr("Reading");
    case k7t::ClonePhase::Writing:
        return MultiWriteWindow::tr("Writing");
    case k7t::ClonePhase::Verifying:
        return MultiWriteWindow::tr("Reading back");
    case k7t::ClonePhase::Done:
        break;
    }
    return {};
}

}  // namespace

// One port's line in the tree. `device` is the key that ticks and RowOf match on, `inRun` marks
// rows of the current run, and `result` keeps the Finished event's result, where 0 counts as
// written.
struct MultiWriteWindow::Row {
    QString device;
    QTreeWidgetItem* item = nullptr;
    QProgressBar* bar = nullptr;
    bool inRun = false;
    bool done = false;
    int result = 0;
};

// State of one run. `rows` is indexed by the event's port, `finished` counts Finished events, and
// the run ends when that count reaches rows.size().
struct MultiWriteWindow::Run {
    std::unique_ptr<k7t::MultiClone> clone;
    QSocketNotifier* wake = nullptr;
    std::vector<Row*> rows;  // by the run's port index
    int finished = 0;
    bool cancelling = false;
};

MultiWriteWindow::MultiWriteWindow(k7t::FrameHost& frame, PortList ports)
    : QDialog(frame.Window()), m_frame(frame), m_history(&frame.History()), m_list(std::move(ports)),
      m_ports(new QTreeWidget(this)), m_intro(new QLabel(this)), m_summary(new QLabel(this)),
      m_refresh(new QPushButton(tr("&Refresh"), this)), m_start(new QPushButton(tr("&Start"), this)),
      m_cancel(new QPushButton(tr("Cancel"), this)), m_close(new QPushButton(tr("Close"), this)),
      m_addPort(new QPushButton(tr("&Add Port\u2026"), this))
{
    setObjectName(QStringLiteral("MultiWriteWindow"));
    setWindowTitle(tr("Write to Several Radios"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);

    m_intro->setText(
        tr("Tick the serial ports with a radio on their cloning cable, then Start. "
           "Every radio gets the open document, as Write does for one."));
    m_intro->setWordWrap(true);

    m_ports->setColumnCount(ColumnCount);
    m_ports->setHeaderLabels({tr("Port"), tr("Description"), tr("Radio"), tr("Progress"), tr("Result")});
    m_ports->setRootIsDecorated(false);
    m_ports->setUniformRowHeights(true);
    m_ports->setSelectionMode(QAbstractItemView::NoSelection);
    m_ports->setAllColumnsShowFocus(true);
    m_ports->header()->setStretchLastSection(true);
    // Widths are multiples of the width of "M", so they follow the font: 8 ems for Radio and 10
    // for Progress.
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    m_ports->setColumnWidth(RadioColumn, 8 * em);
    m_ports->setColumnWidth(ProgressColumn, 10 * em);
    // Only a change in the Port column, where the tick lives, re-evaluates the buttons; the text
    // Drain writes in other columns does not.
    connect(m_ports, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int column) {
        if (column == PortColumn)
            UpdateButtons();
    });

    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_start->setDefault(true);
    connect(m_refresh, &QPushButton::clicked, this, &MultiWriteWindow::Refresh);
    connect(m_start, &QPushButton::clicked, this, &MultiWriteWindow::Start);
    connect(m_cancel, &QPushButton::clicked, this, &MultiWriteWindow::Cancel);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_addPort, &QPushButton::clicked, this, [this] {
        const QString device =
            QInputDialog::getText(this, tr("Add Port"), tr("Device of the serial port (as --port takes it):"),
                                  QLineEdit::Normal, QStringLiteral("/dev/"))
                .trimmed();
        // The prefilled "/dev/" left alone counts as no answer.
        if (!device.isEmpty() && device != QLatin1String("/dev/"))
            AddPort(device);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_refresh);
    buttons->addWidget(m_addPort);
    buttons->addStretch(1);
    buttons->addWidget(m_start);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_intro);
    layout->addWidget(m_ports, 1);
    layout->addWidget(m_summary);
    layout->addLayout(buttons);

    // The rows are filled first, so the column widths sized to their contents are counted below.
    Refresh();
    // Every column in sight, with room for the longest usual result (a write and its
    // read-back) in the user's language, as far as the screen allows.
    const QString longest = k7t::TrCore(k7t::LoadString(k7t::IDS_CLONING_COMPLETED)).trimmed() + QLatin1Char(' ') +
                            k7t::TrCore(k7t::kVerified);
    int columns = 2 * m_ports->frameWidth() + m_ports->fontMetrics().horizontalAdvance(longest) + 2 * em;
    for (int c = 0; c < ResultColumn; ++c)
        columns += m_ports->columnWidth(c);
    const QMargins margins = layout->contentsMargins();
    // The width is the largest of the size hint, 56 ems, and the columns plus margins, capped at
    // nine tenths of the screen's available width. The height is at least 22 lines.
    int width = std::max({sizeHint().width(), 56 * em, columns + margins.left() + margins.right()});
    if (const QScreen* shown = screen())
        width = std::min(width, shown->availableGeometry().width() * 9 / 10);
    resize(width, std::max(sizeHint().height(), 22 * fontMetrics().height()));
}

// m_history is a QPointer, so when the history has been destroyed first, the unlock is skipped.
// m_run is destroyed after this body.
MultiWriteWindow::~MultiWriteWindow()
{
    // The run's destructor cancels and waits for the port threads: each is at most one
    // poll interval from seeing the cancel.
    if (m_run && m_history)
        m_history->SetLocked(false);
}

bool MultiWriteWindow::IsRunning() const
{
    return m_run != nullptr;
}

// Refused during a run: the run's rows point into m_rows, which this clears.
void MultiWriteWindow::Refresh()
{
    if (IsRunning())
        return;
    std::vector<QString> ticked;
    for (const auto& row : m_rows) {
        if (row->item->checkState(PortColumn) == Qt::Checked)
            ticked.push_back(row->device);
    }
    m_ports->clear();
    m_rows.clear();
    // Without a port list, only the mapped and added devices are offered.
    std::vector<PortSettingsDialog::Port> ports = m_list ? m_list() : std::vector<PortSettingsDialog::Port>{};
    // The tool takes any device: the system's list misses network serial ports,
    // simulators and links, which Port Settings or the person may name.
    QStringList others;
    // Slots 1 to 4 hold the devices mapped to COM1 ... COM4; an empty entry means that slot is
    // unmapped.
    for (unsigned n = 1; n <= 4; ++n) {
        const std::string mapped = k7t::settings::kPortDevice.Read(m_frame.Settings(), n);
        if (!mapped.empty())
            others << QString::fromStdString(mapped);
    }
    others << m_addedPorts;
    for (const QString& device : others) {
        // A device the list already has, by its path or its by-id link, is not added twice.
        // Otherwise it gets a row with no description and -1 in its last two fields.
        const bool listed = std::any_of(ports.begin(), ports.end(), [&](const PortSettingsDialog::Port& port) {
            return port.device == device || (!port.byId.isEmpty() && port.byId == device);
        });
        if (!listed)
            ports.push_back({device, {}, {}, {}, {}, -1, -1});
    }
    for (const PortSettingsDialog::Port& port : ports)
        AddRow(port, std::find(ticked.begin(), ticked.end(), port.device) != ticked.end());
    m_ports->resizeColumnToContents(PortColumn);
    m_ports->resizeColumnToContents(DescriptionColumn);
    m_summary->setText(m_rows.empty() ? tr("No serial port found. Connect the cloning cables, then Refresh.")
                                      : QString());
    UpdateButtons();
}

void MultiWriteWindow::AddPort(const QString& device)
{
    if (IsRunning())
        return;
    // Added devices are kept for later refreshes without duplicates, and the device's row is
    // ticked even when the system already listed it.
    if (!m_addedPorts.contains(device))
        m_addedPorts << device;
    Refresh();
    SetChecked(device, true);
}

void MultiWriteWindow::SetPortList(PortList ports)
{
    m_list = std::move(ports);
    Refresh();
}

void MultiWriteWindow::AddRow(const PortSettingsDialog::Port& port, bool checked)
{
    auto row = std::make_unique<Row>();
    row->device = port.device;
    // Named as the COM Port menu names it where one of COM1 ... COM4 stands for it.
    QString name = port.device;
    // Example: with COM2 mapped to /dev/ttyUSB0, that row reads "COM2 (/dev/ttyUSB0)". The first
    // matching number wins.
    for (int n = 1; n <= 4; ++n) {
        const QString mapped = QString::fromStdString(k7t::DevicePathForPort(m_frame.Settings(), n));
        if (mapped == port.device || (!port.byId.isEmpty() && mapped == port.byId)) {
            name = QStringLiteral("COM%1 (%2)").arg(n).arg(port.device);
            break;
        }
    }
    QStringList description;
    for (const QString& part : {port.description, port.manufacturer, port.serialNumber}) {
        if (!part.isEmpty())
            description << part;
    }
    row->item = new QTreeWidgetItem(m_ports);
    row->item->setText(PortColumn, name);
    row->item->setText(DescriptionColumn, description.join(QStringLiteral(", ")));
    if (!port.byId.isEmpty())
        row->item->setToolTip(PortColumn, port.byId);
    // Checkable but not selectable; UpdateButtons takes away checkability during a run.
    row->item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    row->item->setCheckState(PortColumn, checked ? Qt::Checked : Qt::Unchecked);
    m_rows.push_back(std::move(row));
}

int MultiWriteWindow::RowOf(const QString& device) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->device == device)
            return static_cast<int>(i);
    }
    return -1;
}

bool MultiWriteWindow::SetChecked(const QString& device, bool checked)
{
    const int row = RowOf(device);
    if (row < 0)
        return false;
    m_rows[static_cast<std::size_t>(row)]->item->setCheckState(PortColumn, checked ? Qt::Checked : Qt::Unchecked);
    return true;
}

QString MultiWriteWindow::CellText(int row, Column column) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return {};
    return m_rows[static_cast<std::size_t>(row)]->item->text(column);
}

// Gives -1 for a row out of range or a row never given a bar in a run.
int MultiWriteWindow::ProgressOf(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return -1;
    const QProgressBar* bar = m_rows[static_cast<std::size_t>(row)]->bar;
    return bar ? bar->value() : -1;
}

void MultiWriteWindow::UpdateButtons()
{
    const bool running = IsRunning();
    bool any = false;
    for (const auto& row : m_rows)
        any = any || row->item->checkState(PortColumn) == Qt::Checked;
    m_start->setEnabled(!running && any);
    m_cancel->setEnabled(running);
    m_refresh->setEnabled(!running);
    m_addPort->setEnabled(!running);
    m_close->setEnabled(!running);
    // The ticks stand for the run that goes on.
    for (const auto& row : m_rows) {
        const Qt::ItemFlags flags = running ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
        // A change of flags is an item change too, which leads back here.
        if (row->item->flags() != flags)
            row->item->setFlags(flags);
    }
}

void MultiWriteWindow::Start()
{
    if (IsRunning())
        return;
    // Rows are collected in tree order, and that order is each port's index in the run: devices,
    // lines and rows line up position by position.
    std::vector<Row*> ticked;
    for (const auto& row : m_rows) {
        if (row->item->checkState(PortColumn) == Qt::Checked)
            ticked.push_back(row.get());
    }
    if (ticked.empty())
        return;
    std::vector<std::string> devices;
    std::vector<std::string> lines;
    for (const Row* row : ticked) {
        devices.push_back(row->device.toStdString());
        lines.push_back(row->item->text(PortColumn).toStdString());
    }
    // The questions and the preparation are the document's, as a single write's are;
    // the preparation is an undo step when it changes the data.
    std::optional<k7t::MultiClone::Options> options;
    k7t::CloneResult declined = k7t::CloneResult::Failed;
    // `options` stays empty when PrepareSeveralWrite gives nothing, and Start then returns before
    // any row, lock or notifier is touched.
    m_history->Run(k7t::CommandHistory::Record, tr("Write to Several Radios"),
                   [&] { options = k7t::PrepareSeveralWrite(m_frame.Document(), devices, lines, declined); });
    if (!options)
        return;

    // From here IsRunning is true, so Refresh, AddPort and a second Start are refused until EndRun
    // resets m_run.
    m_run = std::make_unique<Run>();
    m_run->clone = std::make_unique<k7t::MultiClone>(std::move(*options));
    m_run->rows = ticked;
    for (const auto& row : m_rows) {
        row->inRun = std::find(ticked.begin(), ticked.end(), row.get()) != ticked.end();
        row->done = false;
        row->result = 0;
        // A bar only on the rows of this run.
        if (row->inRun && !row->bar) {
            row->bar = new QProgressBar(m_ports);
            row->bar->setRange(0, 100);
            m_ports->setItemWidget(row->item, ProgressColumn, row->bar);
        } else if (!row->inRun && row->bar) {
            m_ports->removeItemWidget(row->item, ProgressColumn);
            row->bar = nullptr;
        }
        if (row->bar)
            row->bar->setValue(0);
        row->item->setText(RadioColumn, {});
        // Rows outside this run are blanked, so an earlier run's results do not mix with this
        // one's.
        row->item->setText(ResultColumn, row->inRun ? PhaseText(k7t::ClonePhase::Waiting) : QString());
        row->item->setToolTip(ResultColumn, {});
    }
    m_summary->setText(tr("Writing to the radios..."));
    // Nothing may change the document until the last radio has its data.
    m_history->SetLocked(true);
    // The port threads only queue their reports; they are taken here, on this thread,
    // when the queue's descriptor says something waits.
    m_run->wake = new QSocketNotifier(m_run->clone->WakeFd(), QSocketNotifier::Read, this);
    connect(m_run->wake, &QSocketNotifier::activated, this, &MultiWriteWindow::Drain);
    m_run->clone->Start();
    UpdateButtons();
    emit runningChanged(true);
}

void MultiWriteWindow::Cancel()
{
    // A second Cancel, or one with no run, does nothing. Rows end only when the clone reports
    // their Finished events.
    if (!m_run || m_run->cancelling)
        return;
    m_run->cancelling = true;
    m_run->clone->Cancel();
    m_cancel->setEnabled(false);
    m_summary->setText(tr("Stopping the writes..."));
}

void MultiWriteWindow::Drain()
{
    if (!m_run)
        return;
    for (const k7t::MultiCloneEvent& event : m_run->clone->TakeEvents()) {
        // An event whose port lies outside the run's rows is skipped, since `rows` is indexed by
        // it.
        if (event.port >= m_run->rows.size())
            continue;
        Row& row = *m_run->rows[event.port];
        switch (event.kind) {
        case k7t::MultiCloneEvent::Kind::Phase:
            // Each new phase starts its bar over from 0.
            row.bar->setValue(0);
            row.item->setText(ResultColumn, PhaseText(event.phase));
            break;
        case k7t::MultiCloneEvent::Kind::Progress:
            row.bar->setValue(event.progress);
            break;
        case k7t::MultiCloneEvent::Kind::Transceiver:
            row.item->setText(RadioColumn, FromUtf8(event.destination));
            break;
        case k7t::MultiCloneEvent::Kind::Finished:
            Finish(row, static_cast<int>(event.result), FromUtf8(event.status), FromUtf8(event.message));
            ++m_run->finished;
            break;
        }
    }
    // The count is checked after the whole batch, so EndRun runs once, after the last Finished
    // event has been shown; later calls find m_run reset and return.
    if (m_run->finished == static_cast<int>(m_run->rows.size()))
        EndRun();
}

void MultiWriteWindow::Finish(Row& row, int result, const QString& text, const QString& message)
{
    row.done = true;
    row.result = result;
    // Only a success fills the bar; after a failure it stays where it stopped.
    if (result == 0)
        row.bar->setValue(100);
    row.item->setText(ResultColumn, text);
    // The whole message that a single write shows in its box.
    row.item->setToolTip(ResultColumn, message);
    // Each radio plays the result signal as soon as it ends, chosen by whether its result is 0.
    CCloneRsIoManager::PlayResultSignal(m_frame.Ui(), result == 0);
}

void MultiWriteWindow::EndRun()
{
    // Results of 0 count as written and Cancelled as cancelled; anything else counts as failed.
    // Example: 5 radios with 3 written and 1 cancelled give "Radios written: 3 of 5. Failed: 1.
    // Cancelled: 1."
    int written = 0;
    int cancelled = 0;
    for (const Row* row : m_run->rows) {
        if (row->result == 0)
            ++written;
        else if (row->result == static_cast<int>(k7t::CloneResult::Cancelled))
            ++cancelled;
    }
    const int total = static_cast<int>(m_run->rows.size());
    const int failed = total - written - cancelled;
    QString summary = tr("Radios written: %1 of %2.").arg(written).arg(total);
    if (failed > 0)
        summary += QLatin1Char(' ') + tr("Failed: %1.").arg(failed);
    if (cancelled > 0)
        summary += QLatin1Char(' ') + tr("Cancelled: %1.").arg(cancelled);
    m_summary->setText(summary);
    m_frame.SetMessageText(QLatin1Char(' ') + summary);

    // EndRun is reached from the notifier's own activated signal through Drain, so the notifier is
    // disabled and deleted later rather than at once; resetting m_run then destroys the clone.
    m_run->wake->setEnabled(false);
    m_run->wake->deleteLater();
    m_run.reset();
    m_history->SetLocked(false);
    // Backups were kept: the backups window lists them.
    m_history->Sync(k7t::changed::Exchange);
    UpdateButtons();
    emit runningChanged(false);
    emit finished();
}

void MultiWriteWindow::reject()
{
    // Escape while the radios are written asks them to stop; the window stays to show how
    // each one ended.
    if (IsRunning()) {
        Cancel();
        return;
    }
    QDialog::reject();
}

void MultiWriteWindow::closeEvent(QCloseEvent* event)
{
    // Closing during a run only asks the writes to stop, as Escape does; the window stays open so
    // each row's outcome can still be read.
    if (IsRunning()) {
        Cancel();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
