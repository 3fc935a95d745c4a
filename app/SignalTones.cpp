/*
 * Plays a queue of tones and pauses one after another without blocking the caller. Queue appends a
 * segment and starts it at once when the single-shot timer is idle. Each timeout calls StartNext
 * again, which pops the next segment, sounds or silences it and rearms the timer for its length,
 * so an active timer means a segment is in progress. The output is made on the first tone from a
 * separate module, and the desktop bell stands in when that fails.
 */
#include "app/SignalTones.h"

#include <QApplication>
#include <QtEndian>

#include <cmath>
#include <numbers>

#include "app/ToneOutput.h"
#include "platform/Modules.h"
#include "platform/Translatable.h"

namespace k7t {

namespace {
constexpr int kSampleRate = kToneSampleRate;
// 30 % of full 16-bit scale, about 9830, so the tones stay well below clipping.
constexpr double kAmplitude = 0.3 * 32767;
constexpr int kFadeSamples = kSampleRate / 500;  // 2 ms: no click at either end

QByteArray SinePcm(int frequencyHz, int durationMs)
{
    // For example, 100 ms gives 4800 mono samples, two bytes each in a 9600-byte buffer.
    const int samples = kSampleRate * durationMs / 1000;
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<qint16*>(pcm.data());
    for (int i = 0; i < samples; ++i) {
        double gain = 1.0;
        // Linear ramps over the first and last 96 samples; a segment shorter than two ramps fades
        // in and out without ever reaching full gain.
        if (i < kFadeSamples)
            gain = static_cast<double>(i) / kFadeSamples;
        else if (samples - i < kFadeSamples)
            gain = static_cast<double>(samples - i) / kFadeSamples;
        const double phase = 2.0 * std::numbers::pi * frequencyHz * i / kSampleRate;
        out[i] = qToLittleEndian(static_cast<qint16>(kAmplitude * gain * std::sin(phase)));
    }
    return pcm;
}

// The sound module's entry, or null when it is missing or not this version's.
MakeToneOutput SoundModuleEntry()
{
    std::string error;
    return reinterpret_cast<MakeToneOutput>(k7t::LoadModuleSymbol(
        K7T_SOUND_MODULE, K7T_MODULE_DIR, K7T_TR_NOOP("Core", "sound"), kMakeToneOutputSymbol, error));
}

}  // namespace

SignalTones::SignalTones(QObject* parent) : QObject(parent)
{
    m_segmentEnd.setSingleShot(true);
    m_segmentEnd.setTimerType(Qt::PreciseTimer);
    connect(&m_segmentEnd, &QTimer::timeout, this, &SignalTones::StartNext);
    // The sound server's stream must not keep the process after its window is gone.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            Stop();
            ReleaseSound();
        });
}

SignalTones::~SignalTones()
{
    Stop();
    ReleaseSound();
}

void SignalTones::Queue(int frequencyHz, int durationMs)
{
    if (durationMs <= 0)
        return;
    m_queue.push_back({frequencyHz, durationMs});
    // Start here only when no segment is running; otherwise the timer's timeout reaches this
    // segment in turn.
    if (!m_segmentEnd.isActive())
        StartNext();
}

bool SignalTones::IsPlaying() const
{
    return m_segmentEnd.isActive() || !m_queue.empty();
}

void SignalTones::Stop()
{
    m_queue.clear();
    m_segmentEnd.stop();
    if (m_output)
        m_output->Stop();
}

void SignalTones::StartNext()
{
    // The queue is drained, so silence whatever the last tone left playing.
    if (m_queue.empty()) {
        if (m_output)
            m_output->Stop();
        return;
    }
    const Segment segment = m_queue.front();
    m_queue.pop_front();
    if (segment.frequencyHz > 0)
        Sound(segment);
    else if (m_output)
        m_output->Stop();
    // Pauses are timed the same way, so their length is kept even though nothing sounds.
    m_segmentEnd.start(segment.durationMs);
}

void SignalTones::Sound(const Segment& tone)
{
    if (!HaveSound()) {
        QApplication::beep();
    } else {
        m_output->Play(SinePcm(tone.frequencyHz, tone.durationMs));
    }
    emit ToneStarted(tone.frequencyHz, tone.durationMs);
}

bool SignalTones::HaveSound()
{
    // The module is probed only once; after ReleaseSound this keeps answering false, so later
    // tones fall back to the bell.
    if (m_probed)
        return m_haveSound;
    m_probed = true;
    // Without a display there is nobody to hear it; tests run there.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || qEnvironmentVariableIsSet("K7T_NO_SOUND"))
        return false;
    const MakeToneOutput make = SoundModuleEntry();
    m_output.reset(make ? make() : nullptr);
    m_haveSound = m_output != nullptr;
    return m_haveSound;
}

void SignalTones::ReleaseSound()
{
    m_output.reset();
    m_haveSound = false;
}

}  // namespace k7t
