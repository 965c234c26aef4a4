#include "game/content/MentorContent.h"

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/widgets/text/TextMeshWriter.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIClipPlayer.h"
#include "engine/ui/UIItem.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"
#include "screens/tutorial/MentorController.h"

namespace Quenthal {

namespace {

constexpr const char* kMentorCollection = "Tutorial/Mentor";
constexpr const char* kClipsCollection = "Tutorial/Clips";
// In front of every popup (0 down to -275) and the cinematic bars; an element
// the tutorial highlights comes between its dimmer and its figure
// (UITutorialElement::TransitionDepth).
constexpr float kMentorDepth = -290;
// Local to the figure's container (at the mentor's depth): world -278.
constexpr float kFigureTapDepth = 12;
constexpr int kClipCount = 8;
constexpr int kFramesPerClip = 4;
constexpr float kClipWidth = 240;
constexpr float kClipHeight = 135;
const Engine::Color kInk{0.16f, 0.12f, 0.09f, 1};
const Engine::Color kPaper{0.984f, 0.957f, 0.886f, 1};

struct BubbleSize {
  float width;
  float height;
};
constexpr BubbleSize kNormalBubble{440, 150};
constexpr BubbleSize kVideoBubble{440, 300};
constexpr BubbleSize kConfirmationBubble{460, 230};

void RegisterMentorArt() {
  auto art = std::make_shared<Engine::SpriteCollection>(kMentorCollection);
  // The bubble's picture size, so its 24-unit edges slice as drawn.
  art->Add(Engine::SpriteDefinition::Centered("bubble", 96, 96));
  art->Add(Engine::SpriteDefinition::Centered("bubbleTail", 48, 48));
  art->Add(Engine::SpriteDefinition::Centered("star", 40, 40));
  art->Add(Engine::SpriteDefinition::Centered("skillPoint", 64, 64));
  art->Add(Engine::SpriteDefinition::Centered("clipFrame", kClipWidth + 12, kClipHeight + 12));
  Engine::SpriteCollection::Register(art);
  auto clips = std::make_shared<Engine::SpriteCollection>(kClipsCollection);
  for (int clip = 1; clip <= kClipCount; ++clip)
    for (int frame = 1; frame <= kFramesPerClip; ++frame)
      clips->Add(Engine::SpriteDefinition::Centered(fmt::format("clip{}_{}", clip, frame), kClipWidth, kClipHeight));
  Engine::SpriteCollection::Register(clips);
}

// The clips of the video bubble; clip 0 is not used.
std::vector<Engine::UIClipPlayer::Clip> VideoClips() {
  std::vector<Engine::UIClipPlayer::Clip> clips(1);
  for (int clip = 1; clip <= kClipCount; ++clip) {
    Engine::UIClipPlayer::Clip made{fmt::format("clip{}", clip), {}, 4};
    for (int frame = 1; frame <= kFramesPerClip; ++frame) made.frames.push_back(fmt::format("clip{}_{}", clip, frame));
    clips.push_back(std::move(made));
  }
  return clips;
}

// A bubble's back, its four tails by corner and its typing label.
MentorSpeechBubble Bubble(const char* name, Engine::Transform* parent, BubbleSize size, Engine::Vector3 labelAt,
                          float labelHeight) {
  MentorSpeechBubble bubble;
  Engine::GameObject* container = UIChild(name, parent, {0, 0, 0});
  bubble.container = container;
  AddUISlicedSprite(UIChild("Back", container->GetTransform(), {0, 0, 0.5f}), kMentorCollection, "bubble",
                    size.width, size.height, 24);
  // MR and ML point from the middle of a side, LR and LL from a lower corner.
  const float halfW = size.width / 2, halfH = size.height / 2;
  const struct {
    MentorSpeechBubble::Tail tail;
    const char* name;
    Engine::Vector3 at;
    bool flip;
  } tails[] = {
      {MentorSpeechBubble::MR, "TailMR", {halfW + 12, -10, 0.6f}, true},
      {MentorSpeechBubble::LR, "TailLR", {halfW - 60, -halfH - 12, 0.6f}, true},
      {MentorSpeechBubble::ML, "TailML", {-halfW - 12, -10, 0.6f}, false},
      {MentorSpeechBubble::LL, "TailLL", {-halfW + 60, -halfH - 12, 0.6f}, false},
  };
  for (const auto& t : tails) {
    Engine::GameObject* object = UIChild(t.name, container->GetTransform(), t.at);
    AddUISprite(object, kMentorCollection, "bubbleTail")->SetFlipX(t.flip);
    object->SetActive(false);
    bubble.tails[t.tail] = object;
  }
  Engine::GameObject* text = UIChild("Text", container->GetTransform(), labelAt);
  auto* label = AddUILabel(text, 26, size.width - 48, labelHeight, true);
  label->SetColor(kInk);
  // Outlined in the bubble's own colour, so the ink stays crisp on it.
  label->SetOutlineColor(kPaper);
  // The outline keeps the writer's hiding tag, or the unwritten rest would show in it.
  label->outlinesSupportRichText = true;
  auto* writer = text->AddComponent<TextMeshWriter>();
  writer->textMesh = label;
  bubble.label = writer;
  return bubble;
}

Engine::UIItem* TapArea(const char* name, Engine::Transform* parent, Engine::Vector3 at, float width, float height) {
  Engine::GameObject* object = UIChild(name, parent, at);
  Engine::UIItem* item = AddTapArea(object, width, height);
  object->SetActive(false);
  return item;
}

Engine::UIItem* AnswerButton(const char* name, Engine::Transform* parent, Engine::Vector3 at, const char* sprite,
                             const char* key) {
  Engine::GameObject* object = UIChild(name, parent, at);
  AddUISprite(object, kUICollection, sprite, 150, 56);
  Engine::UIItem* item = AddTapArea(object, 150, 56);
  AddUILabel(UIChild("Label", object->GetTransform(), {0, 2, -0.1f}), 24, 130, 44)->SetText(key);
  return item;
}

}  // namespace

void BuildMentorContent(Engine::GameObject& managers) {
  Engine::Transform* camera = UICameraOf(managers, "BuildMentorContent");
  if (!camera) return;
  RegisterMentorArt();
  Engine::GameObject* root = UIChild("Mentor", camera, {0, 0, kUICameraDistance + kMentorDepth});
  Engine::Transform* at = root->GetTransform();

  // Built inactive, so the presenter wakes with every part set.
  root->SetActive(false);
  auto* mentor = root->AddComponent<MentorController>();

  Engine::GameObject* dimmer = UIChild("Dimmer", at, {0, 0, 20});
  Engine::Sprite* dim = AddUISprite(dimmer, kUICollection, "popupOverlay", 3 * kUIHalfWidth, 2 * kUIHalfHeight);
  dim->SetColor({0, 0, 0, 0});
  dimmer->SetActive(false);
  mentor->spriteBackgroundDimmer = dim;
  mentor->buttonTapToHide = TapArea("TapToHide", at, {0, 0, 19}, 3 * kUIHalfWidth, 2 * kUIHalfHeight);

  mentor->anchorLeft = UIChild("AnchorLeft", at, {-kUIHalfWidth, -kUIHalfHeight, 0})->GetTransform();
  mentor->anchorRight = UIChild("AnchorRight", at, {kUIHalfWidth, -kUIHalfHeight, 0})->GetTransform();
  Engine::GameObject* container = UIChild("ContainerMentor", mentor->anchorLeft.Get(), {-520, 0, 0});
  mentor->containerMentor = container->GetTransform();
  Engine::GameObject* character = UIChild("Character", container->GetTransform(), {0, 0, 0});
  mentor->characterContainer = character->GetTransform();
  // The figure's and the bubble's tap areas stand in front of the whole-screen
  // one but behind the highlight depth (world -280): a highlighted button
  // under the figure, such as the sponsor chest's beside the mentor on the
  // left, still takes the tap the mentor asks for.
  mentor->buttonTapToHideCharacter =
      TapArea("TapToHideCharacter", container->GetTransform(), {0, 200, kFigureTapDepth}, 220, 400);

  Engine::GameObject* bubbles = UIChild("ContainerSpeechBubble", container->GetTransform(), {300, 270, -1});
  Engine::Transform* bubblesAt = bubbles->GetTransform();
  mentor->containerSpeechBubble = bubblesAt;
  // Behind the bubbles, so the answer buttons of the confirmation bubble take their own taps.
  mentor->buttonTapToHideBubble =
      TapArea("TapToHideBubble", bubblesAt, {0, 0, kFigureTapDepth + 1}, kNormalBubble.width, 200);
  mentor->containerSpeechBubbleNormal = Bubble("Normal", bubblesAt, kNormalBubble, {0, 0, 0}, 120);

  mentor->containerSpeechBubbleVideo = Bubble("Video", bubblesAt, kVideoBubble, {0, -95, 0}, 90);
  Engine::Transform* video = mentor->containerSpeechBubbleVideo.container->GetTransform();
  AddUISprite(UIChild("ClipFrame", video, {0, 50, 0.2f}), kMentorCollection, "clipFrame");
  Engine::GameObject* screen = UIChild("Clip", video, {0, 50, 0});
  AddUISprite(screen, kClipsCollection, "clip1_1");
  auto* player = screen->AddComponent<Engine::UIClipPlayer>();
  mentor->videoPlayer = player;
  mentor->videoClips = VideoClips();

  mentor->containerSpeechBubbleConfirmation =
      Bubble("Confirmation", bubblesAt, kConfirmationBubble, {0, 40, 0}, 110);
  Engine::Transform* confirmation = mentor->containerSpeechBubbleConfirmation.container->GetTransform();
  mentor->buttonConfirmation = AnswerButton("Confirm", confirmation, {95, -72, -0.5f}, "buttonYellow", "ID_CONFIRM");
  mentor->buttonRejection = AnswerButton("Reject", confirmation, {-95, -72, -0.5f}, "buttonBlue", "ID_LATER");
  Engine::GameObject* stars = UIChild("FiveStars", confirmation, {0, 95, -0.5f});
  for (int star = 0; star < 5; ++star)
    AddUISprite(UIChild("Star", stars->GetTransform(), {(star - 2) * 46.0f, 0, 0}), kMentorCollection, "star");
  stars->SetActive(false);
  mentor->fiveStarsContainer = stars;

  Engine::GameObject* holder = UIChild("TapToContinueHolder", at, {0, -400, -3});
  Engine::GameObject* tap = UIChild("TapToContinue", holder->GetTransform(), {0, -70, 0});
  AddUILabel(tap, 28, 400, 40)->SetText("ID_TAP_TO_CONTINUE");
  tap->SetActive(false);
  mentor->labelTapToContinue = tap->GetTransform();

  Engine::GameObject* indicator = UIChild("SkillPoint", at, {-560, 250, -3});
  Engine::Sprite* point = AddUISprite(indicator, kMentorCollection, "skillPoint");
  point->SetAlpha(0);
  indicator->GetTransform()->SetLocalScale({0, 0, 0});
  indicator->SetActive(false);
  mentor->spriteSkillPoint = point;

  root->SetActive(true);
}

}  // namespace Quenthal
