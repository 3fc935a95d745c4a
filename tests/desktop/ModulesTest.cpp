// The modules the program loads when first needed (the signal tones' sound output, the
// print dialogs, the port list): each loads with every symbol resolved and gives this
// version's entry, which works.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <dlfcn.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PrintDialogs.h"
#include "app/ToneOutput.h"
#include "platform/SerialPortsModule.h"

namespace k7t::test {
// This build's modules (written by the build).
extern const char* const kSoundModule;
extern const char* const kPrintingModule;
extern const char* const kPortsModule;
}  // namespace k7t::test

namespace {

void* Entry(const char* path, const char* symbol)
{
    void* handle = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        qWarning("%s", ::dlerror());
        return nullptr;
    }
    return ::dlsym(handle, symbol);
}

}  // namespace

class ModulesTest : public QObject {
    Q_OBJECT

private slots:
    void soundGivesAnOutputThatPlays()
    {
        auto make = reinterpret_cast<k7t::MakeToneOutput>(Entry(k7t::test::kSoundModule, k7t::kMakeToneOutputSymbol));
        QVERIFY(make);
        // No sound device (a build machine) is no output, not a failure.
        const std::unique_ptr<k7t::ToneOutput> output(make());
        if (output) {
            output->Play(QByteArray(k7t::kToneSampleRate / 100 * 2, '\0'));
            output->Stop();
        }
    }

    void printingShowsTheDialogOverThePlan_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::newRow("print") << false;
        QTest::newRow("preview") << true;
    }

    void printingShowsTheDialogOverThePlan()
    {
        QFETCH(bool, preview);
        auto show = reinterpret_cast<k7t::PrintPlanFunction>(Entry(k7t::test::kPrintingModule, k7t::kPrintPlanSymbol));
        QVERIFY(show);
        QWidget parent;
        QString shown;
        QTimer::singleShot(0, &parent, [&shown] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<QDialog*>(modal);
            if (!dialog)
                return;
            shown = QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        });
        const QString html = QStringLiteral("<h1>INT</h1><table><tr><td>01</td></tr></table>");
        const QString title = QStringLiteral("boat.zcf");
        const k7t::PrintRequest request{&html, &title, &parent, preview};
        show(&request);
        QCOMPARE(shown, preview ? QStringLiteral("QPrintPreviewDialog") : QStringLiteral("QPrintDialog"));
    }

    void portsListsThroughItsSink()
    {
        auto list = reinterpret_cast<K7tSerialPortsFunction>(Entry(k7t::test::kPortsModule, k7t::kSerialPortsSymbol));
        QVERIFY(list);
        std::vector<std::string> devices;
        const int count = list(&devices, [](void* context, const K7tSerialPortInfo* port) {
            static_cast<std::vector<std::string>*>(context)->emplace_back(port->device);
        });
        // A build machine may have no serial port at all; each one reported is a device.
        QCOMPARE(count, static_cast<int>(devices.size()));
        for (const std::string& device : devices)
            QVERIFY(device.rfind("/dev/", 0) == 0);
    }
};

QTEST_MAIN(ModulesTest)
#include "ModulesTest.moc"
