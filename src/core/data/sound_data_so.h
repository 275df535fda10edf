#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound_key.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/type_name.h"

namespace Brokkel::Core::Data {

struct Sound {
  std::string name;
  std::shared_ptr<const AudioClip> clip;  ///< May be null.
};

/// The sound table: a clip for each key.
class SoundDataSO {
 public:
  /// The resource "SoundDataSO", or an empty table if there is none.
  static SoundDataSO& Instance();

  /// Null for a key that is unknown or has no clip.
  std::shared_ptr<const AudioClip> GetByName(std::string_view name) const;

  // Authoring

  /// Makes the keys in T::kSoundKeys known to the operations below.
  template <class T>
  static void DeclareKeysOf() {
    for (const SoundKeyAttribute& key : T::kSoundKeys) DeclareKey(key, TypeName(typeid(T)));
  }

  /// Every declared key, in order. One that two classes declare comes twice.
  static std::vector<std::string> ScanAllScripts();
  /// Logs which classes declare a key.
  static void LogSource(std::string_view soundKey);
  /// Leaves exactly the declared keys in the table, each with the clip that it had.
  void Refesh();

  std::vector<Sound> sounds;

 private:
  static void DeclareKey(std::string_view key, const std::string& className);
};

}  // namespace Brokkel::Core::Data
