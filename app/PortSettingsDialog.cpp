/*
 * Lists the serial ports the system reports and lets the user bind each of COM1 to COM4 to a
 * device path, which is stored in the profile on OK. SystemPorts asks the ports module first and
 * falls back to a plain device scan. The constructor takes that list from its caller, fills a
 * read-only table and builds four editable combo boxes that offer each device and its by-id name,
 * preset from the profile. accept writes the four combo texts back, and any field left empty gets
 * the port's default device.
 */
#include "app/PortSettingsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/SerialPorts.h"
#include "platform/Settings.h"

std::vector<PortSettingsDialog::Port> PortSettingsDialog::SystemPorts()
{
    std::vector<Port> ports;
    // Without the ports module (Qt Serial Port), the devices are listed without names.
    std::vector<k7t::SystemPort> system;
    std::string error;
    // `error` is not read afterwards. Any failure shows up only as an empty `system`, which starts
    // the fallback below.
    k7t::ListSystemPorts(K7T_PORTS_MODULE, K7T_MODULE_DIR, system, error);
    for (const k7t::SystemPort& info : system) {
        Port port;
        port.device = QString::fromStdString(info.device);
        port.description = QString::fromStdString(info.description);
        port.manufacturer = QString::fromStdString(info.manufacturer);
        port.serialNumber = QString::fromStdString(info.serialNumber);
        port.byId = QString::fromStdString(k7t::SerialByIdName(info.device));
        // Only USB ports get ids. Other ports keep -1, which leaves their "USB id" cell empty.
        if (info.usb) {
            port.vendorId = static_cast<int>(info.vendor);
            port.productId = static_cast<int>(info.product);
        }
        ports.push_back(port);
    }
    // Fallback: the ports carry only a device path. Description, maker, serial number and by-id
    // name stay empty and the ids stay -1.
    if (ports.empty()) {
        for (const std::string& device : k7t::ListSerialDevices()) {
            Port port;
            port.device = QString::fromStdString(device);
            ports.push_back(port);
        }
    }
    return ports;
}

PortSettingsDialog::PortSettingsDialog(k7t::Profile& profile, std::vector<Port> ports, QWidget* parent)
    : QDialog(parent), m_profile(profile), m_ports(std::move(ports)), m_table(new QTableWidget(this))
{
    setWindowTitle(tr("Port Settings"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    const QStringList titles = {tr("Device"),        tr("Description"), tr("Maker"),
                                tr("Serial number"), tr("USB id"),      tr("Stable name")};
    m_table->setColumnCount(static_cast<int>(titles.size()));
    m_table->setHorizontalHeaderLabels(titles);
    // One row per port, in the order the list was given.
    m_table->setRowCount(static_cast<int>(m_ports.size()));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    // Tab leaves the list for the next control; the arrows move between its cells.
    m_table->setTabKeyNavigation(false);
    for (int row = 0; row < static_cast<int>(m_ports.size()); ++row) {
        const Port& port = m_ports[static_cast<std::size_t>(row)];
        // Each id is zero-padded to four hex digits. Vendor 0x403 and product 0x6001 show as
        // "0403:6001".
        const QString usb = port.vendorId >= 0 ? QStringLiteral("%1:%2")
                                                     .arg(port.vendorId, 4, 16, QLatin1Char('0'))
                                                     .arg(port.productId, 4, 16, QLatin1Char('0'))
                                               : QString();
        const QStringList cells = {port.device, port.description, port.manufacturer, port.serialNumber, usb, port.byId};
        for (int column = 0; column < cells.size(); ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto* assign = new QGroupBox(tr("Ports of the COM Port menu"), this);
    auto* form = new QFormLayout(assign);
    // COM n is kept in m_devices[n - 1]. The combo boxes are editable so any path can be typed,
    // and NoInsert keeps typed text out of the item list.
    for (int n = 1; n <= 4; ++n) {
        auto* combo = new QComboBox(assign);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        for (const Port& port : m_ports) {
            combo->addItem(port.device);
            // A port with a by-id name is offered twice, under its plain device and under its
            // stable name.
            if (!port.byId.isEmpty())
                combo->addItem(port.byId);
        }
        // The profile's device is shown even when it is not among the listed items.
        combo->setCurrentText(QString::fromStdString(k7t::DevicePathForPort(m_profile, n)));
        m_devices[n - 1] = combo;
        // "&" makes the digit the mnemonic, so Alt+1 jumps to COM1's field.
        form->addRow(tr("COM&%1").arg(n), combo);
    }
    auto* note = new QLabel(tr("A stable name (/dev/serial/by-id/...) stays with the same USB cable "
                               "whichever socket it is plugged into."),
                            this);
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    auto* found = new QLabel(tr("Serial ports found:"), this);
    found->setBuddy(m_table);
    // The table has no text of its own, so screen readers announce it with the label's words.
    m_table->setAccessibleName(found->text());
    layout->addWidget(found);
    layout->addWidget(m_table, 1);
    layout->addWidget(assign);
    layout->addWidget(note);
    layout->addWidget(buttons);
    // Wide enough for every column of the port list (the stable names are long), as far
    // as the screen allows.
    int columns = 2 * m_table->frameWidth();
    for (int c = 0; c < m_table->columnCount(); ++c)
        columns += m_table->columnWidth(c);
    const QMargins margins = layout->contentsMargins();
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    int width = std::max({sizeHint().width(), 52 * em, columns + margins.left() + margins.right()});
    if (const QScreen* shown = screen())
        width = std::min(width, shown->availableGeometry().width() * 9 / 10);
    resize(width, sizeHint().height());
}

QString PortSettingsDialog::DeviceFor(int n) const
{
    // Trimming makes a field holding only spaces count as empty in accept.
    return m_devices[n - 1]->currentText().trimmed();
}

void PortSettingsDialog::SetDeviceFor(int n, const QString& device)
{
    m_devices[n - 1]->setCurrentText(device);
}

void PortSettingsDialog::accept()
{
    // Example: a cleared COM2 field stores DefaultDevicePath(2), not an empty string.
    for (int n = 1; n <= 4; ++n) {
        QString device = DeviceFor(n);
        // An emptied field goes back to the port's usual device.
        if (device.isEmpty())
            device = QString::fromStdString(k7t::DefaultDevicePath(n));
        k7t::settings::kPortDevice.Write(m_profile, static_cast<unsigned>(n), device.toStdString());
    }
    // The base class closes the dialog only after all four devices have been written.
    QDialog::accept();
}
