/*
 * Writes what the game reports into journals and plays the start of both services. Events enter
 * the journal during the call itself, whether or not the service has started, while the answers to
 * a start go through the dispatcher's CallBack.
 */
#include "desktop/sdk/reporting_stand_ins.h"

#include "engine/base/log.h"
#include "engine/resources/data_node.h"

namespace Desktop {
namespace {

Journal::Entry WithValues(Journal::Entry entry, const Platform::Measurement::Values& values) {
  // Appended after the entry's own parameters and not merged with them. As a lookup by name finds
  // the first, an extra called "network" can't hide the one that SendRevenue sets.
  for (const auto& [name, text] : values) entry.parameters.push_back({name, text});
  return entry;
}

}  // namespace

void AnalyticsStandIn::CheckDependencies(std::function<void(const Availability&)> done) {
  context.dispatcher.Answer(context.script.analyticsStart, [this, done = std::move(done)](bool available) {
    // A failure is reported too, as unavailable, so only a reply that never comes leaves the
    // caller waiting.
    context.dispatcher.CallBack([done, available] {
      done({available, available ? "Available" : "Unavailable"});
    });
  });
}

void MeasurementStandIn::Start() {
  isStarted = true;
  // The listener is read now, not when the callback runs, so Initialize has to come before Start
  // for it to be told.
  context.dispatcher.CallBack([told = listener.load()] {
    if (told != nullptr) told->onConversionDataSuccess(R"({"source": "organic"})");
  });
}

void MeasurementStandIn::Send(const std::string& event, const Values& values) {
  journal.Add(WithValues({event}, values));
}

void MeasurementStandIn::SendRevenue(const Revenue& revenue, const Values& extras) {
  journal.Add(WithValues({"ad_revenue",
                          {{"network", revenue.network},
                           {"mediator", std::to_string(int(revenue.mediator))},
                           {"revenue", revenue.amount},
                           {"revenue_currency", revenue.currency}}},
                         extras));
}

void MeasurementStandIn::WriteLog(const std::string& tag, const std::string& text) {
  if (isDebug) Engine::Log::Info("{}: {}", tag, text);
}

Platform::Measurement::Values MeasurementStandIn::Parse(const std::string& data) const {
  Values values;
  // The text that Start sends, {"source": "organic"}, gives a single pair of "source" and
  // "organic".
  for (const auto& [name, value] : Engine::DataNode::Parse(data, "attribution").Members())
    values.emplace_back(name, value.Text());
  return values;
}

}  // namespace Desktop
