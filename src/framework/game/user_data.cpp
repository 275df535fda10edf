#include "framework/game/user_data.h"

#include <fmt/core.h>

namespace Brokkel::Core::Data {

UserData UserData::FromJson(const DataNode& record) {
  UserData data;
  if (const auto gold = record.Find("playerGold")) data.playerGold = gold->Int();
  if (const auto cashIn = record.Find("cashIn")) data.cashIn = cashIn->Int();
  if (const auto showedRate = record.Find("showedRate")) data.showedRate = showedRate->Bool();
  if (const auto playTime = record.Find("playTime")) data.playTime = playTime->Int();
  return data;
}

std::string UserData::ToJson() const {
  return fmt::format(R"({{"playerGold":{},"cashIn":{},"showedRate":{},"playTime":{}}})", playerGold, cashIn,
                     showedRate, playTime);
}

}  // namespace Brokkel::Core::Data
