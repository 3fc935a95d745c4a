// The ports module's entry point: Qt Serial Port's port list, inside pr-k7t-cli.
#include <QSerialPortInfo>

#include "platform/SerialPortsModule.h"

// Calls sink once for each port that Qt Serial Port lists, then returns the count. The strings
// point into byte arrays that live only for that loop pass, so the sink must copy anything it
// keeps.
extern "C" __attribute__((visibility("default"))) int k7t_serial_ports_v1(void* context, K7tSerialPortSink sink)
{
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : ports) {
        const QByteArray device = info.systemLocation().toUtf8();
        const QByteArray description = info.description().toUtf8();
        const QByteArray manufacturer = info.manufacturer().toUtf8();
        const QByteArray serialNumber = info.serialNumber().toUtf8();
        // The identifiers are passed only when both are known. Otherwise usb is 0 and both
        // identifiers are 0.
        const bool usb = info.hasVendorIdentifier() && info.hasProductIdentifier();
        const K7tSerialPortInfo port{device.constData(),
                                     description.constData(),
                                     manufacturer.constData(),
                                     serialNumber.constData(),
                                     usb ? 1 : 0,
                                     usb ? info.vendorIdentifier() : 0u,
                                     usb ? info.productIdentifier() : 0u};
        sink(context, &port);
    }
    return static_cast<int>(ports.size());
}
