#pragma once

#include <string>

#include "content/sounds/signal.h"

namespace Content::Sounds {

/// Removes any offset, starts and ends the sound in silence, and levels it. `loudness` is the RMS of its
/// loudest 50 ms in decibels of full scale, discounting the bass that a phone can't play.
Signal MasterOneShot(const Signal& sound, double loudness);
/// The same for a loop, whose ends are left to meet.
Signal MasterLoop(Signal loop, double loudness);

/// The bytes of a mono 16-bit WAV file.
std::string EncodeWav(const Signal& sound);

}  // namespace Content::Sounds
