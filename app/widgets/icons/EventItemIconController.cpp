#include "app/widgets/icons/EventItemIconController.h"

#include "balance/utils/VARNExtensions.h"

namespace Quenthal {

std::string EventItemIconController::SpriteNameFor(EnumCurrencyType currency) {
  switch (currency) {
    case EnumCurrencyType::Gold: return "iconCurrencyGold";
    case EnumCurrencyType::Diamonds: return "iconCurrencyGems";
    case EnumCurrencyType::SkillPoints: return "iconCurrencySkillPoints";
    case EnumCurrencyType::FamePoints: return "iconCurrencyFamePoints";
    case EnumCurrencyType::Ingots: return "iconCurrencyIngots";
    case EnumCurrencyType::Rubies: return "iconCurrencyRubies";
    case EnumCurrencyType::VipPoints: return "iconCurrencyVipPoints";
    case EnumCurrencyType::TicketSurvival: return "iconCurrencyTicketSurvival";
    case EnumCurrencyType::TokensDiamond: return "iconCurrencyTokensDiamond";
    case EnumCurrencyType::TokensRuby: return "iconCurrencyTokensRuby";
    case EnumCurrencyType::SkipTokens: return "iconCurrencySkipTokens";
    case EnumCurrencyType::ChestTokens: return "iconCurrencyChestTokens";
    case EnumCurrencyType::SharedCurrency: return "iconCurrencyShared";
    // The running event's own currency wears the event ticket until events bring their pictures.
    case EnumCurrencyType::EventCurrency:
    case EnumCurrencyType::TicketSpecialEvent:
    default: return "iconCurrencyTicketSpecialEvent";
  }
}

void EventItemIconController::Setup(EnumCurrencyType currency, int64_t value) {
  currencyType = currency;
  currencyValue = value;
  if (auto* sprite = spriteIcon.Get()) sprite->SetSprite(SpriteNameFor(currency));
  if (auto* label = labelValue.Get()) label->SetTextDirectly(VARNExtensions::KiloFormat(value));
}

}  // namespace Quenthal
