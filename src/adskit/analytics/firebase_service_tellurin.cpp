/*
 * Connects the game to the platform's analytics and remote values. Starting runs as a chain of
 * callbacks: the dependency check, the defaults, the fetch, the activation and at last the copying
 * of server values into the one configuration record. If the check fails, the chain ends there and
 * the service stays uninitialised. Events take a separate path: their parameters are converted and
 * sent at once.
 */
#include "adskit/analytics/firebase_service_tellurin.h"

#include <fmt/chrono.h>

#include "adskit/analytics/remote_fields.h"
#include "adskit/utils/action_utility.h"
#include "engine/base/log.h"
#include "engine/timing/tasks.h"
#include "platform/device.h"

namespace TellurinSDK::Ads::Runtime::FirebaseServices {
namespace {

using Platform::Analytics;
using Platform::RemoteValues;

constexpr float kRefetchDelay = 2;

/// Wraps a callback for an SDK, so that it runs on the main thread and only while `owner` lasts.
template <class Callback>
auto OnMainThread(const Tracked& owner, Callback callback) {
  // The check on the owner is made inside the posted action, not when the SDK calls back, so an
  // owner destroyed in between is noticed. The arguments are copied, since the SDK's own may be
  // gone by then.
  return [guarded = WhileAlive(owner, std::move(callback))](auto... arguments) {
    ActionUtility::StartActionOnMainThread([=] { guarded(arguments...); });
  };
}

const char* Describe(RemoteValues::Outcome outcome) {
  if (outcome == RemoteValues::Outcome::Cancelled) return "Fetch canceled.";
  if (outcome == RemoteValues::Outcome::Faulted) return "Fetch encountered an error.";
  return "Fetch completed successfully!";
}

}  // namespace

FirebaseServiceTellurin::FirebaseServiceTellurin(bool /*shouldUseCacheRemote*/)
    : analytics(Platform::Get<Analytics>()), remote(Platform::Get<RemoteValues>()) {
  // The record still holds its built-in values here, so the map becomes the set of defaults, as
  // text by key.
  for (const RemoteField& field : RemoteField::All()) _remoteConfigMap[field.key] = field.Read(_remoteConfig);
}

void FirebaseServiceTellurin::Init() {
  analytics.CheckDependencies(
      WhileAlive(*this, [this](const auto& result) { OnDependenciesChecked(result); }));
}

void FirebaseServiceTellurin::OnDependenciesChecked(const Analytics::Availability& availability) {
  if (!availability.available) {
    Log::Error("Could not resolve all Firebase dependencies: {}", availability.status);
    return;
  }
  InitializeFirebase();
  // The fetch starts from the callback, so the defaults are in place before any answer can arrive.
  remote.SetDefaults(_remoteConfigMap, OnMainThread(*this, [this] { FetchDataAsync(); }));
  Log::Info("Firebase Initialized");
}

void FirebaseServiceTellurin::InitializeFirebase() {
  analytics.EnableCollection();
  isInit = true;
}

std::future<void> FirebaseServiceTellurin::FetchDataAsync() {
  Log::Info("Fetching data...");
  // Shared because a promise can't be copied, while the callbacks that hold it are. If the service
  // is destroyed before the answer is handled, the value is never set.
  const auto handled = std::make_shared<std::promise<void>>();
  std::future<void> result = handled->get_future();
  remote.Fetch(std::chrono::seconds(0), OnMainThread(*this, [this, handled](RemoteValues::Outcome outcome) {
                 // A ready future means that the outcome was handled, not that new values were
                 // applied or that the fetch succeeded.
                 FetchComplete(outcome);
                 handled->set_value();
               }));
  return result;
}

// The outcome is only logged; the status of the last fetch decides what happens. Success alone
// leads to activation, and the values are applied in its own callback. The completion event is
// raised in every case, so its listeners can't take it as a sign of new values.
void FirebaseServiceTellurin::FetchComplete(RemoteValues::Outcome outcome) {
  using State = RemoteValues::FetchStatus::State;

  Log::Info("{}", Describe(outcome));
  const RemoteValues::FetchStatus status = remote.LastFetch();
  switch (status.state) {
    case State::Pending: Log::Info("Latest Fetch call still pending."); break;
    case State::Throttled:
      Log::Info("Fetch throttled until {:%F %T}",
                fmt::localtime(std::chrono::system_clock::to_time_t(status.throttledUntil)));
      break;
    case State::Error: Log::Info("Error"); break;
    case State::OtherFailure: break;
    case State::Success: remote.Activate(OnMainThread(*this, [this] { ApplyFetchedValues(); })); break;
  }
  onRemoteFetchCompleted.Raise();
}

void FirebaseServiceTellurin::ApplyFetchedValues() {
  for (const RemoteField& field : RemoteField::All()) {
    // Each field has its own guarded step, and the return below leaves only that step, so the loop
    // goes on to the next field.
    Log::Guard(field.key, [&] {
      const RemoteValues::Value value = remote.Read(field.key);
      // A value that didn't come from the server is skipped, and the field keeps what it had.
      if (value.source != RemoteValues::Value::Source::Server) return;
      field.Write(_remoteConfig, value.text);
      // Read back from the record, so the log shows what was stored and not the text received.
      Log::Info("Fetch Remote: {} {}", field.key, field.Read(_remoteConfig));
    });
  }
  // The order matters to listeners: during the update event of the first successful fetch,
  // isFetchSuccess is still false. It is true by the time the success event is raised.
  hasFetchedRemoteConfigs = true;
  onRemoteConfigUpdate.Raise();
  isFetchSuccess = true;
  onRemoteFetchSuccess.Raise();
}

void FirebaseServiceTellurin::SchedulingRefetchRemote() {
  // The exchange returns the old flag, so calls made while a refetch is waiting start no second
  // one.
  if (!std::exchange(_isSchedulingRefetch, true)) Tasks::Start(*this, Refetch_IE());
}

Routine FirebaseServiceTellurin::Refetch_IE() {
  while (!Platform::Get<Platform::Network>().IsReachable()) co_await NextFrame();
  co_await Seconds(kRefetchDelay);
  // Dropping the returned future doesn't block, because it comes from a promise and not from
  // std::async. The flag is cleared once the fetch has been started, so another can be scheduled
  // before the answer comes.
  FetchDataAsync();
  _isSchedulingRefetch = false;
}

const void* FirebaseServiceTellurin::FindRemoteConfig(const std::type_info& type) const {
  // GetRemoteConfig casts the result without a check of its own, so any type but the exact one
  // must get null.
  if (type == typeid(_remoteConfig)) return &_remoteConfig;
  Log::Error("Incorrect remote config format");
  return nullptr;
}

Analytics::Parameter FirebaseServiceTellurin::ConvertBaseEventParameterToParameter(
    const EventParameter& parameter) {
  return {parameter.eventName, parameter.eventValue};
}

void FirebaseServiceTellurin::LogEvent(const std::string& eventName, const EventParameters& parameters) {
  std::vector<Analytics::Parameter> converted;
  std::ranges::transform(parameters, std::back_inserter(converted), ConvertBaseEventParameterToParameter);
  // An event without parameters is sent with this placeholder pair.
  if (converted.empty()) converted.push_back({"empty", "empty"});
  SendGuarded(eventName, converted);
}

void FirebaseServiceTellurin::LogAdEvent(const std::string& eventName, const std::string& placement,
                                         const std::string& error) {
  if (!placement.empty()) {
    SendGuarded(eventName, {{"placement", placement}, {"error", error}});
  } else if (error.empty()) {
    SendGuarded(eventName, {{"placement", placement}});
  } else {
    SendGuarded(eventName, {});
  }
}

void FirebaseServiceTellurin::LogAdPaidEvent(const AdValue& adValue) {
  SendImpression(adValue.WithFormatAsText(), adValue.placement);
}

void FirebaseServiceTellurin::LogAdNonDeterminePaidEvent(const AdValueNonDetermine& adValue) {
  SendImpression(adValue, "");
}

void FirebaseServiceTellurin::SendGuarded(const std::string& eventName,
                                          const std::vector<Analytics::Parameter>& parameters) {
  Log::Guard(eventName, [&] { analytics.Send(eventName, parameters); });
}

// Both kinds of paid event meet here. The value is passed on as it is, not turned into text as the
// dummy service does.
void FirebaseServiceTellurin::SendImpression(const AdValueNonDetermine& adValue,
                                             const std::string& placement) {
  analytics.Send("ad_impression", {{"ad_platform", NameOf(adValue.adPlatform)},
                                   {"ad_source", adValue.adNetwork},
                                   {"ad_unit_name", adValue.adIdentifier},
                                   {"ad_format", adValue.adType},
                                   {"placement", placement},
                                   {"value", adValue.value},
                                   {"currency", "USD"}});
}

}  // namespace TellurinSDK::Ads::Runtime::FirebaseServices
