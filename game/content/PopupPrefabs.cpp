/*
 * Turns a PopupFrameSpec into a popup object and registers factories that do so under the popup
 * folder. BuildPopupFrame creates the root, its PopupController, the overlay, the panel and the
 * buttons, and stores these parts in the controller's fields; a template's finish then runs on the
 * completed root. The helpers for finishing a screen reach the close button, panel and title
 * through those same fields. The controller's buttons and closingButtons are filled together and
 * matched by index. RegisterPopupTemplates registers three system popups itself, then calls the
 * registration function of each feature group.
 */
#include "game/content/PopupPrefabs.h"

#include <memory>
#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/PopupTemplates.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/AccountSocialPopupPrefabs.h"
#include "game/content/ChestShopPopupPrefabs.h"
#include "game/content/CraftingEngagementPopupPrefabs.h"
#include "game/content/CutscenesTheaterContent.h"
#include "game/content/DebugMenuPrefab.h"
#include "game/content/FightPopupPrefabs.h"
#include "game/content/ItemHeroPopupPrefabs.h"
#include "game/content/LanguagePopupPrefab.h"
#include "game/content/LeagueClanPopupPrefabs.h"
#include "game/content/ModesEventsPopupPrefabs.h"
#include "game/content/OptionsPopupPrefab.h"
#include "game/content/PartyFormationContent.h"
#include "game/content/ReceivedPopupPrefabs.h"
#include "game/content/RewardsInfoPopupPrefabs.h"
#include "game/content/RewardClaimPopupPrefab.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"

