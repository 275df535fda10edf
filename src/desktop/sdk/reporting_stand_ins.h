/*
 * Two reporting services that share a design: each holds a journal by reference, which has to
 * outlive it, and adds its events there. Measurement also keeps a listener, set by Initialize and
 * told by Start. Its listener and flags are atomic, so one thread can set them while another reads
 * them.
 */
#pragma once

#include "desktop/sdk/journal.h"
#include "desktop/sdk/local_ad.h"
#include "platform/sdk/measurement.h"

namespace Desktop {

/// Analytics that go no further than a journal.
class AnalyticsStandIn final : public Platform::Analytics {
 public:
  AnalyticsStandIn(const SdkContext& context, Journal& journal) : context(context), journal(journal) {}

  void CheckDependencies(std::function<void(const Availability&)> done) override;
  // Has nothing to switch on, since Send records events from the beginning.
  void EnableCollection() override {}
  void Send(const std::string& event, const std::vector<Parameter>& parameters) override {
    journal.Add({event, parameters});
  }

 private:
  // A copy of the context, but its members are references, so the script, the dispatcher and the
  // stage have to outlive this object.
  SdkContext context;
  Journal& journal;
};

/// A measurement partner that keeps a journal, in which revenue is the event "ad_revenue". Every installation
/// is organic.
class MeasurementStandIn final : public Platform::Measurement {
 public:
  MeasurementStandIn(const SdkContext& context, Journal& journal) : context(context), journal(journal) {}

  // True as soon as Start is called, which can be before the listener has heard of the conversion.
  bool IsStarted() const { return isStarted; }

  void SetDebugLogging(bool isOn) override { isDebug = isOn; }
  void Initialize(const std::string&, const std::string&, ConversionListener* newListener) override {
    // Not owned: the listener has to live until the callback that Start queues has run. Null is
    // allowed, and then nobody is told.
    listener = newListener;
  }
  void Start() override;
  std::string InstallationId() const override { return "local-installation"; }

  void Send(const std::string& event, const Values& values) override;
  void SendRevenue(const Revenue& revenue, const Values& extras) override;

  void WriteLog(const std::string& tag, const std::string& text) override;
  Values Parse(const std::string& data) const override;

 private:
  SdkContext context;
  Journal& journal;
  std::atomic<ConversionListener*> listener = nullptr;
  std::atomic<bool> isDebug = false;
  std::atomic<bool> isStarted = false;
};

}  // namespace Desktop
