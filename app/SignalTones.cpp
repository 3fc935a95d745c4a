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
}  // namespace

SignalTones::SignalTones() = default;
SignalTones::~SignalTones()
{
    if (m_sink)
        m_sink->stop();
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

void SignalTones::Play(int frequencyHz, int durationMs, const std::function<void(int)>& wait)
{
    if (durationMs <= 0)
        return;
    if (!HaveSound()) {
        QApplication::beep();
        wait(durationMs);
        return;
    }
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
    m_sink->stop();
    m_buffer->close();
    m_buffer->setData(pcm);
    m_buffer->open(QIODevice::ReadOnly);
    m_sink->start(m_buffer.get());
    wait(durationMs);
}

}  // namespace k7t
