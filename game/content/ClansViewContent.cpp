/*
 * Builds the hub's sliding clan panel in its closed state and returns its manager. The root sits
 * on the screen's left edge, the container under it is the part that slides, and the content holds
 * the plate, chat and handle. The dimmer, the outside tap area and the content start inactive, so
 * opening the panel means activating them as well as moving the container.
 */
#include "game/content/ClansViewContent.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/ChatViewContent.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/clans/ChatMessageIndicatorController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/clans/ClansViewManager.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;

constexpr const char* kC = "Clans";
constexpr float kPanelWidth = 600;
constexpr float kScreenHeight = 720;
// In front of the hub and its top bar, behind the popups.
constexpr float kPanelDepth = -20;

}  // namespace

ClansViewManager* BuildClansView(Transform& hubRoot) {
  // Child positions count from the screen's left edge, so the dimmer below adds the half width to
  // get back to the middle.
  GameObject* root = UIChild("ClansView", &hubRoot, {-kUIHalfWidth, 0, kPanelDepth});
  Transform* r = root->GetTransform();
  auto* panel = root->AddComponent<ClansViewManager>();
  panel->initialHandleXPos = -kUIHalfWidth;

  GameObject* dimmer = UIChild("Dimmer", r, {kUIHalfWidth, 0, 0.5f});
  Engine::Sprite* dim = AddUISprite(dimmer, kUICollection, "popupOverlay", 4000, 4000);
  dim->SetColor(Color::black().WithAlpha(0));
  dimmer->AddComponent<Engine::UIHitArea>()->SetSize({0, 0, 1});
  dimmer->SetActive(false);
  panel->Dimmer = dim;

  // A tap beside the panel closes it like the back key.
  GameObject* beside = UIChild("VirtualCloseButton", r, {kPanelWidth + (2 * kUIHalfWidth - kPanelWidth) / 2, 0, 0});
  // Covers what the open panel leaves free. With a half width of 640, say, it is 680 wide and
  // centred at 940, reaching from 600 to 1280.
  Engine::UIItem* besideTap = AddTapArea(beside, 2 * kUIHalfWidth - kPanelWidth, kScreenHeight);
  beside->SetActive(false);
  panel->VirtualCloseButton = beside;

  GameObject* container = UIChild("Container", r, {0, 0, 0});
  Transform* c = container->GetTransform();
  panel->Container = c;
  // Shifted left by half its width, the panel spans -600 to 0 and lies just off the screen while
  // the container is at 0. Moving the container to 600 brings it fully into view.
  GameObject* content = UIChild("AllContent", c, {-kPanelWidth / 2, 0, 0});
  Transform* a = content->GetTransform();
  AddUISprite(UIChild("Plate", a, {0, 0, 0.2f}), kC, "clanSidePanel", kPanelWidth, kScreenHeight);
  auto* title = LabelAt("Title", a, {0, 308, 0}, 34, 400, 46);
  title->SetText("ID_CHAT");
  title->SetColor(Color::FromBytes(242, 193, 78, 255));
  GameObject* chat = UIChild("Chat", a, {0, -30, 0});
  ClanViewChatController* chatView = BuildChatView(*chat, *panel);
  // The clan manager may not exist yet; the chat view is then built but not handed over.
  if (ClanManager* clans = ClanManager::Instance()) clans->clanViewChat = chatView;
  GameObject* handle = UIChild("ButtonHide", a, {kPanelWidth / 2 + 24, 0, -0.1f});
  AddUISprite(handle, kC, "clanSideHandle", 56, 120);
  panel->buttonHide = AddTapArea(handle, 56, 120);
  // Every tab's unread messages together, on the arrow.
  ChatMessageIndicatorController* arrow = AddChatBadge(handle->GetTransform(), 10, 52);
  arrow->isOnArrow = true;
  panel->ChatMessagesIndicators.emplace_back(arrow);
  content->SetActive(false);
  panel->AllContent = content;
  // Both close buttons run the panel's own handler.
  besideTap->OnClick.Add(ClansViewManager::Action::Bind(panel, &ClansViewManager::HideClick));
  return panel;
}

}  // namespace Quenthal
