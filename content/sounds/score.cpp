/*
 * Turns text scores and drum patterns into sound. A score is cut into words, holds are counted
 * into the length of the note before them, and each note's name becomes a frequency for the
 * instrument. The sounds are added at their step's time, so they may overlap and ring past the
 * last step.
 */
#include "content/sounds/score.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace Content::Sounds {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    // Skips empty pieces, so repeated blanks do no harm and no empty word reaches `Pitch`, which
    // reads the first character.
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

double Pitch(std::string_view note) {
  // A letter's position is its distance in semitones above C: E is 4, F is 5 and A is 9.
  constexpr std::string_view kSemitones = "C D EF G A B";
  const std::size_t letter = kSemitones.find(note.front());
  const bool sharp = note.size() == 3 && note[1] == '#';
  const int octave = note.back() - '0';
  if (letter == std::string_view::npos || (note.size() != 2 && !sharp) || octave < 0 || octave > 8) {
    throw std::invalid_argument("\"" + std::string(note) + "\" is not a note such as C4 or F#5");
  }
  const int aboveA = static_cast<int>(letter) + (sharp ? 1 : 0) - static_cast<int>(kSemitones.find('A'));
  // Counts from A4. For F#5 the offset is 5 + 1 - 9 = -3, so the result is 440 * 2^(1 - 3/12),
  // about 740 Hz.
  return 440 * std::exp2(octave - 4 + aboveA / 12.0);
}

}  // namespace

Signal Play(Instrument instrument, double step, std::string_view score) {
  std::vector<std::string_view> words = Split(score, ' ');
  // Bar marks go before steps are counted, so they take no time and a hold can cross them.
  std::erase(words, "|");

  Signal part;
  for (std::size_t start = 0, end = 0; start < words.size(); start = end) {
    // "G5 - E5" gives G5 two steps from 0 and E5 one step from 2. Holds after a rest lengthen the
    // rest; a hold as the very first word reaches `Pitch` and throws.
    end = start + 1;
    while (end < words.size() && words[end] == "-") ++end;
    if (words[start] == ".") continue;
    for (std::string_view note : Split(words[start], '+')) {
      part.Add(instrument(Pitch(note), step * static_cast<double>(end - start)), 1,
               step * static_cast<double>(start));
    }
  }
  return part;
}

Signal Beat(const Signal& drum, double step, std::string_view pattern) {
  Signal part;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Any character other than a dot or "X", a blank included, plays as a soft stroke. Earlier
    // strokes are not cut off.
    if (pattern[i] != '.') part.Add(drum, pattern[i] == 'X' ? 1 : 0.5, step * static_cast<double>(i));
  }
  return part;
}

}  // namespace Content::Sounds