namespace Quenthal {
namespace {

using Orvandel::Localization::TextMeshOutline;

// The overlay reaches far past any screen the UI camera shows.
constexpr float kOverlayScale = 1000;
// The size of a labelled button; the close button is 64 x 64 instead.
constexpr float kButtonWidth = 220, kButtonHeight = 80;
// The panel's and title bar's rounded rims, stroke included, in atlas units:
// nine-sliced at that size, they stay sharp however large the popup.
constexpr float kPanelBorder = 14, kTitleBarBorder = 10;

Engine::GameObject* Child(const char* name, Engine::Transform* parent, Engine::Vector3 position) {
  return UIChild(name, parent, position);
}

Engine::Sprite* AddSprite(Engine::GameObject* object, const std::string& name, float width = 0, float height = 0) {
  return AddUISprite(object, kUICollection, name, width, height);
}

TextMeshOutline* AddLabel(Engine::GameObject* object, int pixels, float maxWidth, float maxHeight,
                          bool wrap = false) {
  return AddUILabel(object, pixels, maxWidth, maxHeight, wrap);
}

// Adds one button and records it in the controller. An empty labelKey selects the close button: it
// gets no label, takes the fixed name CloseButton and leaves labelOut untouched, so a caller that
// passes a pointer should set it to null first. labelOut itself may be null.
Engine::UIItem* AddButton(PopupController& popup, Engine::Transform* parent, const PopupButtonSpec& spec,
                          TextMeshOutline** labelOut) {
  const bool isClose = spec.labelKey.empty();
  const float w = isClose ? 64 : kButtonWidth, h = isClose ? 64 : kButtonHeight;
  const std::string name = isClose ? "CloseButton" : spec.name.empty() ? "Button" : spec.name;
  Engine::GameObject* object = Child(name.c_str(), parent, spec.position);
  Engine::Sprite* sprite = AddSprite(object, spec.sprite, w, h);
  auto* area = object->AddComponent<Engine::UIHitArea>();
  // The hit area takes the picture's bounds if the sprite has one, else a rectangle centred on the
  // button: {-110, -40, 220, 80} for a labelled one.
  area->FitTo(sprite->CurrentSprite() ? sprite->LocalBounds() : Engine::Rect{-w / 2, -h / 2, w, h});
  auto* item = object->AddComponent<Engine::UIItem>();
  if (!isClose) {
    Engine::GameObject* text = Child("Label", object->GetTransform(), {0, 0, -0.5f});
    // The text box is smaller than the face, 190 x 60 on a 220 x 80 button, which keeps the
    // caption off the rim.
    TextMeshOutline* label = AddLabel(text, 30, w - 30, h - 20);
    label->SetText(spec.labelKey);
    if (labelOut) *labelOut = label;
  } else {
    // TakeFrameCloseButton finds the button again by this object.
    popup.CloseButton = object;
  }
  // Both lists must grow together: entry k of closingButtons says whether buttons[k] closes the
  // popup.
  popup.buttons.push_back(item);
  popup.closingButtons.push_back(spec.closes);
  return item;
}

}  // namespace

// Builds the frame from back to front by z: overlay at 2, panel at 0, title bar at -0.5, texts at
// -1 and the close button at -2. Apart from the overlay, the parts hang under Content, so moving
// that one object moves them all.
Engine::GameObject* BuildPopupFrame(const PopupFrameSpec& spec) {
  Engine::GameObject* root = Engine::GameObject::Create(spec.name);
  root->SetLayer(kUILayer);
  auto* popup = root->AddComponent<PopupController>();

  // Behind the content, dark, fading in from clear.
  Engine::GameObject* overlay = Child("Overlay", root->GetTransform(), {0, 0, 2});
  auto* overlaySprite = AddSprite(overlay, "popupOverlay");
  overlaySprite->SetScale({kOverlayScale, kOverlayScale, 1});
  overlaySprite->SetColor(Engine::Color::black().WithAlpha(0));
  auto* overlayArea = overlay->AddComponent<Engine::UIHitArea>();
  overlayArea->FitTo(overlaySprite->CurrentSprite() ? overlaySprite->LocalBounds()
                                                    : Engine::Rect{-2000, -2000, 4000, 4000});
  popup->Overlay = overlaySprite;

  Engine::GameObject* content = Child("Content", root->GetTransform(), {0, 0, 0});
  AddUISlicedSprite(content, kUICollection, "popupFrame", spec.width, spec.height, kPanelBorder);
  popup->Content = content;
  Engine::Transform* panel = content->GetTransform();

  // The panel is centred on its origin, so positions count from half its height. At height 440,
  // top is 220 and the title bar, 70 high and centred at 175, covers 140 to 210.
  const float top = spec.height / 2;
  Engine::GameObject* titleBar = Child("TitleBar", panel, {0, top - 45, -0.5f});
  AddUISlicedSprite(titleBar, kUICollection, "popupTitleBar", spec.width - 40, 70, kTitleBarBorder);
  Engine::GameObject* title = Child("Title", panel, {0, top - 45, -1});
  TextMeshOutline* titleLabel = AddLabel(title, 40, spec.width - 120, 56);
  // Setting an empty key would put a text in place that the presenting step has to supply, so the
  // label is left alone.
  if (!spec.titleKey.empty()) titleLabel->SetText(spec.titleKey);
  popup->Title = titleLabel;

  if (spec.withBody) {
    // The body runs from below the title bar to 30 above the panel's lower edge, or 120 above it
    // when there are buttons. At height 440 with buttons that is 130 down to -100: a box 230 high,
    // centred at 15. A close button alone does not count, as it sits in the upper corner.
    const float bodyTop = top - 90, bodyBottom = -top + (spec.buttons.empty() ? 30 : 120);
    Engine::GameObject* body = Child("Body", panel, {0, (bodyTop + bodyBottom) / 2, -1});
    popup->Body = AddLabel(body, 30, spec.width - 80, bodyTop - bodyBottom, true);
  }

  for (size_t i = 0; i < spec.buttons.size(); ++i) {
    TextMeshOutline* label = nullptr;
    AddButton(*popup, panel, spec.buttons[i], &label);
    // This borrows the label of button 0; if that button has no labelKey, AdditionalLabel becomes
    // null.
    if (i == 0 && spec.additionalOnFirstButton) popup->AdditionalLabel = label;
  }
  // Added last so the indexes of the spec's own buttons do not shift. The empty first string is
  // what makes AddButton build a close button; on a 700 x 440 panel it lands at (320, 190).
  if (spec.closeButton)
    AddButton(*popup, panel, {"", "buttonClose", {spec.width / 2 - 30, top - 30, -2}, true}, nullptr);
  return root;
}

// The name argument replaces any name already in the frame, so the root object and the template
// path agree.
void RegisterPopupTemplate(const std::string& name, PopupFrameSpec frame, PopupFinish finish) {
  frame.name = name;
  // The factory holds its own copies of frame and finish, since the caller's specs are locals that
  // are gone by the time a popup is built. Each call builds a new popup.
  Engine::Templates::Register(std::string(kPopupTemplateFolder) + name, [frame, finish] {
    Engine::GameObject* root = BuildPopupFrame(frame);
    if (finish) finish(*root);
    return root;
  });
}

Engine::UIItem* TakeFrameCloseButton(PopupController* popup) {
  Engine::GameObject* close = popup ? popup->CloseButton.Get() : nullptr;
  if (!close) return nullptr;
  // The entry is found by object, and only its closing flag changes. The button stays in the list,
  // so the other indexes still match their actions.
  for (size_t k = 0; k < popup->buttons.size(); ++k)
    if (popup->buttons[k] && popup->buttons[k]->GetGameObject() == close && k < popup->closingButtons.size())
      popup->closingButtons[k] = false;
  return close->GetComponent<Engine::UIItem>();
}

// The animations are switched off even when the frame has no close button, so a null result does
// not mean that nothing changed.
Engine::UIItem* HandMotionToScreen(PopupController* popup) {
  if (!popup) return nullptr;
  popup->EnterAnimation = EnumEnterAnimation::None;
  popup->ExitAnimation = EnumExitAnimation::None;
  return TakeFrameCloseButton(popup);
}

// The key is copied into a std::string, so it must not be null; pass "" for no title. The name
// stays empty until RegisterPopupTemplate fills it in.
PopupFrameSpec TitledPanel(const char* titleKey, float width, float height, bool withBody) {
  PopupFrameSpec spec;
  spec.width = width;
  spec.height = height;
  spec.titleKey = titleKey;
  spec.withBody = withBody;
  spec.closeButton = true;
  return spec;
}

PopupFrameSpec SeeThroughScreenFrame() {
  PopupFrameSpec frame = TitledPanel("", 1280, 720, false);
  frame.closeButton = false;
  return frame;
}

void HideFrameLooks(PopupController& popup) {
  Engine::GameObject* content = popup.Content.Get();
  if (!content) return;
  // Alpha is used here because Content is the parent of the screen's parts: deactivating it would
  // hide them too. The title bar and title have no such children and are switched off.
  if (auto* frame = content->GetComponent<Engine::SlicedSprite>()) frame->SetAlpha(0);
  if (Engine::Transform* bar = content->GetTransform()->Find("TitleBar")) bar->GetGameObject()->SetActive(false);
  if (auto* title = popup.Title.Get()) title->GetGameObject()->SetActive(false);
}

void OpenOverHub(PopupController& popup) {
  // The hub and its heroes stay in sight around the screen's parts.
  popup.OverlayShowAlpha = 0;
  popup.AddDefaultOverlayClick = false;
  HideFrameLooks(popup);
}

void RegisterPopupTemplates() {
  // Half the default height of 440, negated, plus 70 gives -150. The value suits the two popups
  // below because they keep that height; a popup with another height needs its own.
  const float buttonY = PopupFrameSpec{}.height / -2 + 70;

  PopupFrameSpec information;
  information.additionalOnFirstButton = true;
  information.buttons = {{"ID_OK", "buttonYellow", {0, buttonY, -1}}};
  RegisterPopupTemplate("VARNPopupInformation", information);

  PopupFrameSpec confirmation;
  // The order decides the index: Cancel is 0 and Confirm is 1. Centres at -140 and 140 leave a gap
  // of 60 between the 220-wide faces.
  confirmation.buttons = {{"ID_CANCEL", "buttonBlue", {-140, buttonY, -1}, true, "Cancel"},
                          {"ID_CONFIRM", "buttonYellow", {140, buttonY, -1}, true, "Confirm"}};
  RegisterPopupTemplate("VARNPopupConfirmation", confirmation);

  // Resume, restart, options, exit: each runs its action and leaves closing
  // to it.
  PopupFrameSpec pause;
  pause.width = 480;
  pause.height = 560;
  pause.titleKey = "ID_PAUSE";
  pause.withBody = false;
  // Centres 100 apart leave 20 between the 80-high buttons. The lowest reaches -210, inside the
  // panel's edge at -280. None has a name, so all four objects are called Button and are told
  // apart by order.
  pause.buttons = {{"ID_RESUME", "buttonYellow", {0, 130, -1}, false},
                   {"ID_RESTART", "buttonBlue", {0, 30, -1}, false},
                   {"ID_OPTIONS", "buttonBlue", {0, -70, -1}, false},
                   {"ID_EXIT", "buttonBlue", {0, -170, -1}, false}};
  RegisterPopupTemplate("VARNPopupPause_NoRestart", pause);

  RegisterOptionsPopupTemplate();
  RegisterDebugMenuPopupTemplate();
  RegisterLanguagePopupTemplate();
  RegisterCutscenesTheaterPopupTemplate();

  // The hero row that the summary and the hero pickers embed.
  RegisterPartyFormationTemplates();
  // PvP league, rankings and clans.
  RegisterLeagueClanPopupTemplates();
  // Game modes, story map resets and events.
  RegisterModesEventsPopupTemplates();
  // Fight entry and results.
  RegisterFightPopupTemplates();
  // The hero's equipment and collection.
  RegisterItemHeroPopupTemplates();
  // What the player received.
  RegisterReceivedPopupTemplates();
  // Chests, shop and offers.
  RegisterChestShopPopupTemplates();
  // Crafting, talismans and daily engagement.
  RegisterCraftingEngagementPopupTemplates();
  // The account, profiles and social screens.
  RegisterAccountSocialPopupTemplates();
  // The rewards list, info, rate-me and tournament popups.
  RegisterRewardsInfoPopupTemplates();
  // The reward-claim popup.
  RegisterRewardClaimPopupTemplate();
}

}  // namespace Quenthal
