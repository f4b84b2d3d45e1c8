/*
 * Renders a score into the bytes of a WAV file by adding up sine waves or bands of filtered noise.
 * Play mixes each note into one shared buffer of doubles, asking Pitch and Envelope for its pitch
 * and loudness at every sample. Echo comes next, then the folding into a loop, and WriteWav scales
 * the whole at the end, so the mix may exceed 1 until then. One random generator serves all the
 * notes in turn, so their order affects the noise.
 */
#include "pack/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace plumtail::pack {
namespace {

using Samples = std::vector<double>;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoRate = 5.5;
// Anything higher would fold back as a false note.
constexpr double kHighestPitch = 0.45 * kSampleRate;

// Uneven delays, so that the reflections blur instead of ringing at one pitch.
constexpr struct {
  double delay;
  double level;
} kReflections[] = {{0.043, 0.6},  {0.097, -0.55}, {0.163, 0.5},
                    {0.251, -0.4}, {0.367, 0.3},   {0.509, -0.18}};

size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

// Rises from 0 to 1 with no corner, which would be heard as a click.
double Ramp(double share) { return share >= 1 ? 1 : 0.5 - 0.5 * std::cos(share * kTurn / 2); }

// The second ramp stays at 1 until the note's length is over, then falls to 0 across the release.
// Attack and release are divisors and must be above 0, though the struct's own defaults are 0;
// ReadInstruments sets both.
double Envelope(const Note& note, double time) {
  const double left = note.length + note.instrument->release - time;
  return Ramp(time / note.instrument->attack) * Ramp(left / note.instrument->release);
}

// The place runs from 0 to the last pitch's index and stays there during the release. The step
// between neighbours is by ratio, so it is even to the ear: halfway from 440 to 880 Hz is about
// 622, not 660. There must be at least one pitch, and the length must be above 0.
double Pitch(const Note& note, double time) {
  const double place = std::min(time / note.length, 1.0) * (note.pitches.size() - 1);
  const double from = note.pitches[std::floor(place)];
  const double to = note.pitches[std::ceil(place)];
  const double wobble = note.instrument->vibrato * std::sin(kTurn * kVibratoRate * time);
  return from * std::pow(to / from, place - std::floor(place)) * std::exp2(wobble / 12);
}

// One partial of a note as it sounds, sample by sample.
class Oscillator {
 public:
  // Adding up the phase keeps the wave unbroken while the pitch glides or wobbles. Computing it
  // from time and the current pitch would make it jump.
  double Tone(double pitch) {
    phase_ += kTurn * pitch / kSampleRate;
    return std::sin(phase_);
  }

  // White noise through a two-pole band-pass filter.
  double Noise(double pitch, double white) {
    // The tangent grows without bound towards half the sample rate. Play's limit on the pitch
    // keeps it well below that.
    const double gain = std::tan(kTurn / 2 * pitch / kSampleRate);
    const double band = (band_ + gain * (white - low_)) / (1 + gain * (gain + 1));
    low_ += 2 * gain * band;
    band_ = 2 * band - band_;
    return band;
  }

 private:
  double phase_ = 0;
  // The filter's memory between samples, so a partial cannot share its oscillator with another.
  double band_ = 0;
  double low_ = 0;
};

void Play(const Note& note, std::mt19937& chance, Samples& mix) {
  const Instrument& instrument = *note.instrument;
  const size_t first = SampleCount(note.start);
  const size_t count = SampleCount(note.length + instrument.release);
  // Voices each start from time 0, so a later note may lie wholly inside the mix. The buffer must
  // only grow here.
  mix.resize(std::max(mix.size(), first + count));
  std::vector<Oscillator> oscillators(instrument.partials.size());
  for (size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double pitch = Pitch(note, time);
    double sum = 0;
    for (size_t p = 0; p < oscillators.size(); ++p) {
      const auto& [ratio, level, fade] = instrument.partials[p];
      if (pitch * ratio > kHighestPitch) continue;
      // The generator gives 0 to 2^32 - 1, which this maps to between -2 and 2. Its sequence is
      // fixed by the standard, unlike the results of the library's distributions, so the bytes
      // stay repeatable.
      const double wave = instrument.noise
                              ? oscillators[p].Noise(pitch * ratio, chance() / 0x1p30 - 2)
                              : oscillators[p].Tone(pitch * ratio);
      sum += wave * level * (fade > 0 ? std::exp(-time / fade) : 1);
    }
    mix[first + i] += sum * note.volume * Envelope(note, time);
  }
}

Samples WithEcho(const Samples& dry, double amount) {
  Samples wet = dry;
  for (const auto& [delay, level] : kReflections) {
    const size_t offset = SampleCount(delay);
    // The delays must stay in rising order, since a shorter one later in the list would cut off
    // the end of an earlier reflection.
    wet.resize(dry.size() + offset);
    for (size_t i = 0; i < dry.size(); ++i) wet[offset + i] += dry[i] * level * amount;
  }
  return wet;
}

// With a length of 100, sample 130 is added to sample 30. A shorter mix is padded with silence,
// and a length of 0 must not get here.
Samples WrappedRound(const Samples& mix, size_t length) {
  Samples loop(length);
  for (size_t i = 0; i < mix.size(); ++i) loop[i % length] += mix[i];
  return loop;
}

std::string LittleEndian(uint32_t value, int size) {
  std::string bytes;
  // The lowest byte goes first. A negative sample wraps round to unsigned, so its two low bytes
  // are its 16-bit two's complement: -1 gives FF FF.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

std::string Chunk(const std::string& name, const std::string& body) {
  return name + LittleEndian(body.size(), 4) + body;
}

std::string WriteWav(const Samples& mix, double peak) {
  // Starting above 0 avoids dividing by zero when the mix is silent.
  double loudest = 1e-9;
  for (const double sample : mix) loudest = std::max(loudest, std::abs(sample));
  std::string data;
  for (const double sample : mix) {
    // The loudest sample lands on the peak, so 0.4 gives 13107. Volumes and levels therefore
    // matter only relative to each other within a score.
    data += LittleEndian(std::lround(sample / loudest * peak * INT16_MAX), 2);
  }
  constexpr int kPcm = 1, kChannels = 1, kSampleSize = 2;
  const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) +
                             LittleEndian(kSampleRate, 4) +
                             LittleEndian(kSampleRate * kSampleSize, 4) +
                             LittleEndian(kSampleSize, 2) + LittleEndian(8 * kSampleSize, 2);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace

std::string Synthesise(const Score& score) {
  std::mt19937 chance;
  Samples mix;
  for (const Note& note : score.notes) Play(note, chance, mix);
  if (score.echo > 0) mix = WithEcho(mix, score.echo);
  // This follows the echo so that reflections past the loop's end are folded in too.
  if (const size_t length = SampleCount(score.loop)) mix = WrappedRound(mix, length);
  return WriteWav(mix, score.peak);
}

}  // namespace plumtail::pack
