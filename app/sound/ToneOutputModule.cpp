// The module pr-k7t-sound.so: the signal tones' output on Qt Multimedia.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <memory>

#include "app/ToneOutput.h"

namespace {

// Plays PCM clips through one audio sink that pulls from one buffer.
class SinkOutput final : public k7t::ToneOutput {
public:
    SinkOutput(const QAudioDevice& device, const QAudioFormat& format) : m_sink(device, format) {}
    ~SinkOutput() override { m_sink.stop(); }

    void Play(const QByteArray& pcm) override
    {
        // The sink stops reading the buffer before its data is replaced and reopened, so a new
        // clip cuts off one that is still playing.
        m_sink.stop();
        m_buffer.close();
        m_buffer.setData(pcm);
        m_buffer.open(QIODevice::ReadOnly);
        m_sink.start(&m_buffer);
    }

    void Stop() override { m_sink.stop(); }

private:
    QAudioSink m_sink;
    QBuffer m_buffer;
};

}  // namespace

// Null when there is no default output, or when it cannot take 16-bit mono at the tone sample
// rate; otherwise the result is allocated with new and handed to the caller.
extern "C" Q_DECL_EXPORT k7t::ToneOutput* k7t_make_tone_output_v1()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    QAudioFormat format;
    format.setSampleRate(k7t::kToneSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return nullptr;
    return new SinkOutput(device, format);
}
