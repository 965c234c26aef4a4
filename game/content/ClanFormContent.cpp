/*
 * Builds the clan form and registers the templates for the badge entry, the country row, the two
 * choosers and the leave confirmation. BuildClanCreateView lays out one view for both creating and
 * editing a clan: it makes the parts for both, switches the editing ones off, and hands objects,
 * labels and tap areas to the controller's fields. The small helpers build a piece and return the
 * part the controller needs. The choosers refer to their entries by template name, so
 * RegisterClanFormTemplates has to run before a chooser fills its list. Along z, a smaller value
 * lies nearer the viewer.
 */
#include "game/content/ClanFormContent.h"

#include <array>
#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "engine/ui/UIScrollBar.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/clans/ClanChooseBadgeController.h"
#include "screens/clans/ClanChooseRegionController.h"
#include "screens/clans/ClanLeavePopupController.h"
#include "screens/clans/ClanViewCreateController.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;
using Form = ClanViewCreateController;


// The form's columns: captions from the left edge, controls beside them,
// and the badge and buttons on the right.
constexpr float kCaptionX = -440;
// The centre of the controls, not their left edge: a 420-wide field placed here runs from -270 to
// 150.
constexpr float kControlX = -60;
constexpr float kRightX = 320;
// Row centres, 58 apart from the top: name, description, type, required power, country, then
// members and ID. The builders pick a row by index, so a row inserted in the middle renumbers
// those below it.
constexpr float kRowY[] = {140, 82, 24, -34, -92, -150};

// The face lies behind at 0.1 and the caption in front at -0.1. The caption's box is 24 narrower
// and 16 lower than the face, so a 200 by 46 button leaves 176 by 30 for the text. The tap item is
// returned; a caller that shows and hides the button keeps the object itself.
Engine::UIItem* SlicedButton(GameObject* button, const char* sprite, float width, float height, const char* key,
                             int pixels = 28) {
  AddUISlicedSprite(UIChild("Background", button->GetTransform(), {0, 0, 0.1f}), kUICollection, sprite, width, height,
                    24);
  LabelAt("Label", button->GetTransform(), {0, 0, -0.1f}, pixels, width - 24, height - 16)->SetText(key);
  return AddTapArea(button, width, height);
}

Label* Caption(const char* name, Transform* parent, float y, const char* key) {
  Label* label = LeftLabel(name, parent, {kCaptionX, y, 0}, 22, 190, 36);
  label->SetText(key);
  label->SetColor(kClanGold);
  return label;
}

// A tick box with its tick, the whole a button.
GameObject* TickButton(const char* name, Transform* parent, Engine::Vector3 at, const char* key, Engine::UIItem*& tap,
                       float width) {
  // The tick is returned, for the controller to show and hide, while the button comes back through
  // `tap`. Box and tick share one point near the left edge, the tick in front. At width 136 they
  // are centred on -48, and the caption starts at -24 with 88 units for its text.
  GameObject* button = UIChild(name, parent, at);
  Transform* b = button->GetTransform();
  AddUISprite(UIChild("Box", b, {-width / 2 + 20, 0, 0.1f}), kClansAtlas, "clanTickBox", 34, 34);
  GameObject* tick = UIChild("Tick", b, {-width / 2 + 20, 0, -0.1f});
  AddUISprite(tick, kClansAtlas, "clanTick", 34, 34);
  // The required-power row passes no key, as its caption already stands in the left column.
  if (key) LeftLabel("Label", b, {-width / 2 + 44, 0, 0}, 22, width - 48, 32)->SetText(key);
  tap = AddTapArea(button, width, 40);
  return tick;
}

UITextOutlineInput* Field(const char* name, Transform* parent, float y, int maxCharacters) {
  GameObject* object = UIChild(name, parent, {kControlX, y, 0});
  UITextOutlineInput* input = AddTextOutlineField(object, 420, 46, 24);
  input->maxCharacterLength = maxCharacters;
  return input;
}

