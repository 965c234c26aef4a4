/*
 * Drives the mentor presenter through showing, tapping and hiding, first as a bare controller
 * whose changes take effect at once, then with its scene parts, where slides, typing and voice
 * take time. The second fixture advances the engine frame by frame and reads the outcome from
 * labels, positions, the audio recorder and the log. Callbacks append a word to a shared list, so
 * one comparison covers which of them ran, how often and in what order. A visible presentation
 * refuses a new one, so a case has to bring the mentor back to hidden before the next can show.
 * The last tests need no scene: they check the line lengths, the voice clips and the numbering of
 * boss voices.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/widgets/text/TextMeshWriter.h"
#include "balance/utils/GameUtils.h"
#include "combat/presentation/CinematicViewController.h"
#include "combat/records/Enemies.h"
#include "combat/records/RecordText.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIClipPlayer.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "game/content/HubHeroFigures.h"
#include "game/content/MentorContent.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"
#include "screens/hub/AutoPlayVO.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/VOConstants.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/ArenaLevelFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using Side = EnumMentorSide;
using Visibility = EnumMentorVisibility;
using Bubble = EnumSpeechBubblePosition;

// A controller without scene parts. With nothing to slide or fade, Show is Visible and Hide is
// Hidden by the time the call returns, so these tests check state without stepping frames.
class Mentor : public ::testing::Test {
 protected:
  // Declared before the mentor because members are initialised in order, and the game object is
  // created with the host already up.
  Engine::TestHost host;
  MentorController* mentor = Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
  std::vector<std::string> ran;
};

TEST_F(Mentor, AStepSaysItsCapitalisedKeyAlwaysDimmedAndAFreeTextItsOwnWords) {
  // The shipped texts, so the step's words are its key's and not the key.
  Quenthal::Testing::ShippedCoreHost core(host);
  ASSERT_TRUE(core.Started());
  auto* locale = Orvandel::Core::Locale();
  ASSERT_NE(locale, nullptr);
  struct Case {
    EnumTutorialStep step;
    const char* key;
  };
  const Case cases[] = {
      {EnumTutorialStep::TutorialNotReadyYet_Skills, "ID_TUTORIALNOTREADYYET_SKILLS"},
      {EnumTutorialStep::TutorialNotReadyYet_QuickMatch, "ID_TUTORIALNOTREADYYET_QUICKMATCH"},
      {EnumTutorialStep::TutorialArcherUnlockedOn, "ID_TUTORIALARCHERUNLOCKEDON"},
      {EnumTutorialStep::TutorialMageUnlockedOn, "ID_TUTORIALMAGEUNLOCKEDON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The fifth argument asks for no dimmer, yet dimBackground must come out true: a step
    // overrides it. The free text further down passes false as well and keeps it. The key is "ID_"
    // plus the step's name in capitals, and it names both text and voice.
    mentor->Show(c.step, Side::Right, Visibility::Full, Bubble::Down, false, true);
    EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Visible);
    EXPECT_EQ(mentor->currentTutorialStep, c.step);
    EXPECT_EQ(mentor->currentAudioID, c.key);
    EXPECT_EQ(mentor->currentText, locale->GetString(c.key));
    EXPECT_NE(mentor->currentText, c.key) << "a shipped text";
    EXPECT_TRUE(mentor->dimBackground);
    EXPECT_EQ(mentor->currentMentorSide, Side::Right);
    EXPECT_EQ(mentor->currentMentorVisibility, Visibility::Full);
    EXPECT_EQ(mentor->currentSpeechBubblePosition, Bubble::Down);
    // Without this the next case's Show would be ignored, because a presentation is still visible.
    mentor->Hide();
  }
  // The two numbers are pinned, so inserting a step ahead of these enumerators fails here.
  EXPECT_EQ(static_cast<int>(EnumTutorialStep::TutorialArcherUnlockedOn), 35);
  EXPECT_EQ(static_cast<int>(EnumTutorialStep::TutorialMageUnlockedOn), 36);

  mentor->Show("Well fought!", "ID_RATE_ME_TEXT_SOFT", Side::Left, Visibility::Partial, Bubble::UpHigh, false, false);
  EXPECT_EQ(mentor->currentText, "Well fought!");
  EXPECT_EQ(mentor->currentAudioID, "ID_RATE_ME_TEXT_SOFT");
  EXPECT_FALSE(mentor->dimBackground);
  EXPECT_EQ(mentor->currentSpeechBubblePosition, Bubble::UpHigh);
}

TEST_F(Mentor, AShownPresentationIsNeverReplaced) {
  mentor->Show("first", "A", Side::Left, Visibility::Full, Bubble::Up, true, true, [&] { ran.push_back("first"); });
  mentor->Show(EnumTutorialStep::TutorialArena, Side::Right, Visibility::Full, Bubble::Up, true, true,
               [&] { ran.push_back("second"); });
  EXPECT_EQ(mentor->currentText, "first");
  // Count stands for "no step" while a free text is shown. Had the refused call touched anything,
  // TutorialArena would be here.
  EXPECT_EQ(mentor->currentTutorialStep, EnumTutorialStep::Count);
  mentor->Hide();
  // The refused call's action is dropped altogether: it runs neither at the refusal nor at the
  // later Hide.
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
}

TEST_F(Mentor, HideRunsTheHideActionOnceOrTheForcedOneAndNothingWhileHidden) {
  // An action handed to Hide is not run either when there is nothing to hide.
  mentor->Hide([&] { ran.push_back("hidden already"); });
  EXPECT_TRUE(ran.empty());

  mentor->Show("a", "A", Side::Left, Visibility::Full, Bubble::Up, true, true, [&] { ran.push_back("own"); });
  mentor->Hide({}, true);
  EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Visible) << "only a dimmer shown alone is lifted";
  mentor->Hide();
  EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Hidden);
  // A second Hide must not run the action again, so the list below still holds a single "own".
  mentor->Hide();
  EXPECT_EQ(ran, std::vector<std::string>{"own"});

  mentor->Show("b", "B", Side::Left, Visibility::Full, Bubble::Up, true, true, [&] { ran.push_back("own"); });
  mentor->Hide([&] { ran.push_back("forced"); });
  // The "own" in this list is from the first presentation. For the second, the action given to
  // Hide took the place of the one given to Show instead of joining it.
  EXPECT_EQ(ran, (std::vector<std::string>{"own", "forced"}));
}

// The letterbox comes with the speech and goes when the mentor is tapped away
// or hidden.
TEST_F(Mentor, TheCinematicBarsShowWithTheSpeechAndHideWithIt) {
  Engine::GameObject* view = Engine::GameObject::Create("CinematicView");
  auto* bars = view->AddComponent<CinematicViewController>();
  // The view is its own container, so hiding the bars switches off this very object, which is what
  // the ActiveSelf check at the end reads.
  bars->container = view;
  mentor->Show("a", "A", Side::Left, Visibility::Full, Bubble::Up, true, true);
  EXPECT_TRUE(bars->isVisible);
  host.StepSeconds(0.4);
  mentor->OnClick();
  EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Hidden);
  EXPECT_FALSE(bars->isVisible) << "no top band: hidden at once";

  mentor->Show("b", "B", Side::Left, Visibility::Full, Bubble::Up, true, true);
  EXPECT_TRUE(bars->isVisible);
  mentor->Hide();
  EXPECT_FALSE(bars->isVisible);
  EXPECT_FALSE(view->ActiveSelf());
  Engine::Object::Destroy(view);
  host.Step();
}

}  // namespace

// ---------------------------------------------------------------- the presenter with its scene parts

namespace {

using FightStep = EnumTutorialFightAndInventoryStep;
// Length of a test frame in seconds, also used as the tolerance for measured times: an event is
// noticed only at the end of a frame, so 1.2 s is 60 frames, give or take one.
constexpr float kFrame = 0.02f;

// The presenter as the first scene builds it, beside the audio manager's
// music and voice channels and the tutorial's state, with the shipped texts.
class MentorPresenter : public ::testing::Test {
 protected:
  // The audio manager and its two channels are in place before the mentor content is built, and
  // Instance is read only after that. A fatal assertion cannot be used in a constructor, so each
  // test of this fixture begins by checking core.Started() itself.
  MentorPresenter() {
    RegisterHubHeroFigures();
    Engine::GameObject* managers = Engine::GameObject::Create(kVARNManagers);
    UIChild(kUICamera, managers->GetTransform(), {0, 0, 0});
    audio = managers->AddComponent<VARNAudioManager>();
    const auto source = [&](const char* name) {
      return Engine::GameObject::Create(name, managers->GetTransform())->AddComponent<Engine::AudioSource>();
    };
    audio->MusicAudioSource = source("Music");
    audio->SFXVOSource = source("SFXVO");
    BuildMentorContent(*managers);
    mentor = MentorController::Instance();
    tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    host.Step();
  }
  ~MentorPresenter() override {
    // The collections are registered by name and not owned by this fixture, so they are taken out
    // again for the next test.
    for (const char* art : {"Tutorial/Mentor", "Tutorial/Clips"}) Engine::SpriteCollection::Unregister(art);
  }

  // The clips the voice channel was asked to play, in order.
  std::vector<std::string> Spoken() const {
    std::vector<std::string> clips;
    // Only one-shots on the voice source count, so music and other sounds stay out. The recorder's
    // log is never cleared here, so tests compare sizes before and after.
    for (const auto& c : system.Recorder()->Log())
      if (c.kind == Engine::AudioCommand::Kind::OneShot && c.source == audio->SFXVOSource->GetInstanceID())
        clips.push_back(c.clip);
    return clips;
  }
  size_t VoiceStops() const {
    size_t stops = 0;
    // Adds 1 for a Stop sent to the voice source and 0 for any other command, as the comparison's
    // result is added as a number.
    for (const auto& c : system.Recorder()->Log())
      stops += c.kind == Engine::AudioCommand::Kind::Stop && c.source == audio->SFXVOSource->GetInstanceID();
    return stops;
  }
  TextMeshWriter* Label(const MentorSpeechBubble& bubble) const { return bubble.label.Get(); }
  std::string Shown(const MentorSpeechBubble& bubble) const {
    return Label(bubble)->textMesh->TextMesh()->Text();
  }
  // How much of the bubble's text the typing still hides (in bytes).
  size_t Unrevealed(const MentorSpeechBubble& bubble) const {
    const std::string shown = Shown(bubble);
    // While typing, the label holds the full text with the part still to come inside a colour tag.
    // For "He<color=#0000>llo</color>" the tag starts at 2, its content at 15 and the closing tag
    // at 18, so 3 bytes are hidden. The answer is 0 when no tag is left and also when the tag
    // encloses nothing.
    const size_t tag = shown.find("<color=");
    if (tag == std::string::npos) return 0;
    const size_t from = shown.find('>', tag) + 1;
    return shown.find("</color>", from) - from;
  }
  // The bubble shows the whole of the text.
  void ExpectWhole(const MentorSpeechBubble& bubble, const std::string& text) const {
    // currentText is the text the writer was given, and it is complete even in mid-typing, so the
    // second check is the one that proves all of it is shown.
    EXPECT_EQ(Label(bubble)->currentText, text);
    EXPECT_EQ(Unrevealed(bubble), 0u);
  }
  size_t MentorErrors() const {
    size_t errors = 0;
    for (const auto& line : log.Lines())
      errors += line.type == Engine::LogType::Error && line.message.find("MentorController") != std::string::npos;
    return errors;
  }
  // Seconds until the condition holds, in frames.
  double SecondsUntil(const std::function<bool()>& condition) {
    // The condition is tested before the first step, so one that already holds gives 0. After 2000
    // frames, 40 seconds of game time, the loop gives up and returns instead of hanging. Callers
    // that ignore the result must therefore check the state themselves.
    int frames = 0;
    while (!condition() && frames < 2000) {
      host.Step();
      ++frames;
    }
    return frames * static_cast<double>(kFrame);
  }
  bool Visible() const { return mentor->currentMentorState == EnumMentorState::Visible; }
  bool Hidden() const { return mentor->currentMentorState == EnumMentorState::Hidden; }
  Engine::Transform* Figure() const {
    // Null when no figure is set, so a test asserts on Figure() before reading its transform.
    Engine::GameObject* figure = mentor->mentorSkeleton.Get();
    return figure ? figure->GetTransform() : nullptr;
  }

  // The order of these members matters: host refers into core, and the audio system is installed
  // on the host's runtime, so core has to be built first and destroyed last.
  Quenthal::Testing::ShippedCoreHost core{Engine::TestHostOptions{.frameTime = kFrame}};
  Engine::TestHost& host = core.Host();
  Engine::AudioSystem& system = Engine::AudioSystem::Install(host.GetRuntime());
  Quenthal::Testing::RemoteParametersFake remote;
  Quenthal::Testing::LogCapture log;
  VARNAudioManager* audio = nullptr;
  MentorController* mentor = nullptr;
  TutorialManager* tutorial = nullptr;
  std::vector<std::string> ran;
};

TEST_F(MentorPresenter, ASecondShowDuringTheSlideInWinsAndOneOnceVisibleIsIgnored) {
  ASSERT_TRUE(core.Started());
  ASSERT_NE(mentor, nullptr);
  EXPECT_TRUE(Hidden());
  EXPECT_FALSE(mentor->containerMentor->GetGameObject()->ActiveSelf()) << "starts hidden";

  mentor->Show("first", "ID_A", Side::Left, Visibility::Full, Bubble::Up, true, true, [&] { ran.push_back("first"); });
  EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Tweening);
  // Half a second is past the dimmer's fade but well short of the 1.2 s the whole entrance takes,
  // so the second Show arrives while the state is still Tweening.
  host.StepSeconds(0.5);
  mentor->Show("second", "ID_B", Side::Right, Visibility::Partial, Bubble::Down, false, true,
               [&] { ran.push_back("second"); });
  EXPECT_EQ(mentor->currentText, "second");
  // Without the dimmer: the figure's slide, then the bubble's.
  EXPECT_NEAR(SecondsUntil([&] { return Visible(); }), 0.8, kFrame + 1e-3);
  Engine::Transform* container = mentor->containerMentor.Get();
  // Everything follows the second call: the right anchor and -40, which mirrors the 40 of a
  // partial mentor on the left. Nothing of the first one's side or dimmer may remain.
  EXPECT_EQ(container->Parent(), mentor->anchorRight.Get());
  EXPECT_FLOAT_EQ(container->LocalPosition().x, -40);
  EXPECT_EQ(mentor->containerSpeechBubble->LocalPosition(), (Engine::Vector3{-300, 115, -1}));
  EXPECT_FALSE(mentor->spriteBackgroundDimmer->GetGameObject()->ActiveSelf());
  const MentorSpeechBubble& normal = mentor->containerSpeechBubbleNormal;
  const bool tails[] = {true, false, false, false};  // MR only, pointing from the right
  for (size_t tail = 0; tail < MentorSpeechBubble::TailCount; ++tail)
    EXPECT_EQ(normal.tails[tail]->ActiveSelf(), tails[tail]) << tail;

  // Once Visible, a further Show changes nothing and its action is lost. So is the action of the
  // replaced "first", and only "second" is in the list at the end.
  mentor->Show("third", "ID_C", Side::Left, Visibility::Full, Bubble::Up, true, true, [&] { ran.push_back("third"); });
  EXPECT_EQ(mentor->currentText, "second");
  mentor->Hide();
  // The state stays Visible during the 0.6 s of sliding out and turns Hidden only when the slide
  // is over, so code that waits for Hidden also waits for the movement.
  EXPECT_TRUE(Visible()) << "sliding out";
  EXPECT_NEAR(SecondsUntil([&] { return Hidden(); }), 0.6, kFrame + 1e-3);
  // The container is parked at its offscreen position before being switched off.
  EXPECT_FLOAT_EQ(container->LocalPosition().x, 520);
  EXPECT_FALSE(container->GetGameObject()->ActiveSelf());
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

TEST_F(MentorPresenter, TheBubbleTypesInItsVoiceLinesTimeWhileTheFigureTalks) {
  ASSERT_TRUE(core.Started());
  struct Case {
    EnumTutorialStep step;
    float seconds;  // of the mentor's table
  };
  for (const Case& c : {Case{EnumTutorialStep::TutorialArena, 3.0f},
                        Case{EnumTutorialStep::RememberAboutSkillPoints, 6.5f}}) {
    const std::string key = MentorController::StepKey(c.step);
    SCOPED_TRACE(key);
    // Clips of the previous case are still in the recorder, so the check below expects exactly one
    // more than this.
    const size_t spoken = Spoken().size();
    mentor->Show(c.step, Side::Left, Visibility::Full, Bubble::Up, false, true);
    // A step always dims: the dimmer's fade, the figure's slide, the bubble's.
    EXPECT_NEAR(SecondsUntil([&] { return Visible(); }), 1.2, kFrame + 1e-3);
    EXPECT_FLOAT_EQ(mentor->spriteBackgroundDimmer->GetColor().a, 0.8f);
    EXPECT_FLOAT_EQ(mentor->containerMentor->LocalPosition().x, 190);
    TextMeshWriter* label = Label(mentor->containerSpeechBubbleNormal);
    EXPECT_TRUE(label->IsWriting());
    EXPECT_TRUE(mentor->isTalking);
    ASSERT_EQ(Spoken().size(), spoken + 1);
    EXPECT_EQ(Spoken().back(), std::string("Audio/Tutorial/") + key);
    // Typing and voice start when the mentor turns Visible, so time is counted from there. For the
    // 3.0 s line, some text must still be hidden at 2.9 s and none at 3.02 s, which pins the
    // typing to the table's length.
    host.StepSeconds(c.seconds - 0.1);
    EXPECT_GT(Unrevealed(mentor->containerSpeechBubbleNormal), 0u);
    host.StepSeconds(0.1 + kFrame);
    ExpectWhole(mentor->containerSpeechBubbleNormal, Orvandel::Core::Locale()->GetString(key));
    host.StepSeconds(0.5);
    // Read half a second after the text is whole, so the test does not demand that the flags drop
    // in the very frame of the last letter.
    EXPECT_FALSE(label->IsWriting());
    EXPECT_FALSE(mentor->isTalking);
    // One tap is enough here because typing has ended; during typing the first tap would only
    // complete the text.
    mentor->OnClick();
    SecondsUntil([&] { return Hidden(); });
  }
  // Checked before the next line is shown, since that one is expected to have its missing clip
  // logged.
  EXPECT_EQ(MentorErrors(), 0u);

  // A line with neither duration nor clip: typed at the label's own pace,
  // the missing clip named by its path.
  mentor->Show(EnumTutorialStep::TutorialSalvage, Side::Left, Visibility::Full, Bubble::Up, true, true);
  SecondsUntil([&] { return Visible(); });
  EXPECT_TRUE(log.Contains("Audio/Tutorial/ID_TUTORIALSALVAGE"));
  EXPECT_TRUE(Label(mentor->containerSpeechBubbleNormal)->IsWriting());
}

TEST_F(MentorPresenter, ATapDuringTheSlideInShowsTheWholeBubbleWithoutVoiceAndTheNextTapHides) {
  ASSERT_TRUE(core.Started());
  const std::string text = Orvandel::Core::Locale()->GetString("ID_TUTORIALARENA");
  mentor->Show(EnumTutorialStep::TutorialArena, Side::Left, Visibility::Partial, Bubble::UpHigh, true, true,
               [&] { ran.push_back("hidden"); });
  host.StepSeconds(0.3);
  // The tap at 0.3 s falls within the dimmer's fade, before figure and bubble have moved in. It
  // has to bring every part to its final state at once: position 40, full scale, dimmer at 0.8 and
  // the whole text.
  mentor->OnClick();
  EXPECT_TRUE(Visible());
  EXPECT_FLOAT_EQ(mentor->containerMentor->LocalPosition().x, 40);
  EXPECT_EQ(mentor->containerSpeechBubble->LocalScale(), (Engine::Vector3{1, 1, 1}));
  EXPECT_FLOAT_EQ(mentor->spriteBackgroundDimmer->GetColor().a, 0.8f);
  EXPECT_FALSE(Label(mentor->containerSpeechBubbleNormal)->IsWriting());
  ExpectWhole(mentor->containerSpeechBubbleNormal, text);
  // Two more seconds would bring out a slide, typing or voice that the tap had failed to cancel.
  host.StepSeconds(2);
  EXPECT_TRUE(Spoken().empty()) << "no voice for a presentation tapped in";
  ExpectWhole(mentor->containerSpeechBubbleNormal, text);
  mentor->OnClick();
  SecondsUntil([&] { return Hidden(); });
  EXPECT_EQ(ran, std::vector<std::string>{"hidden"});

  // Without tapScreenToHide a tap completes the typing and the next does nothing.
  mentor->Show(EnumTutorialStep::TutorialArena, Side::Left, Visibility::Full, Bubble::Up, true, false);
  SecondsUntil([&] { return Visible(); });
  // The tap areas are active even when a tap may not hide, because a tap still has to complete the
  // typing.
  EXPECT_TRUE(mentor->buttonTapToHideBubble->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(mentor->buttonTapToHideCharacter->GetGameObject()->ActiveSelf());
  // Fatal because the first click means "complete the typing" only while typing is going on.
  ASSERT_TRUE(Label(mentor->containerSpeechBubbleNormal)->IsWriting());
  mentor->buttonTapToHide->SimulateClick();
  EXPECT_FALSE(Label(mentor->containerSpeechBubbleNormal)->IsWriting());
  ExpectWhole(mentor->containerSpeechBubbleNormal, text);
  mentor->buttonTapToHide->SimulateClick();
  // Longer than the 0.6 s slide-out, so a hide started by the second click would be over by now
  // and seen.
  host.StepSeconds(1);
  EXPECT_TRUE(Visible());
}

TEST_F(MentorPresenter, WithoutVoiceOverTheTypingKeepsItsTimeButNoMusicDucksAndNoVoiceIsPlayedOrStopped) {
  ASSERT_TRUE(core.Started());
  // Voices off first: the on pass leaves the music fading back.
  for (const bool voicesOff : {true, false}) {
    SCOPED_TRACE(voicesOff);
    remote.remote["_GAME_NO_VOICE_OVER"] = voicesOff ? "TRUE" : "FALSE";
    host.Step();
    const float level = audio->MusicAudioSource->Volume();
    // The music must start loud enough for a drop of more than 0.1 to be possible, or the ducking
    // check below could not tell the two passes apart.
    ASSERT_GT(level, 0.3f);
    const size_t spoken = Spoken().size();
    mentor->Show(EnumTutorialStep::TutorialArena, Side::Left, Visibility::Full, Bubble::Up, true, true);
    host.StepSeconds(1.2 + kFrame);
    ASSERT_TRUE(Visible());
    // Comparing two booleans covers both passes with one line: the volume must have dropped with
    // voices on and must not have with voices off.
    EXPECT_EQ(audio->MusicAudioSource->Volume() < level - 0.1f, !voicesOff) << "ducked for the voice";
    EXPECT_EQ(Spoken().size(), spoken + (voicesOff ? 0 : 1));
    // The same 3.0 s as with a voice: text is still hidden just before and none just after, in
    // both passes, so the typing time comes from the table and not from the playing clip.
    host.StepSeconds(2.9);
    EXPECT_GT(Unrevealed(mentor->containerSpeechBubbleNormal), 0u);
    host.StepSeconds(0.1 + kFrame);
    EXPECT_EQ(Unrevealed(mentor->containerSpeechBubbleNormal), 0u);
    mentor->OnClick();
    SecondsUntil([&] { return Hidden(); });

    // A tap while the voice still speaks stops it, unless voices are off.
    mentor->Show(EnumTutorialStep::TutorialArena, Side::Left, Visibility::Full, Bubble::Up, true, true);
    SecondsUntil([&] { return Visible(); });
    host.StepSeconds(0.5);
    // Taken while the line is still being spoken. The first tap completes the typing and, with
    // voices on, stops the channel; the second one hides the mentor.
    const size_t stops = VoiceStops();
    mentor->OnClick();
    EXPECT_EQ(VoiceStops() > stops, !voicesOff);
    mentor->OnClick();
    SecondsUntil([&] { return Hidden(); });
  }
}

TEST_F(MentorPresenter, ShowBossPresentsTheLevelsBossOrDuringTheScriptedFightsTheMentor) {
  ASSERT_TRUE(core.Started());
  // Puts the story at level 14 and tier 1, which is what the last case, asking for number 0, must
  // resolve to.
  const Quenthal::Testing::ArenaLevel story(14, 1);
  struct Case {
    int32_t arenaNumber;
    // The level whose speech is expected. It equals arenaNumber except where that is 0.
    int32_t level;
    int32_t tier;
    const char* voice;
  };
  // 0 is the current level; the boss stands by the current story tier.
  for (const Case& c : {Case{75, 75, 7, "018"}, Case{120, 120, 11, "060"}, Case{20, 20, 1, "020"},
                        Case{0, 14, 1, "014"}}) {
    SCOPED_TRACE(c.arenaNumber);
    bool answered = false;
    mentor->ShowBoss([&] { answered = true; }, c.arenaNumber);
    SecondsUntil([&] { return Visible(); });
    EXPECT_EQ(mentor->currentAudioID, c.voice);
    EXPECT_EQ(mentor->currentText, GMCalculator::Enemies::Instance()->GetArenaBossSpeech(c.level));
    const std::optional<Engine::JsonValue> boss = GameUtils::CreateBossJSON(c.tier);
    ASSERT_TRUE(boss);
    // A record without a Skeleton gives -1 and not 0, so a missing value cannot pass for skeleton
    // 0.
    EXPECT_EQ(static_cast<int32_t>(mentor->currentSkeleton), RecordText::Int((*boss)["Skeleton"]).value_or(-1));
    ASSERT_NE(Figure(), nullptr);
    EXPECT_EQ(Figure()->LocalPosition(), (Engine::Vector3{0, 140, 0}));
    EXPECT_EQ(Figure()->LocalScale(), (Engine::Vector3{1.7f, 1.7f, 0.1f}));
    EXPECT_EQ(Spoken().back(), std::string("Audio/Bossess/") + c.voice);
    // The boss's own table times the typing.
      host.StepSeconds(VOConstants::GetBossesTextTime(c.voice) - 0.1);
    // The voice number is the key of the bosses' table: for "018" it gives 5.5 s, so letters are
    // still hidden at 5.4 s and all are shown at 5.52 s.
    EXPECT_GT(Unrevealed(mentor->containerSpeechBubbleNormal), 0u);
    host.StepSeconds(0.1 + kFrame);
    ExpectWhole(mentor->containerSpeechBubbleNormal, mentor->currentText);
    host.StepSeconds(0.5);
    mentor->OnClick();
    SecondsUntil([&] { return Hidden(); });
    // The callback is used as the hide action, so it is due only once the boss has slid out.
    EXPECT_TRUE(answered);
  }

  // During the scripted fights the mentor presents the opponent.
  tutorial->currentTutorialFightAndInventoryStep = FightStep::ThirdFight;
  // Number 75 again, which gave voice "018" above; the tutorial step takes precedence over it. The
  // empty callback must be accepted too.
  mentor->ShowBoss({}, 75);
  SecondsUntil([&] { return Visible(); });
  EXPECT_EQ(mentor->currentAudioID, "ID_TUTORIALMENTORPRESENTATION_3");
  EXPECT_EQ(mentor->currentText, Orvandel::Core::Locale()->GetString("ID_TUTORIALMENTORPRESENTATION_3"));
  // The opponent's figure stands at 220, not at the 140 used for a boss.
  EXPECT_EQ(Figure()->LocalPosition(), (Engine::Vector3{0, 220, 0}));
  EXPECT_EQ(Spoken().back(), "Audio/Tutorial/ID_TUTORIALMENTORPRESENTATION_3");

  // A boss asked for over a shown presentation answers at once, which stays.
  int answers = 0;
  // This request cannot be shown, and without an immediate answer its caller would wait for a hide
  // that is never its own.
  mentor->ShowBoss([&] { ++answers; }, 30);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(mentor->currentAudioID, "ID_TUTORIALMENTORPRESENTATION_3");
  // Typing is still under way, so two taps are needed: one to complete the text, one to hide.
  mentor->OnClick();
  mentor->OnClick();
  SecondsUntil([&] { return Hidden(); });
  // Hiding the other presentation must not answer the refused request a second time.
  EXPECT_EQ(answers, 1);
}

TEST_F(MentorPresenter, HideJustDimmerLiftsOnlyADimmerShownAlone) {
  ASSERT_TRUE(core.Started());
  mentor->Show("Look", "ID_LOOK", Side::Left, Visibility::Full, Bubble::Up, true, true, [&] { ran.push_back("own"); });
  SecondsUntil([&] { return Visible(); });
  // The second argument limits Hide to a dimmer shown alone. With a bubble on screen it does
  // nothing, and the full second that follows leaves time for a wrongly started slide to show.
  mentor->Hide({}, true);
  host.StepSeconds(1);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(mentor->containerSpeechBubble->LocalScale(), (Engine::Vector3{1, 1, 1}));
  EXPECT_TRUE(ran.empty());
  mentor->Hide();
  SecondsUntil([&] { return Hidden(); });

  mentor->ShowDimer(true, true, true);
  // Without figure or bubble there is no entrance to wait for: the state is Visible at once, while
  // the dimmer still needs its 0.4 s to reach 0.8.
  EXPECT_TRUE(Visible());
  EXPECT_TRUE(mentor->onlyDimmer);
  EXPECT_TRUE(mentor->buttonTapToHide->GetGameObject()->ActiveSelf());
  host.StepSeconds(0.4 + kFrame);
  EXPECT_FLOAT_EQ(mentor->spriteBackgroundDimmer->GetColor().a, 0.8f);
  mentor->Hide({}, true);
  SecondsUntil([&] { return Hidden(); });
  EXPECT_FALSE(mentor->spriteBackgroundDimmer->GetGameObject()->ActiveSelf());
  // Still a single entry: the earlier presentation's action must not run again when the dimmer
  // goes.
  EXPECT_EQ(ran, std::vector<std::string>{"own"});
}

TEST_F(MentorPresenter, AVideoStepPlaysItsClipAndAConfirmationAnswersThroughItsButtons) {
  ASSERT_TRUE(core.Started());
  mentor->Show(EnumTutorialStep::TutorialThirdFight, Side::Right, Visibility::Full, Bubble::Up, true, true);
  // This step uses the video bubble in place of the normal one. Only one of the two containers may
  // be active, or they would overlap.
  EXPECT_TRUE(mentor->containerSpeechBubbleVideo.container->ActiveSelf());
  EXPECT_FALSE(mentor->containerSpeechBubbleNormal.container->ActiveSelf());
  Engine::UIClipPlayer* player = mentor->videoPlayer.Get();
  EXPECT_EQ(player->GetClip().name, "clip2");
  // The player starts only after it has prepared the clip, which takes a frame, so IsPlaying is
  // not checked straight after Show.
  host.Step();
  EXPECT_TRUE(player->IsPlaying()) << "played once prepared";
  SecondsUntil([&] { return Visible(); });
  EXPECT_TRUE(mentor->labelTapToContinue->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(mentor->containerSpeechBubbleVideo.tails[MentorSpeechBubble::LR]->ActiveSelf());
  // The video bubble's text is typed as well, so the first tap completes it and the second hides.
  mentor->OnClick();
  mentor->OnClick();
  SecondsUntil([&] { return Hidden(); });
  EXPECT_FALSE(mentor->labelTapToContinue->GetGameObject()->ActiveSelf());

  // The confirmation bubble shows its whole text from the start.
  mentor->Show("Rate us?", "ID_RATE_ME_TEXT_HARD", Side::Right, Visibility::Full, Bubble::Up, true, false,
               [&] { ran.push_back("hidden"); }, 0, false, [&] { ran.push_back("confirmed"); },
               [&] { ran.push_back("rejected"); }, true);
  EXPECT_TRUE(mentor->containerSpeechBubbleConfirmation.container->ActiveSelf());
  EXPECT_TRUE(mentor->fiveStarsContainer->ActiveSelf());
  // Checked right after Show, before any frame has passed, so the text cannot have been typed.
  ExpectWhole(mentor->containerSpeechBubbleConfirmation, "Rate us?");
  SecondsUntil([&] { return Visible(); });
  mentor->buttonConfirmation->SimulateClick();
  SecondsUntil([&] { return Hidden(); });
  // The answer's own action comes before the hide action, and "rejected" stays out. Code in the
  // hide action can thus rely on the answer having been handled.
  EXPECT_EQ(ran, (std::vector<std::string>{"confirmed", "hidden"}));
}

// The rate-me question is answered by a finger on its buttons, as the
// player taps them: the bubble's own tap area must not cover them, while a
// tap beside the bubble leaves the question on screen.
TEST_F(MentorPresenter, TheRatingQuestionIsAnsweredByATapOnEitherButtonAndNotByATapBeside) {
  ASSERT_TRUE(core.Started());
  // The camera sits on the mentor's parent and its size matches the interface's half height, so
  // that world positions of the buttons convert to the right screen points.
  auto* camera = mentor->GetGameObject()->GetTransform()->Parent()->GetGameObject()->AddComponent<Engine::Camera>();
  camera->SetOrthographicSize(kUIHalfHeight);
  Engine::UIManager::Install(host.GetRuntime());
  // Shared with the input system, so touches the test adds here are the ones the engine reads in
  // its next frame.
  auto fingers = std::make_shared<Engine::InputScript>();
  Engine::InputSystem::Install(host.GetRuntime()).SetSource(fingers);
  // Press and release get a frame each, because the interface is updated once per frame and would
  // otherwise not see the finger down. Touches are in screen coordinates, hence the conversion
  // from the world point.
  const auto tap = [&](Engine::Vector3 world) {
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    fingers->BeginTouch(0, {screen.x, screen.y});
    host.Step();
    fingers->EndTouch(0);
    host.Step();
  };
  const auto centreOf = [](const Engine::UIItem* button) {
    // Corners 0 and 2 are opposite, so their average is the centre. Touching there instead of
    // calling SimulateClick goes through hit testing, and an area lying over the button would take
    // the tap and fail the test.
    const auto corners = button->GetComponent<Engine::UIHitArea>()->WorldCorners();
    return Engine::Vector3{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f, 0};
  };
  struct Case {
    const char* answer;
    Engine::UIItem* button;
    std::vector<std::string> ran;
  };
  const Case cases[] = {
      {"later", mentor->buttonRejection.Get(), {"hidden"}},
      {"confirm", mentor->buttonConfirmation.Get(), {"confirmed", "hidden"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ran.clear();
    SharedManagerNeighbours::ShowRateMeMentor("Rate us?", "ID_RATE_ME_TEXT_HARD", [&] { ran.push_back("confirmed"); },
                                              [&] { ran.push_back("hidden"); });
    SecondsUntil([&] { return Visible(); });
    ASSERT_TRUE(Visible());
    // A point away from the bubble, where only the area covering the screen can take the tap.
    tap({-500, 300, 0});
    // Hidden must not come, so this wait is meant to run to its limit of 2000 frames, leaving
    // ample time for a hide to finish before the state is checked.
    SecondsUntil([&] { return Hidden(); });
    EXPECT_TRUE(Visible()) << "a tap beside the bubble is no answer";
    tap(centreOf(c.button));
    SecondsUntil([&] { return Hidden(); });
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(ran, c.ran);
  }
}

// What the central state asks of the mentor: a line of a key with its
// arguments and a confirm answer, a dimmer that takes the taps, and away.
TEST_F(MentorPresenter, TheCentralStatesLinesAndDimmerReachTheMentor) {
  ASSERT_TRUE(core.Started());
  using N = SharedManagerNeighbours;
  const std::string key = "ID_YOU_NEED_TO_PAY_GOLD_DIAMONDS";
  const std::vector<std::string> arguments = {"120", "7"};
  N::ShowMentorMessage(key, arguments, [&] { ran.push_back("confirmed"); });
  const std::string text = Orvandel::Core::Locale()->GetStringFormat(key, arguments);
  // The expected text comes from the same formatter the mentor's line goes through, so equality
  // alone would also hold for a text that dropped its arguments. This proves that the first one is
  // really in it.
  EXPECT_NE(text.find("120"), std::string::npos);
  EXPECT_EQ(mentor->currentText, text);
  EXPECT_EQ(mentor->currentMentorSide, Side::Left);
  EXPECT_TRUE(mentor->containerSpeechBubbleConfirmation.container->ActiveSelf());
  SecondsUntil([&] { return Visible(); });
  // Leaves by way of a hide and not through a button, so the confirm action must stay unused.
  N::HideMentor();
  SecondsUntil([&] { return Hidden(); });
  EXPECT_TRUE(ran.empty()) << "sent away, not confirmed";

  N::ShowMentorDimmer();
  EXPECT_TRUE(Visible());
  EXPECT_TRUE(mentor->onlyDimmer);
  EXPECT_TRUE(mentor->buttonTapToHide->GetGameObject()->ActiveSelf()) << "the screen takes the taps";
  // The dimmer blocks the screen until the game lifts it; if a tap could do that, the player would
  // reach what lies beneath too early.
  mentor->buttonTapToHide->SimulateClick();
  EXPECT_TRUE(Visible()) << "a tap does not lift it";
  N::HideMentor();
  SecondsUntil([&] { return Hidden(); });
  EXPECT_FALSE(mentor->spriteBackgroundDimmer->GetGameObject()->ActiveSelf());
}

// The two tables are separate, and an id may be in either or both: the second presentation lasts
// 5.8 s in the mentor's and 5.2 s in the bosses'. Zero means "no recorded length". Boss ids are
// three digits, so "61" is found in neither.
TEST(VOConstants, EachLineReadsItsRecordedLengthAndAnUnknownOneZero) {
  struct Case {
    const char* id;
    float mentor;
    float boss;
  };
  const Case cases[] = {
      {"ID_ASK_FOR_PUSHES_BODY", 2.5f, 0},       {"ID_TUTORIALUPGRADEINVENTORYPICK", 0.5f, 0},
      {"ID_TUTORIAL_TEAM_SELCETION", 1.8f, 0},   {"ID_TUTORIAL_NEW_CHARACTER_THIRD", 8.2f, 0},
      {"ID_TUTORIALMENTORPRESENTATION_2", 5.8f, 5.2f}, {"ID_TUTORIALMENTORPRESENTATION_7", 0, 7},
      {"001", 0, 6.3f}, {"018", 0, 5.5f}, {"060", 0, 5}, {"ID_NO_SUCH_LINE", 0, 0}, {"61", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_FLOAT_EQ(VOConstants::GetMentorTextTime(c.id), c.mentor);
    EXPECT_FLOAT_EQ(VOConstants::GetBossesTextTime(c.id), c.boss);
  }
  // Goes through BossVoiceId so the ids have the form the game uses, and makes sure that none of
  // the sixty voices would fall back to zero.
  for (int number = 1; number <= 60; ++number)
    EXPECT_GT(VOConstants::GetBossesTextTime(MentorController::BossVoiceId(number)), 0) << number;
}

TEST(MentorVoice, EveryLineTheGameHasTheMentorSayHasItsClip) {
  Engine::TestHost host;  // clips are found through the running engine
  // The steps the game shows, and the lines its screens hand him by key.
  using S = EnumTutorialStep;
  std::vector<std::string> lines;
  for (const S step :
       {S::TutorialNotReadyYet_Weapon, S::TutorialNotReadyYet_Skills, S::TutorialArena, S::TutorialQuickEquipMenu,
        S::TutorialSecondFight, S::TutorialSponsorChestPresentation, S::TutorialThirdFight, S::TutorialUpgradeMenu,
        S::TutorialUpgradeInventoryPick, S::TutorialUpgradeInventoryMove, S::TutorialQuickFight,
        S::TutorialQuickFightFirstChest, S::TutorialQuickFightSecondChest, S::TutorialSkillsEnter,
        S::TutorialSkillsSelect, S::TutorialSkillsUpgrade, S::TutorialSponsorChestOpen, S::TutorialSpeedUpChestOpen,
        S::TutorialFinishedCongratulationsid, S::TutorialSkillsWarrior1, S::TutorialSkillsWarrior2,
        S::TutorialSkillsArcher1, S::TutorialSkillsArcher2, S::TutorialSkillsMage1, S::TutorialSkillsMage2,
        S::TutorialLeaderboards, S::RememberAboutSkillPoints, S::TutorialArcherUnlockedOn, S::TutorialMageUnlockedOn,
        S::TutorialSkinsUnlocked, S::TutorialSkinsExplained})
    lines.push_back(MentorController::StepKey(step));
  for (const char* key :
       {"ID_LACK_OF_TOKENS", "ID_PVP_LIMIT_REACHED", "ID_TUTORIALREFILLBOOST", "ID_TUTORIAL_CHOOSE_ONE_GLADIATOR",
        "ID_TUTORIAL_EQUIP_NEW_ITEM_INVENTORY", "ID_TUTORIAL_EQUIP_NEW_ITEM_MENU",
        "ID_TUTORIAL_EQUIP_NEW_ITEM_ITEMDETAILS", "ID_TUTORIAL_EVOLVE", "ID_TUTORIAL_SPECIAL_EVENTS",
        "ID_TUTORIAL_CLANS_INVITATION", "ID_TUTORIAL_CLANS_LOCKED", "ID_NEW_MODE_UNLOCKED_MAIN_MENU",
        "ID_TUTORIAL_FIRST_LOSE", "ID_TUTORIAL_TEAM_ARRANGEMENT", "ID_TUTORIAL_TEAM_SELCETION",
        "ID_TUTORIAL_ARENA_COMPLETED", "ID_TUTORIAL_PVP_EXPLAINED", "ID_LEVEL_LOCKED_BODY",
        "ID_TUTORIAL_NEW_CHARACTER_FIRST", "ID_TUTORIAL_NEW_CHARACTER_SECOND", "ID_TUTORIAL_NEW_CHARACTER_THIRD",
        "ID_TUTORIAL_NEW_CHARACTER_DONT_LEAVE_WITHOUT", "ID_TUTORIAL_MENTOR_HEAL_PLAYER", "ID_ITEM_IS_ALREADY_EQUIPPED",
        "ID_CANT_USE_ITEM", "ID_CANT_EVOLVE_ITEM", "ID_NOT_ENOUGH_GOLD", "ID_YOU_NEED_TO_HAVE_PARTS",
        "ID_YOU_NEED_TO_PAY_GOLD_DIAMONDS", "ID_SKINS_LOCKED", "ID_SKINS_UNAVAILABLE", "ID_ASK_FOR_PUSHES_BODY",
        "ID_RATE_ME_TEXT_HARD", "ID_RATE_ME_TEXT_SOFT"})
    lines.emplace_back(key);
  for (int i = 1; i <= 7; ++i) lines.push_back("ID_TUTORIALMENTORPRESENTATION_" + std::to_string(i));
  // The key is also the clip's file name within the mentor's folder. A failed expectation does not
  // stop the loop, so one run names all lines without a clip.
  for (const std::string& line : lines)
    EXPECT_NE(AutoPlayVO::LoadClip(MentorController::MentorVoiceFolder + line), nullptr) << line;
}

TEST(MentorBossVoice, LevelsPastSixtyReuseTheSixtyNumbersWithAFewExchanged) {
  // Up to 60 the voice is the level itself. Past it the count starts over, so 61 gives "001",
  // while 120 gives "060" and not zero. Some numbers are exchanged on the way: 63 would be 3 but
  // gives "005", and 65 gives "003". Level 15 keeps "015", whereas 75 and 135, both 15 past a
  // multiple of sixty, give "018".
  const std::pair<int32_t, const char*> cases[] = {
      {1, "001"}, {15, "015"}, {60, "060"}, {61, "001"}, {63, "005"}, {65, "003"}, {75, "018"},
      {76, "015"}, {78, "017"}, {83, "027"}, {107, "043"}, {120, "060"}, {135, "018"},
  };
  for (const auto& [level, voice] : cases) EXPECT_EQ(MentorController::BossVoiceId(level), voice) << level;
}

}  // namespace
