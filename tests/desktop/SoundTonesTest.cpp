// The signal tones through the sound module (pr-k7t-sound.so beside this program, as
// beside pr-k7t) on a real display: sound_tones.sh runs it with a sound server of its own
// whose only output is a null sink, and hears on that sink what this test played.
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include "app/QtUiServices.h"
#include "app/SignalTones.h"
#include "clone/CCloneRsIoManager.h"

class SoundTonesTest : public QObject {
    Q_OBJECT

private slots:
    void failureSignalPlaysItsFourTones()
    {
        QVERIFY2(QGuiApplication::platformName() != QLatin1String("offscreen"), "needs a display: run sound_tones.sh");
        QVERIFY(!qEnvironmentVariableIsSet("K7T_NO_SOUND"));
        k7t::QtUiServices ui;
        QSignalSpy started(&ui.Tones(), &k7t::SignalTones::ToneStarted);
        CCloneRsIoManager::PlayResultSignal(ui, false);
        QTRY_VERIFY_WITH_TIMEOUT(!ui.Tones().IsPlaying(), 10000);
        QCOMPARE(started.count(), 4);
        QCOMPARE(started.front().at(0).toInt(), 500);
    }
};

QTEST_MAIN(SoundTonesTest)
#include "SoundTonesTest.moc"
