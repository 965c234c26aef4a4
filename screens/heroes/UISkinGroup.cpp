/*
 * Builds the skin rows of the previewed hero, stacks them downwards with a separator before the
 * races, picks the row that starts selected, and runs the bubble that explains an undiscovered
 * race. PopuplateScroll drops the old rows and makes new ones, handing each its record through
 * Setup, and the rows report back through the selected and in-use handles kept here. The bubble
 * goes from Prepare to Show, Hide and Deactivate, steered by tooltipSkinInfoIsActive and by two
 * tween ids, so that showing and hiding cancel each other.
 */
#include "screens/heroes/UISkinGroup.h"

#include "app/widgets/SpriteTweens.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/heroes/SkinsSelectionPopupController.h"
#include "screens/heroes/UICharactersSelector.h"
#include "screens/heroes/UICharactersSelectorSlot.h"
#include "screens/heroes/UISkinButton.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SkinsManager.h"
#include "balance/utils/Converters.h"
#include "app/save/VARNSaveLoadManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

// Decides which row a fill selects: the chest's race skin when true, the worn skin when false.
// Without a tutorial manager it is false.
bool SkinsTrackUnlocked() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial && tutorial->currentTutorialSkinStep == EnumTutorialSkinStep::Unlocked;
}

}  // namespace

// The instance number keeps a kill by id to this group's own tweens. Starting and killing must
// both pass the same name.
std::string UISkinGroup::TweenId(const char* name) const {
  return std::string(name) + std::to_string(GetGameObject()->GetInstanceID());
}

// Looks for the slot whose class is the one previewed. Null without a carousel or a matching slot,
// so callers have to check.
UICharactersSelectorSlot* UISkinGroup::PreviewedSlot() const {
  const UICharactersSelector* carousel = charactersSelector.Get();
  if (!carousel) return nullptr;
  for (const auto& handle : carousel->charactersSlots)
    if (UICharactersSelectorSlot* slot = handle.Get(); slot && slot->currentClassInSlot == carousel->currentlyPreviewedClass)
      return slot;
  return nullptr;
}