// From left to right: the tick button centred on -240, the slider on -40, and the number starting
// at 90. The slider has an object of its own, so it can be hidden while the tick stays.
void BuildRequiredPower(Form& form, Transform* v) {
  Caption("CaptionPower", v, kRowY[3], "ID_CLAN_REQUIRED_POWER");
  Engine::UIItem* tap = nullptr;
  form.RequiredPowerTick = TickButton("ButtonTick", v, {kControlX - 180, kRowY[3], 0}, nullptr, tap, 44);
  form.buttonTick = tap;
  GameObject* content = UIChild("RequiredPowerSlider", v, {kControlX + 20, kRowY[3], 0});
  Transform* c = content->GetTransform();
  AddUISprite(UIChild("Bar", c, {0, 0, 0.1f}), kClansAtlas, "clanSliderBar", 240, 16);
  // -120 is the left end of the 240-long bar, which matches the "0" written below. The bar's
  // picture and `barLength` must stay equal, or the thumb's travel no longer fits the drawn bar.
  GameObject* thumb = UIChild("Thumb", c, {-120, 0, -0.1f});
  AddUISprite(thumb, kClansAtlas, "clanSliderThumb", 30, 34);
  auto* slider = content->AddComponent<Engine::UIScrollBar>();
  slider->thumb = thumb->GetTransform();
  slider->barLength = 240;
  // At either end the 30-wide thumb sticks out 15 past the bar, so the grip is 240 + 30 = 270 wide
  // to cover it there too.
  slider->barItem = AddTapArea(UIChild("Grip", c, {0, 0, -0.2f}), 270, 44);
  form.RequiredPowerScrollBarContent = content;
  form.RequiredPowerScrollBar = slider;
  Label* value = LeftLabel("RequiredPowerLabel", v, {kControlX + 150, kRowY[3], 0}, 24, 110, 34);
  // A plain number, not a localization key, hence SetTextDirectly.
  value->SetTextDirectly("0");
  form.RequiredPowerLabel = value;
}

// The index ties everything together: entry i of `types`, x[i] and ClanTypeTicks[i] all belong to
// type number i, so reordering one table alone would tick the wrong type. The tap areas live in
// separately named fields, which the loop reaches through member pointers.
void BuildTypes(Form& form, Transform* v) {
  Caption("CaptionType", v, kRowY[2], "ID_CLAN_TYPE");
  struct Type {
    const char* name;
    const char* key;
    Engine::Handle<Engine::UIItem> Form::*button;
  };
  // Indexed by the type's number.
  const std::array<Type, 3> types{{{"ButtonClosed", "ID_CLAN_TYPE_CLOSED", &Form::buttonContentTypeClosed},
                                   {"ButtonPrivate", "ID_CLAN_TYPE_PRIVATE", &Form::buttonContentTypePrivate},
                                   {"ButtonOpen", "ID_CLAN_TYPE_OPEN", &Form::buttonContentTypeOpen}}};
  // Shown left to right as Open, Private, Closed.
  const float x[] = {kControlX + 140, kControlX, kControlX - 140};
  // Type 0, Closed, lands at x 80 on the right, and type 2, Open, at -200 on the left. Being 140
  // apart, the 136-wide buttons keep a gap of 4.
  for (size_t i = 0; i < types.size(); ++i) {
    Engine::UIItem* tap = nullptr;
    form.ClanTypeTicks[i] = TickButton(types[i].name, v, {x[i], kRowY[2], 0}, types[i].key, tap, 136);
    form.*types[i].button = tap;
  }
}

// Plain pointers to parts of the popup's own tree, passed on to the chooser's fields; nothing is
// owned here.
struct ChooserList {
  Engine::UIScrollArea* area = nullptr;
  Transform* container = nullptr;
};

