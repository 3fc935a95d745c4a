#pragma once

#include <QByteArray>

namespace k7t {

inline constexpr int kToneSampleRate = 48000;

// The desktop's sound output for the signal tones. It lives in a module of its own
// (pr-k7t-sound.so, built on Qt Multimedia), loaded when the first tone sounds: Qt
// Multimedia brings the sound server's client, the audio codecs and Qt's network library,
// which every start would otherwise load and relocate before its window shows.
class ToneOutput {
public:
    virtual ~ToneOutput() = default;
    // Plays 16-bit little-endian mono samples at kToneSampleRate, cutting off what played.
    virtual void Play(const QByteArray& pcm) = 0;
    virtual void Stop() = 0;
};

// The module's entry: an output on the default device, or null where there is none or
// it cannot play the format.
using MakeToneOutput = ToneOutput* (*)();
inline constexpr char kMakeToneOutputSymbol[] = "k7t_make_tone_output_v1";

}  // namespace k7t
