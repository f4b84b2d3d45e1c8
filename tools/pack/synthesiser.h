#pragma once

#include <string>
#include <vector>

namespace plumtail::pack {

// Times are in seconds, and pitches in hertz.
struct Instrument {
  struct Partial {
    double ratio = 1;  // To the note's pitch.
    double level = 1;
    double fade = 0;  // The time in which it falls to about a third; 0 holds it.
  };

  std::vector<Partial> partials;
  double attack = 0;
  double release = 0;  // How long it rings on after the note's end.
  double vibrato = 0;  // In semitones.
  bool noise = false;  // Each partial is a band of noise instead of a tone.
};

struct Note {
  const Instrument* instrument = nullptr;
  double start = 0;
  double length = 0;
  double volume = 1;
  std::vector<double> pitches;  // More than one glide evenly from the first to the last.
};

struct Score {
  std::vector<Note> notes;
  double loop = 0;  // A loop's length; what rings past its end is heard at its start.
  double echo = 0;
  double peak = 1;  // The loudest sample, as a share of the full scale.
};

inline constexpr int kSampleRate = 22050;

// Plays the score into a 16-bit mono WAV file. The same score always gives the same bytes.
std::string Synthesise(const Score& score);

}  // namespace plumtail::pack