// A chooser's popup wiring and its scrolling list under the title,
// "<prefix>Area" holding "<prefix>Container", whose first entry's top
// (`entryHalf` above its centre) meets the list's top.
ChooserList BuildChooserList(GameObject& root, ClanFormPopupController& chooser, const std::string& prefix,
                             float entryHalf) {
  constexpr float kListTop = 170, kListHeight = 400;
  // The root must already carry its PopupController: this only looks it up, and the steps below
  // depend on it.
  auto* popup = root.GetComponent<PopupController>();
  chooser.popupController = popup;
  // The frame's close button is rerouted so that a tap goes through the chooser's
  // InitiateHidePopup. If the frame has none, no handler is added.
  if (Engine::UIItem* close = TakeFrameCloseButton(popup))
    close->OnClick.Add(ClanFormPopupController::Action::Bind(&chooser, &ClanFormPopupController::InitiateHidePopup));
  Transform* panel = popup->Content ? popup->Content->GetTransform() : root.GetTransform();
  chooser.Container = panel->GetGameObject();
  // The area's origin is the first entry's centre, not the window's top. With `entryHalf` 75 it
  // stands at 95 and the background is shifted by 75 - 200 = -125, to -30; with 25 it stands at
  // 145 and the shift is -175, to -30 again. The window thus spans 170 to -230 for both entry
  // sizes.
  GameObject* area = UIChild((prefix + "Area").c_str(), panel, {0, kListTop - entryHalf, -1});
  auto* scroll = area->AddComponent<Engine::UIScrollArea>();
  scroll->backgroundUIItem = AddTapArea(
      UIChild("Background", area->GetTransform(), {0, entryHalf - kListHeight / 2, 0.3f}), 600, kListHeight);
  GameObject* content = UIChild((prefix + "Container").c_str(), area->GetTransform(), {0, 0, 0});
  scroll->contentContainer = content->GetTransform();
  // The choosers set the list's length as its scroll range (its measure less the window).
  scroll->SetVisibleAreaLength(0);
  return {scroll, content->GetTransform()};
}

}  // namespace

// Changes the label it is given and returns the same one, so the call can wrap a label builder
// inside an assignment.
Label* ClanInkLabel(Label* label) {
  label->SetColor(Color::FromBytes(42, 30, 20, 255));
  label->outlinesCount = 0;
  label->outlinesEnabledAtStart = false;
  return label;
}

// At size 100 the pattern is 100 by 110 and the icon 60 by 60, raised by 5. Without the button
// look `buttonObject` stays unset, so code using it must allow for null.
ClanBadgeEntryController* AddClanBadge(GameObject& object, float size, bool withButtonLook) {
  Transform* r = object.GetTransform();
  auto* badge = object.AddComponent<ClanBadgeEntryController>();
  if (withButtonLook) {
    GameObject* frame = UIChild("ButtonLook", r, {0, 0, 0.2f});
    AddUISlicedSprite(frame, kUICollection, "buttonSlicedBigBW", size * 1.3f, size * 1.3f, 16)
        ->SetColor(Color::FromBytes(90, 70, 50, 255));
    frame->SetActive(false);
    badge->buttonObject = frame;
  }
  badge->patternLayer = AddUISprite(UIChild("Pattern", r, {0, 0, 0.1f}), kClansAtlas, "kolory_00", size, size * 1.1f);
  badge->iconLayer =
      AddUISprite(UIChild("Icon", r, {0, size * 0.05f, 0}), kClansAtlas, "ikony_00", size * 0.6f, size * 0.6f);
  // Comes after both layers are assigned. The widget starts from a default badge until a real one
  // is set.
  badge->Setup(ClanBadgeEntryController::Badge(), nullptr);
  return badge;
}