// Rebuilds the whole list. The old bubble, rows and handles go first, then the records are
// fetched, and the scroll is set last, when the number of rows is known.
void UISkinGroup::PopuplateScroll() {
  skinsData.clear();
  // A bubble still fading after the touch that changed the hero explains a
  // row of the old list: it goes at once.
  if (::Engine::Transform* tooltip = containerTooltipSkin.Get(); tooltip && tooltip->GetGameObject()->ActiveSelf()) {
    // Both tweens are stopped before the bubble is reset, or they would go on changing its scale
    // and alpha afterwards.
    Tweens::Kill(TweenId("TooltipSkinInfoShow"));
    Tweens::Kill(TweenId("TooltipSkinInfoHide"));
    TooltipSkinDeactivate();
    TooltipSkinInfoPrepare();
  }
  for (const auto& handle : skinsButtons)
    if (UISkinButton* row = handle.Get()) {
      // Destroying waits for the frame's end; until then the old row neither shows nor answers.
      row->GetGameObject()->SetActive(false);
      ::Engine::Object::Destroy(row->GetGameObject());
    }
  skinsButtons.clear();
  // The old rows live on until the frame's end. Were the selected handle kept, SelectSkin could
  // find the same skin id in an old row and return without marking the new one.
  currentlySelectedSkinButton = {};
  currentlyInUseSkinButton = {};
  ::Engine::Transform* parent = containerSkinsParent.Get();
  ::Engine::Transform* separator = containerSkinSeparatorStoryMode.Get();
  // Parked beside the rows so a refill never destroys it with them.
  if (separator && parent) separator->SetParent(parent->Parent(), false);

  const UICharactersSelector* carousel = charactersSelector.Get();
  SkinsManager* skins = SkinsManager::Instance();
  if (carousel && skins) skinsData = skins->GetCharacterClassSkins(carousel->currentlyPreviewedClass);
  // Counts the records, so hidden ones that get no row are included.
  skinsQuantity = static_cast<int32_t>(skinsData.size());
  UICharactersSelectorSlot* slot = PreviewedSlot();
  const bool fromChest = SkinsTrackUnlocked();
  const auto lastFromChest =
      static_cast<EnumSkeleton>(VARNSaveLoadManager::Instance().GetIntFromCore("lastSkinFromChest", -1));

  // Rows go down by one offset each. With the defaults, a base look and one outfit stand at -24
  // and -58, the separator at -92 and the first race at -126.
  float y = scrollElementsInitialVerticalPosition;
  bool first = true;
  bool separatorPlaced = false;
  int32_t rows = 0;
  for (const UISkinData& data : skinsData) {
    const bool race = data.skinType == EnumSkinType::Collectible;
    // Skipped before y moves, so a hidden outfit leaves no gap.
    if (data.skinState == EnumClassSkinState::Hidden && !race) continue;
    // Placed once, ahead of the first race record. The loop does not sort, so the races stand
    // together under it only if the records come in that order.
    if (race && !separatorPlaced && separator && parent) {
      y -= scrollElementVerticalOffset;
      separator->SetParent(parent, false);
      separator->SetLocalPosition({0, y, 0});
      separator->GetGameObject()->SetActive(true);
      separatorPlaced = true;
      ++rows;
    }
    if (!first) y -= scrollElementVerticalOffset;
    first = false;
    ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(containerSkinTemplate, parent);
    UISkinButton* row = copy ? copy->GetComponent<UISkinButton>() : nullptr;
    // The template is the same for all rows, so the fill stops here instead of trying it again for
    // the next record.
    if (!row) {
      if (copy) ::Engine::Object::Destroy(copy);
      break;
    }
    copy->SetName("SkinRow" + std::to_string(data.uniqueSkinId));
    copy->GetTransform()->SetLocalPosition({0, y, 0});
    // Set before Setup, which asks the group for the previewed slot and enters itself there as the
    // row in use.
    row->skinGroup = ::Engine::Handle<UISkinGroup>(this);
    copy->SetActive(true);
    skinsButtons.emplace_back(row);
    row->Setup(data);
    ++rows;

    const bool inUse = data.skinState == EnumClassSkinState::InUse;
    if (inUse && slot) {
      // Gives the slot the worn skin from the list just fetched.
      slot->skinDataSelected = data;
      slot->uniqueIdOfSkinSelectedOnStart = data.uniqueSkinId;
    }
    if (fromChest) {
      // The chest's first race skin is shown at once on the hero.
      if (race && (data.skeleton == lastFromChest ||
                   data.skeleton == Converters::BaseSkeletonToNewSkeleton(lastFromChest, true))) {
        // Marked before Select, so that SelectSkin does not take this for the opening's own
        // selection and does change the figure.
        if (SkinsSelectionPopupController* screen = skinsSelectionPopupController.Get()) screen->isInitialized = true;
        row->Select();
      }
    } else if (inUse) {
      row->Select();
    }
  }
  // The separator may still be active from a hero who had races.
  if (!separatorPlaced && separator) separator->GetGameObject()->SetActive(false);
  // With a separator the rows count includes it: two rows, the separator and one race give 34 * 4
  // = 136. Without one an offset is taken off: three rows give 34 * 3 - 34 = 68.
  contentLength = scrollElementVerticalOffset * static_cast<float>(rows) - (separatorPlaced ? 0 : scrollElementVerticalOffset);
  if (::Engine::UIScrollArea* scroll = scrollArea.Get()) {
    scroll->SetContentLength(contentLength);
    scroll->SetValueWithoutEvent(0);
  }
}

// SetAsDeselected only repaints the row, so the handle is cleared here.
void UISkinGroup::DeselectCurrentSkin() {
  if (UISkinButton* selected = currentlySelectedSkinButton.Get()) selected->SetAsDeselected();
  currentlySelectedSkinButton = {};
}

// ---- The explaining bubble -----------------------------------------------------------

void UISkinGroup::TooltipSkinInfoPrepare() {
  // The state a showing starts from: no width or height and, below, no alpha.
  if (::Engine::Transform* t = containerTooltipSkin.Get()) t->SetLocalScale({0, 0, 1});
  for (const auto& sprite : {spriteTooltipSkinBgFrame, spriteTooltipSkinBgInside, spriteTooltipSkinArrow})
    if (sprite) sprite->SetAlpha(0);
  if (auto* label = labelTooltipSkinDesc.Get()) label->SetAlpha(0);
}

