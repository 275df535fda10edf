/*
 * Keeps one shared sound table and, beside it, the list of keys that classes declare. Declaring
 * appends to that list, ScanAllScripts and LogSource read it, and Refesh rebuilds a table from it.
 * Declarations must therefore come before a refresh: with none, it leaves the table empty.
 */
#include "core/data/sound_data_so.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/shared.h"
#include "engine/resources/resources.h"

namespace Brokkel::Core::Data {
namespace {

struct Declaration {
  std::string key;
  std::string shortClassName;
};

struct Tables {
  std::shared_ptr<SoundDataSO> instance;
  std::vector<Declaration> declarations;
};

}  // namespace

SoundDataSO& SoundDataSO::Instance() {
  std::shared_ptr<SoundDataSO>& instance = Shared<Tables>().instance;
  if (!instance) instance = Resources::Load<SoundDataSO>("SoundDataSO");
  // The empty table is kept like a loaded one, so later calls don't try the resource again.
  if (!instance) instance = std::make_shared<SoundDataSO>();
  return *instance;
}

std::shared_ptr<const AudioClip> SoundDataSO::GetByName(std::string_view name) const {
  const auto sound = std::ranges::find(sounds, name, &Sound::name);
  return sound != sounds.end() ? sound->clip : nullptr;
}

std::vector<std::string> SoundDataSO::ScanAllScripts() {
  std::vector<std::string> keys;
  for (const Declaration& declaration : Shared<Tables>().declarations) keys.push_back(declaration.key);
  return keys;
}

void SoundDataSO::LogSource(std::string_view soundKey) {
  for (const auto& [key, className] : Shared<Tables>().declarations) {
    if (key == soundKey) Log::Info("Sound Key \"{}\" founded in class {}.", key, className);
  }
}

void SoundDataSO::Refesh() {
  std::vector<Sound> declared;
  for (const std::string& key : ScanAllScripts()) {
    // A key declared twice goes in once, at its first place. GetByName still searches the old
    // table here, because `sounds` is replaced only after the loop.
    if (std::ranges::count(declared, key, &Sound::name) == 0) declared.push_back({key, GetByName(key)});
  }
  sounds = std::move(declared);
}

void SoundDataSO::DeclareKey(std::string_view key, const std::string& className) {
  Shared<Tables>().declarations.push_back({std::string(key), WithoutNamespaces(className)});
}

}  // namespace Brokkel::Core::Data