// The given container becomes the view: the controller is added to it and the parts are placed
// around its centre, on a 960 by 400 plate.
ClanViewCreateController* BuildClanCreateView(GameObject& container) {
  auto* form = container.AddComponent<Form>();
  form->Container = &container;
  Transform* v = container.GetTransform();
  AddUISprite(UIChild("Plate", v, {0, 0, 0.2f}), kClansAtlas, "clanViewPanel", 960, 400);

  Caption("CaptionName", v, kRowY[0], "ID_CLAN_NAME");
  form->NameInput = Field("NameInput", v, kRowY[0], 20);
  Caption("CaptionDescription", v, kRowY[1], "ID_CLAN_DESCRIPTION");
  form->DescriptionInput = Field("DescriptionInput", v, kRowY[1], 60);
  BuildTypes(*form, v);
  BuildRequiredPower(*form, v);

  Caption("CaptionCountry", v, kRowY[4], "ID_COUNTRY");
  GameObject* country = UIChild("ButtonCountry", v, {kControlX - 110, kRowY[4], 0});
  form->buttonCountry = SlicedButton(country, "buttonSlicedBigBlue", 200, 46, "ID_CHOOSE_REGION", 20);
  Label* countryLabel = LeftLabel("ClanCountryLabel", v, {kControlX + 10, kRowY[4], 0}, 26, 200, 36);
  countryLabel->SetColor(kClanCream);
  form->ClanCountryLabel = countryLabel;

  // The badge, tapped to choose another.
  GameObject* badgeButton = UIChild("ButtonBadge", v, {kRightX, 80, 0});
  form->clanBadgeController = AddClanBadge(*UIChild("ClanBadge", badgeButton->GetTransform(), {0, 0, 0}), 100);
  form->buttonBadge = AddTapArea(badgeButton, 130, 130);
  LabelAt("BadgeCaption", v, {kRightX, 10, 0}, 20, 200, 30)->SetText("ID_CHOOSE_BADGE");

  GameObject* create = UIChild("ButtonCreate", v, {kRightX, -55, -0.5f});
  form->buttonCreate = SlicedButton(create, "buttonSlicedBigYellow", 240, 66, "ID_CREATE");
  // A child of the create button, so the price disappears with it when the save button takes its
  // place.
  GameObject* price = UIChild("Price", create->GetTransform(), {0, -52, 0});
  Label* priceLabel = LabelAt("ClanCreatePriceLabel", price->GetTransform(), {-14, 0, 0}, 24, 140, 32);
  priceLabel->SetColor(kClanGold);
  form->ClanCreatePriceLabel = priceLabel;
  AddUISprite(UIChild("Diamond", price->GetTransform(), {52, 0, 0}), kClansAtlas, "clanDiamond", 26, 23);
  form->ButtonCreate = create;
  // Stands exactly where the create button does, so the two must not be active together.
  GameObject* update = UIChild("ButtonUpdate", v, {kRightX, -55, -0.5f});
  form->buttonUpdate = SlicedButton(update, "buttonSlicedBigYellow", 240, 66, "ID_SAVE");
  form->ButtonUpdate = update;

  // Member count, ID and leave button share this parent, so one SetActive switches the whole part.
  GameObject* members = UIChild("ContentUpdate", v, {0, 0, 0});
  Transform* m = members->GetTransform();
  Label* membersLabel = LeftLabel("MembersLabel", m, {kCaptionX, kRowY[5], 0}, 24, 150, 34);
  membersLabel->SetColor(kClanCream);
  form->MembersLabel = membersLabel;
  Label* id = LeftLabel("ClanIDLabel", m, {kControlX - 200, kRowY[5], 0}, 24, 320, 34);
  id->SetColor(kClanCream);
  form->ClanIDLabel = id;
  GameObject* leave = UIChild("ButtonLeave", m, {kRightX, -150, -0.5f});
  form->buttonLeave = SlicedButton(leave, "buttonSlicedBigBlue", 200, 54, "ID_LEAVE", 24);
  form->ContentUpdate = members;

  // Over all but the leave button: a member who may not edit taps nothing of it.
  GameObject* cover = UIChild("EditionDisabledContainer", v, {-15, 12, -1});
  // The lower edge, 12 - 135 = -123, meets the leave button's top, -150 + 27 = -123, so that
  // button stays free. At depth -1 the cover lies in front of the buttons at -0.5, and its own tap
  // area takes the taps.
  AddUISprite(cover, kClansAtlas, "clanCover", 920, 270);
  AddTapArea(cover, 920, 270);
  form->EditionDisabledContainer = cover;

  // If the template yields nothing, `loading` stays unset and the form works without an icon.
  // Depth -3 puts it in front of the cover as well.
  if (GameObject* icon = Engine::Templates::Instantiate(kLoadingIconTemplate, v)) {
    icon->GetTransform()->SetLocalPosition({0, 0, -3});
    icon->SetActive(false);
    form->loading = icon;
  }
  // A fresh view is thus the creation form; the controller has to switch these on when they are
  // needed.
  update->SetActive(false);
  members->SetActive(false);
  cover->SetActive(false);
  return form;
}