void UISkinGroup::TooltipSkinInfoShow(::Engine::Transform& parent, const std::string& textKey) {
  // A bubble already up keeps its text and place.
  if (tooltipSkinInfoIsActive) return;
  ::Engine::Transform* t = containerTooltipSkin.Get();
  if (!t) return;
  // The list shows only what lies inside it, and the bubble stands out to
  // the row's right: it stays beside the rows, where the row puts it.
  ::Engine::Transform* rows = containerSkinsParent.Get();
  ::Engine::Transform* beside = rows ? rows->Parent() : nullptr;
  t->SetParent(beside ? beside : &parent, false);
  // The offset is in the row's own space and is turned into a world position. It comes after
  // SetParent, which with false does not keep the world position.
  t->SetPosition(parent.TransformPoint(TooltipAtRow));
  if (auto* label = labelTooltipSkinDesc.Get()) label->SetText(textKey);
  // A hide still running would otherwise deactivate the bubble when it completes, just after it
  // was shown again.
  Tweens::Kill(TweenId("TooltipSkinInfoHide"));
  t->GetGameObject()->SetActive(true);
  tooltipSkinInfoIsActive = true;
  ::Engine::Sequence show = Tweens::NewSequence();
  show.SetId(TweenId("TooltipSkinInfoShow"));
  show.SetUpdate(true);
  show.Append(Tweens::Scale(t, 1.f, 0.2f).SetEase(Ease::OutBack));
  show.Join(SpriteAlphaTween(spriteTooltipSkinBgFrame, 1, 0.25f).SetEase(Ease::InOutSine));
  show.Join(SpriteAlphaTween(spriteTooltipSkinBgInside, 1, 0.2f).SetEase(Ease::InOutSine));
  show.Join(SpriteAlphaTween(spriteTooltipSkinArrow, 1, 0.2f).SetEase(Ease::InOutSine));
  show.Join(LabelAlphaTween(labelTooltipSkinDesc, 1, 0.2f).SetEase(Ease::InOutSine));
}

void UISkinGroup::TooltipSkinInfoHide() {
  ::Engine::Transform* t = containerTooltipSkin.Get();
  if (!t) return;
  Tweens::Kill(TweenId("TooltipSkinInfoShow"));
  // Marked hidden at once, so the touch that hides it is not taken twice.
  tooltipSkinInfoIsActive = false;
  ::Engine::Sequence hide = Tweens::NewSequence();
  hide.SetId(TweenId("TooltipSkinInfoHide"));
  hide.SetUpdate(true);
  // The frame's fade is the longest at 0.25 seconds, against 0.15 for the scale, so the bubble is
  // deactivated after that fade and not when the scale ends.
  hide.Append(Tweens::Scale(t, 0.f, 0.15f).SetEase(Ease::InBack));
  hide.Join(SpriteAlphaTween(spriteTooltipSkinBgFrame, 0, 0.25f).SetEase(Ease::InOutSine));
  hide.Join(SpriteAlphaTween(spriteTooltipSkinBgInside, 0, 0.2f).SetEase(Ease::InOutSine));
  hide.Join(SpriteAlphaTween(spriteTooltipSkinArrow, 0, 0.2f).SetEase(Ease::InOutSine));
  hide.Join(LabelAlphaTween(labelTooltipSkinDesc, 0, 0.2f).SetEase(Ease::InOutSine));
  // The completion holds a handle instead of this, so it does nothing if the group is gone by
  // then.
  const ::Engine::Handle<UISkinGroup> self(this);
  hide.OnComplete([self] {
    if (UISkinGroup* group = self.Get()) group->TooltipSkinDeactivate();
  });
}

void UISkinGroup::TooltipSkinDeactivate() {
  ::Engine::Transform* t = containerTooltipSkin.Get();
  if (!t) return;
  t->GetGameObject()->SetActive(false);
  // Cleared here as well as in Hide, because a refill comes here without hiding first.
  tooltipSkinInfoIsActive = false;
}

void UISkinGroup::Update() {
  // A row's click comes on release, so the touch that opened the bubble is never taken for this one.
  if (tooltipSkinInfoIsActive && ::Engine::Input::PrimaryPointerWentDown())
    TooltipSkinInfoHide();
}

// Both ids are killed, as either sequence may still be running on the bubble.
void UISkinGroup::OnDestroy() {
  Tweens::Kill(TweenId("TooltipSkinInfoShow"));
  Tweens::Kill(TweenId("TooltipSkinInfoHide"));
}

}  // namespace Quenthal
