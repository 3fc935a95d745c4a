#pragma once

#include <QDialog>
#include <QString>

#include <vector>

class QComboBox;
class QTableWidget;

namespace k7t {
class Profile;
}

// COM Port > Port Settings...: the serial ports that the system reports, and which
// device each of COM1 ... COM4 stands for ("CommPort"/"Device1" ... "Device4").
class PortSettingsDialog : public QDialog {
    Q_OBJECT
public:
    struct Port {
        QString device;  // /dev/ttyUSB0
        QString description;
        QString manufacturer;
        QString serialNumber;
        QString byId;  // its /dev/serial/by-id name, if any
        int vendorId = -1;
        int productId = -1;
    };

    // The ports present now: Qt Serial Port's list, with the core's device scan where it
    // has nothing.
    static std::vector<Port> SystemPorts();

    PortSettingsDialog(k7t::Profile& profile, std::vector<Port> ports, QWidget* parent = nullptr);

    // The device chosen for COM n (1..4).
    QString DeviceFor(int n) const;
    void SetDeviceFor(int n, const QString& device);
    QTableWidget* PortTable() const { return m_table; }

    // Writes the four assignments on OK.
    void accept() override;

private:
    k7t::Profile& m_profile;
    std::vector<Port> m_ports;
    QTableWidget* m_table;
    QComboBox* m_devices[4] = {};
};
