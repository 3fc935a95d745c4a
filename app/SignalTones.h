#pragma once

#include <functional>
#include <memory>

class QAudioSink;
class QBuffer;

namespace k7t {

// The clone commands' signal tones, played as sine tones on the desktop's sound output;
// the desktop bell where there is none.
class SignalTones {
public:
    SignalTones();
    ~SignalTones();

    // Sounds `frequencyHz` for `durationMs`; `wait` keeps time (and the window alive).
    void Play(int frequencyHz, int durationMs, const std::function<void(int)>& wait);

private:
    bool HaveSound();

    bool m_probed = false;
    bool m_haveSound = false;
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QBuffer> m_buffer;
};

}  // namespace k7t
