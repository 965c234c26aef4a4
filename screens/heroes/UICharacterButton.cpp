/*
 * Fills and animates one hero-class button and passes its tap on to the row it belongs to. Init
 * expects classEnum to be set already; it fills the score and portrait and ends with the frame
 * colours. ShowButton and HideButton then change the button's scale under one shared tween id, and
 * Select hands the class to the row. The score's text, colours and icon all follow the same
 * trophies-or-power flag, which the caller passes in each time.
 */
#include "screens/heroes/UICharacterButton.h"

#include <algorithm>

#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/PlayersDataController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/league/UICharactersSelector_Rankings.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Tweens;

// Colours are kept as hex text and parsed at each fill; text that fails to parse shows as white.
constexpr UICharacterButton::ScoreLook kTrophies{"FDBA3CFF", "462000FF", "flyingSandal", 0.25f};
constexpr UICharacterButton::ScoreLook kPower{"89CBFFFF", "221F55FF", "clanIconSword", 0.6f};

::Engine::Color Hex(const char* text) { return VARNUtils::HexStringToColor(text).value_or(::Engine::Color::white()); }

}  // namespace

const UICharacterButton::ScoreLook& UICharacterButton::Look(bool trophies) { return trophies ? kTrophies : kPower; }

std::string UICharacterButton::ScoreText(EnumClass heroClass, bool trophies) {
  if (trophies) {
    int32_t value = 0;
    // Without a shared manager the score stays 0, as it does for a class without an entry.
    if (const SharedManager* shared = SharedManager::Instance())
      if (auto it = shared->trophiesPerClass.find(heroClass); it != shared->trophiesPerClass.end()) value = it->second;
    return ::Engine::FormatInt32(value, "N0");
  }
  return ::Engine::FormatSingle(PlayersDataController::GetPower(heroClass), "N0");
}

std::string UICharacterButton::PortraitName(EnumClass heroClass, EnumSkeleton skeleton, int32_t helmetLvl) {
  // The class is substituted for this skeleton before the name is built, and a level outside the
  // range takes the nearest end: 0 gives 1, 7 gives 4.
  return UIClassAvatarSetter::RarityPortraitName(skeleton, UIClassAvatarSetter::SubstituteClass(heroClass, skeleton),
                                                 false, std::clamp(helmetLvl, 1, 4));
}

std::string UICharacterButton::TweenId() const {
  return "ButtonTween" + std::to_string(GetGameObject()->GetInstanceID());
}

void UICharacterButton::OnEnable() {
  if (auto* b = button.Get()) b->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &UICharacterButton::Select));
}

void UICharacterButton::OnDisable() {
  // Must name the same object and method as the delegate added in OnEnable, or the tap stays bound
  // while the button is disabled.
  if (auto* b = button.Get()) b->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &UICharacterButton::Select));
}

void UICharacterButton::OnDestroy() { Tweens::Kill(TweenId()); }

void UICharacterButton::FillScore(bool setTrophies) {
  const ScoreLook& look = Look(setTrophies);
  if (auto* label = labelScore.Get()) {
    label->SetTextDirectly(ScoreText(classEnum, setTrophies));
    label->SetColor(Hex(look.textColor));
    label->SetOutlineColor(Hex(look.outlineColor));
  }
  if (auto* icon = iconScore.Get()) {
    icon->SetSprite(look.icon);
    // Only x and y take the look's scale, 0.25 for trophies and 0.6 for power; z stays 1.
    icon->GetTransform()->SetLocalScale({look.iconScale, look.iconScale, 1});
  }
}

void UICharacterButton::Init(int32_t skeleton, int32_t helmetLvl, bool isCurrent, bool setTrophies) {
  if (auto* b = button.Get()) b->SetEnabled(classEnum != EnumClass::Count);
  FillScore(setTrophies);
  // The Count button has no portrait to look up, so its avatar sprite is left as it is.
  if (classEnum != EnumClass::Count)
    if (auto* avatar = spriteAvatar.Get())
      avatar->SetSprite(PortraitName(classEnum, static_cast<EnumSkeleton>(skeleton), helmetLvl));
  SetStatus(isCurrent);
}

void UICharacterButton::SetStatus(bool isActive) {
  if (auto* frame = spriteBackgroundFrame.Get())
    frame->SetColor(isActive ? UIConstants::colorCircleCharacterFrameSelected
                             : UIConstants::colorCircleBasicCharacterFrameDeselected);
  if (auto* inside = spriteBackgroundInside.Get())
    inside->SetColor(isActive ? UIConstants::colorCircleCharacterInsideSelected
                              : UIConstants::colorCircleBasicCharacterInsideDeselected);
}

void UICharacterButton::ShowButton(bool setTrophies) {
  const bool scored = classEnum != EnumClass::Count;
  if (auto* label = labelScore.Get()) label->GetGameObject()->SetActive(scored);
  if (auto* icon = iconScore.Get()) icon->GetGameObject()->SetActive(scored);
  // Filled again at each show, so a score that changed since Init, or a switch between trophies
  // and power, appears here.
  if (scored) FillScore(setTrophies);
  Tweens::Kill(TweenId());
  Tweens::NewSequence()
      .Append(Tweens::Scale(GetTransform(), 1, 0.2f))
      .SetId(TweenId())
      .SetUpdate(true)
      .SetTarget(GetGameObject());
}

void UICharacterButton::HideButton(bool instantly) {
  // Stopped before the instant branch too: a show still running would scale the button up again
  // after it was set to 0. Hiding leaves the object active, so the tap stays bound until
  // OnDisable.
  Tweens::Kill(TweenId());
  if (instantly) {
    GetTransform()->SetLocalScale({0, 0, 0});
    return;
  }
  Tweens::NewSequence()
      .Append(Tweens::Scale(GetTransform(), 0, 0.2f))
      .SetId(TweenId())
      .SetUpdate(true)
      .SetTarget(GetGameObject());
}

void UICharacterButton::Select() {
  // Init already disables the Count button's item; this check also covers a direct call and a tap
  // before Init.
  if (classEnum == EnumClass::Count) return;
  if (auto* row = charactersSelector.Get()) row->SetClass(classEnum, true);
}

}  // namespace Quenthal
