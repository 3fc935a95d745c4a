// The signal tones' sound module as the program loads it on the first tone: it loads with
// every symbol resolved and gives this version's entry, whose output (where the machine
// has a sound device) plays and stops.
#include <QTest>

#include <dlfcn.h>

#include <memory>

#include "app/ToneOutput.h"

class SoundModuleTest : public QObject {
    Q_OBJECT

private slots:
    void loadsAndGivesItsEntry()
    {
        void* handle = ::dlopen(K7T_SOUND_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(handle, ::dlerror());
        auto make = reinterpret_cast<k7t::MakeToneOutput>(::dlsym(handle, k7t::kMakeToneOutputSymbol));
        QVERIFY(make);
        // No sound device (a build machine) is no output, not a failure.
        const std::unique_ptr<k7t::ToneOutput> output(make());
        if (output) {
            output->Play(QByteArray(k7t::kToneSampleRate / 100 * 2, '\0'));
            output->Stop();
        }
    }
};

QTEST_MAIN(SoundModuleTest)
#include "SoundModuleTest.moc"
