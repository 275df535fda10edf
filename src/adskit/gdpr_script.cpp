/*
 * Runs the consent steps as a chain of callbacks that ends in starting the advertisements.
 * CallGDPR asks for the consent state, OnConsentInfoUpdated shows the form, and Conclude schedules
 * InitADS. An error at either step goes to Conclude as well, so it is logged but doesn't hold up
 * the start.
 */
#include "adskit/gdpr_script.h"

#include "adskit/ad_manager.h"
#include "engine/base/log.h"
#include "engine/timing/time.h"
#include "platform/sdk/consent.h"
#include "platform/services.h"

namespace Game {

using Platform::Consent;

void GDPRScript::CallGDPR() {
  auto& network = Platform::Get<Platform::SecondAdNetwork>();
  network.CallBackOnMainThread();
  network.PauseWhileCovered();

  Consent::Request request;
  if (settings.test)
    request.rehearsal = {.inEuropeanEconomicArea = true, .deviceIds = settings.testDeviceIds};
  Platform::Get<Consent>().Update(
      request, WhileAlive(*this, [this](const Error& error) { OnConsentInfoUpdated(error); }));
}

void GDPRScript::OnConsentInfoUpdated(const Error& consentError) {
  // Returns before game time is stopped, so there is nothing to set back on this path.
  if (consentError) return Conclude(consentError);
  Time::SetScale(0);
  Platform::Get<Consent>().ShowFormIfRequired(WhileAlive(*this, [this](const Error& formError) {
    // Comes before the error is looked at, so a form that failed also lets time run again.
    Time::SetScale(1);
    Conclude(formError);
  }));
}

void GDPRScript::Conclude(const Error& error) {
  // In a later frame, so that the networks don't start from inside the consent SDK's callback.
  CallAfter(Time::Delta(), [this] { InitADS(); });
  if (error) Log::Error("{}", *error);
}

void GDPRScript::InitADS() {
  showGDPRPopupDone = true;
  AdManager::Instance()->Init();
}

}  // namespace Game
