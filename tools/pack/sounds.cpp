/*
 * Turns XML note files into WAV sounds for the built-in bundle. PackSounds parses and plays a
 * score inside the callback it hands to the cache. There ReadInstruments builds a map, ReadScore
 * looks up each voice's instrument in it and lays the notes on a timeline in seconds, and
 * Synthesise renders the result. Notes point into the map, so it must outlive the score. Bad input
 * goes to Fail, and the code that follows relies on it not returning.
 */
#include "pack/sounds.h"

#include <fmt/format.h>

#include <cmath>

#include "base/cipher.h"
#include "base/numbers.h"
#include "base/text.h"
#include "pack/synthesiser.h"

namespace plumtail::pack {
namespace {

using Instruments = std::map<std::string, Instrument, std::less<>>;

constexpr double kSecondsAMinute = 60;

// Text that does not parse counts as 0, so it fails the same test as a written 0 or a negative
// number. Tempo, attack, release and note lengths are divided by later, so a 0 must not get
// through.
double Positive(const XmlFile& file, pugi::xml_node element, std::string_view text) {
  const double number = TryParseDouble(text).value_or(0);
  if (number <= 0) file.Fail(element, fmt::format("\"{}\" is not a number above 0", text));
  return number;
}

// The default is returned unchecked and may be 0, while a written value must be above 0.
double Setting(const XmlFile& file, pugi::xml_node element, const char* name, double otherwise) {
  const pugi::xml_attribute attribute = element.attribute(name);
  return attribute ? Positive(file, element, attribute.value()) : otherwise;
}

Instruments ReadInstruments(const XmlFile& file) {
  Instruments instruments;
  for (const pugi::xml_node element : file.Root().children("instrument")) {
    Instrument& instrument = instruments[element.attribute("name").value()];
    instrument.attack = Setting(file, element, "attack", 0.004);
    instrument.release = Setting(file, element, "release", 0.05);
    instrument.vibrato = Setting(file, element, "vibrato", 0);
    instrument.noise = element.attribute("noise").as_bool();
    for (const std::string& word : SplitWords(element.attribute("partials").value())) {
      // "2:0.5:0.3" is a partial at twice the note's pitch and level 0.5, with a fade of 0.3
      // seconds. Without a third number the fade is 0, which holds the level.
      std::vector<double> numbers;
      for (const auto& piece : Split(word, ':')) numbers.push_back(Positive(file, element, piece));
      if (numbers.size() < 2) file.Fail(element, "a partial needs a ratio and a level");
      instrument.partials.push_back({numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0});
    }
  }
  return instruments;
}

// "A4", "F#3" or "Bb5", in hertz.
double ReadPitch(const XmlFile& file, pugi::xml_node voice, std::string_view name) {
  // A letter's place is its semitone above C, with dots for the black keys: D is at 2 and A at 9.
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  constexpr int kConcertA = 4 * 12 + 9;
  // A three-character name without # or b in the middle keeps a shift of 0, so the length test
  // below refuses it. That test comes first, so an empty name is never indexed.
  const int shift = name.size() != 3 ? 0 : (name[1] == '#') - (name[1] == 'b');
  if (name.size() != (shift ? 3u : 2u) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
      name.back() > '9') {
    file.Fail(voice, fmt::format("\"{}\" is not a note", name));
  }
  // F#3 gives 12 * 3 + 5 + 1 = 42, which is 15 semitones below A4 at 57, so about 185 Hz.
  const int semitone = 12 * (name.back() - '0') + static_cast<int>(kScale.find(name[0])) + shift;
  return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

// Adds the voice's notes from `time` on, and answers when they end.
double ReadVoice(const XmlFile& file, pugi::xml_node voice, const Instrument& instrument,
                 double beat, double time, Score& score) {
  const double volume = Setting(file, voice, "volume", 1);
  // A word is a chord with an optional length in beats. At tempo 120 a beat is 0.5 seconds, so
  // "A4+C5>D5:2" lasts 1 second and sounds A4 together with a glide from C5 to D5.
  for (const std::string& word : SplitWords(voice.text().get())) {
    if (word == "|") continue;
    const std::vector<std::string> halves = Split(word, ':');
    const double length = beat * (halves.size() > 1 ? Positive(file, voice, halves[1])
                                                    : Setting(file, voice, "step", 1));
    for (const std::string& glide : Split(halves[0], '+')) {
      // A rest adds no note, but its length still moves the time on below.
      if (glide == "-") continue;
      Note& note = score.notes.emplace_back(Note{&instrument, time, length, volume});
      for (const auto& name : Split(glide, '>'))
        note.pitches.push_back(ReadPitch(file, voice, name));
    }
    time += length;
  }
  return time;
}

Score ReadScore(const XmlFile& file, const Instruments& instruments) {
  constexpr double kSlack = 1e-6;
  const pugi::xml_node root = file.Root();
  // The loop is written in beats but kept in seconds.
  const double beat = kSecondsAMinute / Setting(file, root, "tempo", kSecondsAMinute);
  Score score{.loop = beat * Setting(file, root, "loop", 0),
              .echo = Setting(file, root, "echo", 0),
              .peak = Setting(file, root, "peak", 0.4)};
  // A higher peak would scale samples past the 16-bit range in WriteWav.
  if (score.peak > 1) file.Fail(root, "the peak cannot be above 1");
  for (const pugi::xml_node voice : root.children("voice")) {
    const char* name = voice.attribute("instrument").value();
    const auto instrument = instruments.find(name);
    if (instrument == instruments.end()) {
      file.Fail(voice, fmt::format("there is no instrument \"{}\"", name));
    }
    double end = 0;
    // Without a loop the voice plays once. With a loop of 8 beats, a voice of 4 plays twice, while
    // one of 3 ends at 3, 6 and 9 and fails below. Testing for an end above 0 keeps an empty voice
    // from repeating for ever, and the slack absorbs the rounding in the summed lengths.
    do {
      end = ReadVoice(file, voice, instrument->second, beat, end, score);
    } while (end > 0 && end < score.loop - kSlack);
    if (score.loop > 0 && std::abs(end - score.loop) > kSlack) {
      file.Fail(voice, "the voice does not fill the loop a whole number of times");
    }
  }
  if (score.notes.empty()) file.Fail(root, "there are no notes");
  return score;
}

}  // namespace

void PackSounds(const Path& folder, const Path& cache_folder, Content& content) {
  const Path instrument_file = folder / "instruments.xml";
  for (const Path& file : FilesUnder(folder, ".xml")) {
    if (file == instrument_file) continue;
    // The instruments are part of the digest, so editing them renames the cached file of every
    // sound.
    const std::string digest = EncodeHex(Md5(ReadSource(instrument_file) + ReadSource(file)));
    const Path cached = cache_folder / fmt::format("{}-{}.wav", file.stem().string(), digest);
    std::string wav = Cached(cached, [&] {
      // This needs a name of its own, because the score's notes point into it until Synthesise
      // returns.
      const Instruments instruments = ReadInstruments(ReadXmlSource(instrument_file));
      return Synthesise(ReadScore(ReadXmlSource(file), instruments));
    });
    // Subfolders are kept, so ui/click.xml becomes Sounds/ui/click.
    const std::string name = "Sounds" / file.lexically_relative(folder).replace_extension();
    content.Add(std::string(kBuiltIn), {AssetKind::Sound, name, std::move(wav)}, file);
  }
}

}  // namespace plumtail::pack
