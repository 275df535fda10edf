/*
 * Plays the consent SDK from a script: the update answers through the dispatcher, and the form is
 * put on the ad stage.
 */
#include "desktop/sdk/consent_stand_in.h"

#include "engine/storage/store.h"

namespace Desktop {
namespace {

constexpr const char* kAnswerKey = "consent_given";

}  // namespace

void ConsentStandIn::Update(const Request& /*request*/, Callback done) {
  context.dispatcher.Answer(context.script.consentUpdate, [done = std::move(done)](bool succeeded) {
    done(succeeded ? std::nullopt : std::optional<std::string>("The consent information can't be updated"));
  });
}

void ConsentStandIn::ShowFormIfRequired(Callback dismissed) {
  // Looks for an answer of either kind, so a player who declined isn't asked again.
  if (!context.script.consentRequired || Engine::Preferences().Has(kAnswerKey))
    return dismissed(std::nullopt);
  if (context.script.consentFormFails) return dismissed("The consent form can't be loaded");
  context.stage.AskConsent([dismissed = std::move(dismissed)](bool accepted) {
    // Saved first, so that the callback already finds the answer.
    Engine::Preferences().SaveBool(kAnswerKey, accepted);
    dismissed(std::nullopt);
  });
}

}  // namespace Desktop
