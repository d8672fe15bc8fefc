#pragma once

namespace platform::audio {

// Everything inside the mixer is interleaved stereo float at this rate; the
// audio device converts to whatever the hardware wants.
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
// Frames the output asks the mixer for at a time: about 11.6 ms. The song's
// position moves in steps of one such block.
constexpr int kBlockFrames = 512;

}  // namespace platform::audio
