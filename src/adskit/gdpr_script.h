#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace Game {

/// Asks for privacy consent when it is created, with game time stopped while the form is up, and then starts
/// the advertisements whatever came of it.
class GDPRScript final : public Component {
 public:
  struct Settings {
    bool test = false;  ///< The test devices are asked as if they were in Europe.
    std::vector<std::string> testDeviceIds;
  };

  explicit GDPRScript(Settings settings) : settings(std::move(settings)) {}

  void CallGDPR();
  bool ShowGDPRPopupDone() const { return showGDPRPopupDone; }

 private:
  using Error = std::optional<std::string>;

  void OnCreate() override { CallGDPR(); }

  void OnConsentInfoUpdated(const Error& consentError);
  void Conclude(const Error& error);
  void InitADS();

  Settings settings;
  bool showGDPRPopupDone = false;
};

}  // namespace Game
