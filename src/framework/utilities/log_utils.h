#pragma once

/// A log that is switched off: for tracing that should stay in the code but cost nothing.
namespace Brokkel::LogUtils {

void Log(const auto& /*message*/) {}
void Warning(const auto& /*message*/) {}
void Error(const auto& /*message*/) {}

}  // namespace Brokkel::LogUtils
