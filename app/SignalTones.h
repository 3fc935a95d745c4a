#pragma once

#include <QObject>
#include <QTimer>

#include <deque>
#include <memory>

namespace k7t {

class ToneOutput;

// The clone commands' signal tones, played as sine tones on the desktop's sound output;
// the desktop bell where there is none. A pattern is queued and plays on its own, so the
// status text and the box that follow it show at once and the window keeps working.
class SignalTones : public QObject {
    Q_OBJECT
public:
    explicit SignalTones(QObject* parent = nullptr);
    ~SignalTones() override;

    // Sounds `frequencyHz` (0: silence) for `durationMs` behind what is still queued;
    // returns at once. When nothing is sounding the tone starts before this returns.
    void Queue(int frequencyHz, int durationMs);
    // Whether a tone or a pause is still sounding or queued.
    bool IsPlaying() const;
    // Silences the output and forgets the queue.
    void Stop();

signals:
    // A tone (not a pause) began.
    void ToneStarted(int frequencyHz, int durationMs);

private:
    struct Segment {
        int frequencyHz;
        int durationMs;
    };

    void StartNext();
    void Sound(const Segment& tone);
    bool HaveSound();
    void ReleaseSound();

    std::deque<Segment> m_queue;
    QTimer m_segmentEnd;
    bool m_probed = false;
    bool m_haveSound = false;
    std::unique_ptr<ToneOutput> m_output;
};

}  // namespace k7t
