#pragma once

#include "engine/audio/Audio.h"

/// Records mono clips, each device one at a time. An empty device name means the default one.
namespace calm::Microphone {

/// The default device first. Under the driver there is only the one that simulate() makes.
std::vector<std::string> devices();
/// The lowest and highest sample rate. Both are 0, for any rate, since the sound system resamples.
inline Int2 rateRange(const std::string& /*device*/ = "") { return {0, 0}; }

/// A silent clip of the full length that fills as the frames pass; when it is full the recording ends or, with
/// `loop`, starts over. Empty, and logged, when the device cannot record.
Asset<Clip> start(const std::string& device, bool loop, float seconds, int sampleRate);
void end(const std::string& device = "");
bool isRecording(const std::string& device = "");
/// The sample that is written next; 0 when the device is not recording.
int position(const std::string& device = "");

/// Replaces the real devices by one that hears `sound(seconds since the recording began)`.
void simulate(std::function<float(double seconds)> sound);

}  // namespace calm::Microphone
