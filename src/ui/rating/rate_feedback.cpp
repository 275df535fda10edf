/*
 * Posts the player's text while the panel is hidden by alpha alone, and deactivates it when done,
 * which is what the end of a level waits for.
 */
#include "ui/rating/rate_feedback.h"

#include "engine/base/log.h"
#include "platform/services.h"
#include "platform/web.h"

namespace Brokkel::Runtime::UI {
namespace {

constexpr const char* kFormField = "entry.41838416";

}  // namespace

void RateFeedback::Send() {
  // The routine holds its own copy of the text, so clearing the field doesn't touch the post.
  Start(Post_IE(inputField->Text()));
  inputField->SetText("");
}

void RateFeedback::OnEnable() {
  // Undoes the hiding that the last post left behind.
  SetShown(true);
  inputField->SetText("");
}

Routine RateFeedback::Post_IE(std::string text) const {
  SetShown(false);
  if (settings.endpoint.empty()) {
    Log::Warning("The feedback was not sent: no feedback endpoint is set");
  } else {
    const auto request =
        Platform::Get<Platform::Web>().Post(settings.endpoint, {{kFormField, text}}, settings.timeLimit);
    co_await *request;
    if (!request->Result().Succeeded())
      Log::Error("The feedback could not be sent: {}", request->Result().error);
  }
  Object().SetActive(false);
}

void RateFeedback::SetShown(bool isShown) const {
  canvasGroup->SetAlpha(isShown ? 1 : 0);
  canvasGroup->SetBlocksRays(isShown);
}

}  // namespace Brokkel::Runtime::UI