void RegisterClanFormTemplates() {
  Engine::Templates::Register(kClanBadgeEntryTemplate, [] {
    GameObject* root = GameObject::Create("ClanBadgeEntry");
    root->SetLayer(kUILayer);
    // The 130 by 130 tap area matches the button look, which is 1.3 times the badge's 100.
    AddClanBadge(*root, 100, true)->button = AddTapArea(root, 130, 130);
    return root;
  });
  Engine::Templates::Register(kClanRegionEntryTemplate, [] {
    GameObject* root = GameObject::Create("ClanRegionEntry");
    root->SetLayer(kUILayer);
    auto* row = root->AddComponent<ClanRegionEntryController>();
    row->Background =
        AddUISprite(UIChild("Background", root->GetTransform(), {0, 0, 0.1f}), kClansAtlas, "clanRow", 560, 46);
    Label* name = LeftLabel("CountryLabel", root->GetTransform(), {-260, 0, 0}, 24, 520, 34);
    row->CountryLabel = ClanInkLabel(name);
    row->buttonClick = AddTapArea(root, 560, 46);
    return root;
  });

  // The 75 is the distance from the first entry's centre to the list's top: with a tap area
  // reaching 65 up, it leaves 10 units of space above the entry.
  RegisterPopupTemplate("VARNPopupChooseBadge", TitledPanel("ID_CHOOSE_BADGE", 700, 560), [](GameObject& root) {
    auto* chooser = root.AddComponent<ClanChooseBadgeController>();
    const ChooserList list = BuildChooserList(root, *chooser, "ClanBadgeEntries", 75);
    chooser->ClanBadgeEntriesArea = list.area;
    chooser->ClanBadgeEntriesContainer = list.container;
    chooser->ClanBadgeEntryPrefab = kClanBadgeEntryTemplate;
  });
  RegisterPopupTemplate("VARNPopupChooseRegion", TitledPanel("ID_CHOOSE_REGION", 700, 560), [](GameObject& root) {
    auto* chooser = root.AddComponent<ClanChooseRegionController>();
    // Half a 46-high row is 23, so 25 leaves 2 units above the first one.
    const ChooserList list = BuildChooserList(root, *chooser, "ClanRegionEntries", 25);
    chooser->ClanRegionEntriesArea = list.area;
    chooser->ClanRegionEntriesContainer = list.container;
    chooser->ClanRegionEntryPrefab = kClanRegionEntryTemplate;
    chooser->ClanRegionEntriesColors = {Color::FromBytes(255, 243, 214, 255), Color::FromBytes(226, 206, 170, 255)};
  });

  PopupFrameSpec leave;
  leave.titleKey = "ID_LEAVE_CLAN";
  // Measured from the frame's centre, 70 above its lower edge: a height of 400 would give -130.
  const float buttonY = leave.height / -2 + 70;
  leave.buttons = {{"ID_CANCEL", "buttonBlue", {-140, buttonY, -1}, false},
                   {"ID_CONFIRM", "buttonYellow", {140, buttonY, -1}, false}};
  RegisterPopupTemplate("VARNPopupLeavePopup", leave, [](GameObject& root) {
    auto* controller = root.AddComponent<ClanLeavePopupController>();
    auto* popup = root.GetComponent<PopupController>();
    controller->popupController = popup;
    controller->Container = popup->Content ? popup->Content.Get() : &root;
    if (auto* body = popup->Body.Get()) body->SetText("ID_LEAVE_CLAN_BODY");
    // Relies on the order of `leave.buttons` above: entry 0 is cancel and entry 1 confirm.
    // Swapping them there would make the cancel button leave the clan. With fewer than two buttons
    // both fields stay unset.
    if (popup->buttons.size() > 1) {
      controller->buttonClose = popup->buttons[0].Get();
      controller->buttonOk = popup->buttons[1].Get();
    }
  });
}

}  // namespace Quenthal
