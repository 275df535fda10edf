/*
 * Composes the background tune and the two jingles as text scores and renders them. For the tune,
 * each bar names a chord and a melody; the chord's note names are pasted into accompaniment
 * patterns, drums are added, and the bars are laid end to end. Notes may ring past their bar or
 * section, and the loop folds the last of them back onto the start.
 */
#include "content/sounds/music.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "content/sounds/score.h"

namespace Content::Sounds {
namespace {

constexpr double kBeatsPerMinute = 128;
// A beat is a quarter note of 60 / 128 s, so an eighth lasts 30 / 128 = 0.234 s and a bar 1.875 s.
constexpr double kEighth = 30 / kBeatsPerMinute;
constexpr double kBar = 8 * kEighth;

// The names are pasted into scores, so they must be in the score's notation; the voicing is one
// word with its notes joined by plus signs.
struct Chord {
  std::string_view root, fifth;  ///< For the bass.
  std::string_view voicing;
};

constexpr Chord kC{"C3", "G2", "G3+C4+E4"};
constexpr Chord kDm{"D3", "A2", "A3+D4+F4"};
constexpr Chord kEm{"E2", "B2", "G3+B3+E4"};
constexpr Chord kF{"F2", "C3", "A3+C4+F4"};
constexpr Chord kG{"G2", "D3", "G3+B3+D4"};
constexpr Chord kAm{"A2", "E3", "A3+C4+E4"};

struct Bar {
  Chord chord;
  std::string_view melody;  ///< In eighths.
};

using Section = std::array<Bar, 8>;

// A melody needs eight words to fill its bar, as the next bar starts on time regardless. Bars are
// played one by one, so none may open with a hold. The last bar climbs to the F5 that opens the
// chorus.
constexpr Section kVerse{{
    {kC, "E5 . G5 E5 C5 - D5 E5"},
    {kG, "D5 - B4 G4 - . G4 B4"},
    {kAm, "C5 . E5 C5 A4 - B4 C5"},
    {kF, "A4 - C5 F5 - E5 D5 -"},
    {kC, "E5 . G5 E5 C5 - D5 E5"},
    {kG, "G5 - D5 B4 - . D5 G5"},
    {kF, "A5 - G5 F5 - E5 D5 -"},
    {kC, "C5 - - . . C5 D5 E5"},
}};

// Ends on G with a rising figure that leads back to the verse's opening E5 when the tune loops.
constexpr Section kChorus{{
    {kF, "F5 - - A5 - - F5 -"},
    {kG, "G5 - - D5 - . E5 F5"},
    {kEm, "G5 - - B5 - - G5 -"},
    {kAm, "A5 - - E5 - . C5 E5"},
    {kDm, "F5 . F5 E5 D5 - A4 -"},
    {kC, "E5 . E5 D5 C5 - G4 -"},
    {kF, "A4 C5 F5 A5 - G5 F5 E5"},
    {kG, "D5 - G5 - . G4 B4 D5"},
}};

Signal Snare() {
  return Mix({{Noise(0.13, 1).BandPass(Steady(2200), 0.8).Struck()}, {Thump(190, 0.07), 0.25}});
}

Signal Cymbal(double seconds) {
  return Noise(seconds, 2).BandPass(Steady(7500), 1.5).Struck(0.003);
}

Signal Drums(bool fill) {
  constexpr double kSixteenth = kEighth / 2;
  // The patterns have sixteen characters, one bar of sixteenths. The fill thickens the snare over
  // the last four.
  return Mix({{Beat(Thump(55, 0.18), kSixteenth, "X.....x.X......."), 0.6},
              {Beat(Snare(), kSixteenth, fill ? "....X.....x.XxXx" : "....X.......X..."), 0.75},
              {Beat(Cymbal(0.06), kSixteenth, "x.X.x.X.x.X.x.Xx"), 0.3}});
}

/// A bouncing bass under chords on the off-beats.
Signal Backing(const Chord& chord) {
  // For the C chord the bass plays "C3 - . C3 G2 - C3 ." and the pluck plays the voicing on words
  // 2, 4, 6 and 8, between the beats.
  return Mix({{Play(Bass, kEighth, fmt::format("{0} - . {0} {1} - {0} .", chord.root, chord.fifth)), 0.36},
              {Play(Pluck, kEighth, fmt::format(". {0} . {0} . {0} . {0}", chord.voicing)), 0.17}});
}

/// The marimba carries the melody throughout, with `partner` playing along.
Signal Perform(const Section& section, Instrument partner, double partnerGain) {
  Signal band;
  Signal melody;
  double at = 0;
  for (const Bar& bar : section) {
    // The last bar, found by its address, gets the drum fill, so the loop has to go by reference
    // and not by copy.
    band.Add(Mix({{Backing(bar.chord)}, {Drums(&bar == &section.back())}}), 1, at);
    melody.Add(Play(Marimba, kEighth, bar.melody), 0.55, at);
    melody.Add(Play(partner, kEighth, bar.melody), partnerGain, at);
    at += kBar;
  }
  // Just the melody is echoed, 1.5 eighths or 0.35 s later, which leaves the bass and drums crisp.
  return Mix({{band}, {melody.Echoed(1.5 * kEighth, 0.18)}, {Cymbal(1.2), 0.2}});
}

}  // namespace

Signal Theme() {
  constexpr double kSection = kBar * std::tuple_size_v<Section>;
  // The chorus enters at 15 s while the verse's last notes still ring. The loop is cut at 30 s and
  // the chorus's own tail moves to the beginning.
  return Mix({{Perform(kVerse, Pluck, 0.14)}, {Perform(kChorus, Flute, 0.17), 1, kSection}})
      .Looped(2 * kSection);
}

Signal VictoryFanfare() {
  constexpr double kStep = 0.11;
  // The final chord falls on step 9, after three groups of three. The bell and cymbal start at 9 *
  // kStep and the snare's last stroke is its tenth character, so a change of rhythm must move them
  // together.
  return Mix({{Play(Brass, kStep, "G4 C5 E5 | G5 - E5 | A5 - B5 | C6 - - - - - - -")},
              {Play(Brass, kStep, ". . . | C4+E4+G4 - - | F4+A4+C5 - G4+D5 | C4+G4+E5 - - - - - - -"), 0.45},
              {Play(Bass, kStep, ". . . | C3 - - | F2 - G2 | C3 - - - - - - -"), 0.7},
              {Play(Bell, kStep / 2, "C6 E6 G6 C7 G6 C7 E7"), 0.35, 9 * kStep},
              {Beat(Snare(), kStep, "xxxX..X.xX")},
              {Cymbal(1.2), 0.7, 9 * kStep}})
      .Echoed(0.09, 0.2);
}

Signal UnlockChime() {
  const Signal latch = Mix({{Clack(620, 0.05)}, {Clack(880, 0.07), 1, 0.08}});
  return Mix({{latch, 0.9},
              {Play(Bell, 0.06, "G5 C6 E6 G6 A6 C7+E6 - - -"), 0.6, 0.18},
              {Play(Brass, 0.6, "C4+G4+E5"), 0.25, 0.48}})
      .Echoed(0.11, 0.25);
}

}  // namespace Content::Sounds
