#include "app/SignalTones.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace k7t {

namespace {
constexpr int kSampleRate = 48000;
constexpr double kAmplitude = 0.3 * 32767;
constexpr int kFadeSamples = kSampleRate / 500;  // 2 ms: no click at either end

QByteArray SinePcm(int frequencyHz, int durationMs)
{
    const int samples = kSampleRate * durationMs / 1000;
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<qint16*>(pcm.data());
    for (int i = 0; i < samples; ++i) {
        double gain = 1.0;
        if (i < kFadeSamples)
            gain = static_cast<double>(i) / kFadeSamples;
        else if (samples - i < kFadeSamples)
            gain = static_cast<double>(samples - i) / kFadeSamples;
        const double phase = 2.0 * std::numbers::pi * frequencyHz * i / kSampleRate;
        out[i] = qToLittleEndian(static_cast<qint16>(kAmplitude * gain * std::sin(phase)));
    }
    return pcm;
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
    if (m_sink)
        m_sink->stop();
}

void SignalTones::StartNext()
{
    if (m_queue.empty()) {
        if (m_sink)
            m_sink->stop();
        return;
    }
    const Segment segment = m_queue.front();
    m_queue.pop_front();
    if (segment.frequencyHz > 0)
        Sound(segment);
    else if (m_sink)
        m_sink->stop();
    m_segmentEnd.start(segment.durationMs);
}

void SignalTones::Sound(const Segment& tone)
{
    if (!HaveSound()) {
        QApplication::beep();
    } else {
        m_sink->stop();
        m_buffer->close();
        m_buffer->setData(SinePcm(tone.frequencyHz, tone.durationMs));
        m_buffer->open(QIODevice::ReadOnly);
        m_sink->start(m_buffer.get());
    }
    emit ToneStarted(tone.frequencyHz, tone.durationMs);
}

bool SignalTones::HaveSound()
{
    if (m_probed)
        return m_haveSound;
    m_probed = true;
    // Without a display there is nobody to hear it; tests run there.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || qEnvironmentVariableIsSet("K7T_NO_SOUND"))
        return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return false;
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_buffer = std::make_unique<QBuffer>();
    m_haveSound = true;
    return true;
}

void SignalTones::ReleaseSound()
{
    if (m_sink) {
        m_sink->stop();
        m_sink.reset();
    }
    m_buffer.reset();
    m_haveSound = false;
}

}  // namespace k7t
