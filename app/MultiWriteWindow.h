#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "app/PortSettingsDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace k7t {
class DocumentHistory;
class FrameHost;
}  // namespace k7t

// Clone > Write to Several Radios...: the open document written to the radios on several
// cables at once. One row per serial port: a check box, the radio it reported, a bar and
// the outcome. The main window stays open to look at while the radios are written, but
// the document's history is locked, so nothing changes what is being sent.
class MultiWriteWindow : public QDialog {
    Q_OBJECT
public:
    using PortList = std::function<std::vector<PortSettingsDialog::Port>()>;
    enum Column { PortColumn, DescriptionColumn, RadioColumn, ProgressColumn, ResultColumn, ColumnCount };

    // `ports` lists the serial ports now (the port settings' list; a test's own devices).
    MultiWriteWindow(k7t::FrameHost& frame, PortList ports);
    // A run still going is cancelled and waited for: its threads use this window's rows.
    ~MultiWriteWindow() override;

    bool IsRunning() const;
    // Lists the ports again; ticks survive for the ports still there.
    void Refresh();
    // Where the ports come from from now on (a test's simulated radios); lists them.
    void SetPortList(PortList ports);
    // A device that the system does not list (a network serial port, a simulator, a
    // link), ticked and offered from now on as the ports mapped to COM1 ... COM4 are; a
    // bad one is refused when the run starts, with the port message.
    void AddPort(const QString& device);
    // Ticks or clears the row of `device`; false when no row has it.
    bool SetChecked(const QString& device, bool checked);
    // Starts the writes to the ticked ports, after the questions a single write asks.
    void Start();
    // Asks every radio's write to stop; their rows end as cancelled.
    void Cancel();

    QTreeWidget* Ports() const { return m_ports; }
    QPushButton* StartButton() const { return m_start; }
    QPushButton* CancelButton() const { return m_cancel; }
    QPushButton* RefreshButton() const { return m_refresh; }
    QPushButton* AddPortButton() const { return m_addPort; }
    QLabel* Summary() const { return m_summary; }
    // The row of `device`; -1 when none.
    int RowOf(const QString& device) const;
    QString CellText(int row, Column column) const;
    int ProgressOf(int row) const;

signals:
    // A run began or ended: the frame's commands follow.
    void runningChanged(bool running);
    // Every ticked radio has its outcome.
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    struct Row;
    struct Run;

    void AddRow(const PortSettingsDialog::Port& port, bool checked);
    void UpdateButtons();
    // Takes what the radios' writes reported since the last look, on the GUI thread.
    void Drain();
    // A radio's outcome: the status text of a single write, its box's text on hover.
    void Finish(Row& row, int result, const QString& text, const QString& message);
    void EndRun();

    k7t::FrameHost& m_frame;
    // Goes before this window when the frame closes.
    QPointer<k7t::DocumentHistory> m_history;
    PortList m_list;
    QTreeWidget* m_ports;
    QLabel* m_intro;
    QLabel* m_summary;
    QPushButton* m_refresh;
    QPushButton* m_start;
    QPushButton* m_cancel;
    QPushButton* m_close;
    QPushButton* m_addPort;
    QStringList m_addedPorts;
    std::vector<std::unique_ptr<Row>> m_rows;
    std::unique_ptr<Run> m_run;
};
