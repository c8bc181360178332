/*
 * Builds the calendar, the skin's panel and the diamond gift, and hands them to BonusManager as
 * its widgets. The two panels are built for each opening and destroyed on leaving, while the
 * diamond gift is built once and stays hidden until its clip plays. Closing the calendar leads to
 * Day7, and taking the skin to Day7Bonus. The video buttons pay nothing themselves: they ask
 * IDManager, and the manager acts when its signals come back.
 */
#include "rewards/daily/screens/DailyGifts.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "pet/RoomNavigator.h"
#include "rewards/screens/PrizeParts.h"
#include "wardrobe/Catalogue.h"
#include "wardrobe/DressingRoom.h"

namespace zib {
namespace {

constexpr int tilesAcross = 3;
constexpr Vec2 tileSize{184, 212};
constexpr Vec2 firstTile{-198, 290};
constexpr Vec2 tileSpacing{198, -228};
constexpr float tileDelay = 0.04f;
constexpr float footY = -372;
constexpr float collectedAlpha = 0.45f;

std::string DailyPicture(std::string_view name) { return fmt::format("Atlas/Daily/{}", name); }

// The sum is the amount itself, since a gift has coins or diamonds and the other field is 0.
std::string AmountOf(const DailyGift& gift) { return Plus(gift.coins + gift.diamonds); }

// The heap grows with each row of the calendar.
std::string HeapOf(const DailyGift& gift, int day) {
  if (day == BonusManager::skinDay) return DailyPicture("skin");
  // Whole division gives the row: day index 4 in coins is 4 / 3 + 1 = 2, so "coins2".
  return DailyPicture(fmt::format("{}{}", gift.coins != 0 ? "coins" : "diamonds", day / tilesAcross + 1));
}

std::string CurrencyOf(const DailyGift& gift) { return KitPicture(gift.coins != 0 ? "coin" : "diamond"); }

Object& AddTile(Object& panel, const DailyGift& gift, int day, int today) {
  const std::string name = fmt::format("daily.day{}", day + 1);
  const Tone ahead = day == BonusManager::skinDay ? Tone::Selected : Tone::Second;
  // Today's tone wins over the others, and the skin's day keeps its own tone just while it lies
  // ahead.
  const Tone tone = day == today ? Tone::Go : day < today ? Tone::Plain : ahead;
  // Day index 5 falls in column 2 and row 1, at x = -198 + 2 * 198 = 198 and y = 290 - 228 = 62.
  Object& place =
      panel.AddChild({.at = firstTile + tileSpacing * Vec2{day % tilesAcross, day / tilesAcross}});
  // `place` is returned for the pop-in, while today's beckoning works on the tile inside it, so
  // the two effects do not share an object.
  Object& tile = place.AddChild();
  AddButtonPlate(tile, tileSize, tone);
  if (day == today) {
    AddSunburst(tile, {0, 4}, 190);
    Beckon(tile);
  }
  Object& contents = tile.AddChild();
  AddImage(contents, {.picture = HeapOf(gift, day), .at = {0, 4}});
  AddLabel(contents, {.text = panel.GetScene().GetEngine().localization.Text("Day number", day + 1),
                      .at = {0, 78},
                      .box = {150, 36},
                      .style = TextOn(tone, 28)});
  AddPriceTag(
      contents,
      {.name = name, .icon = CurrencyOf(gift), .text = AmountOf(gift), .at = {2, -68}, .size = {140, 40}});
  if (day >= today) return place;
  // The fade is set on `contents` and the tick is added to `tile`, so a collected day's picture
  // and amount grow pale but its tick stays bright.
  contents.alpha = collectedAlpha;
  AddImage(tile, {.name = name + ".check", .picture = "Atlas/Missions/done", .at = {0, 6}, .size = Vec2{92}});
  return place;
}

// The returned object is what the manager shows or hides as the calendar's offer. A press asks for
// the video; the gift is paid when `dailyGiftWon` is raised.
Object& AddPayAgain(Object& panel, const DailyGift& gift, IDManager& rewards) {
  Button& button = AddButton(panel, {.name = "daily.video",
                                     .at = {-142, footY},
                                     .size = {296, 104},
                                     .tone = Tone::Reward,
                                     .onClick = [&rewards] { rewards.VideoRewardDaily(); }});
  AddImage(button.Face(), {.picture = KitPicture("video"), .at = {-94, 4}, .size = Vec2{80}});
  AddPriceTag(button.Face(), {.name = "daily.video.amount",
                              .icon = CurrencyOf(gift),
                              .text = AmountOf(gift),
                              .at = {48, 4},
                              .size = {164, 52}});
  return button.GetObject();
}

// Keeps the tick in the middle of the row while the offer beside it is away.
class MakesRoom : public Component {
 public:
  explicit MakesRoom(Object& tick) : tick(tick) {}

 private:
  void OnEnable() override { tick->position.x = 160; }
  void OnDisable() override {
    // The tick may be gone before the offer when the dialog is torn down, so the handle is tested
    // first.
    if (tick) tick->position.x = 0;
  }

  Handle<Object> tick;
};

// `today` is the day whose gift is being paid, which can be earlier than the calendar's current
// day when several are owed. The manager sets the offer's visibility after this returns, and
// MakesRoom then moves the tick to suit.
CalendarWidgets OpenCalendar(Object& layer, BonusManager& bonus, IDManager& rewards, int today) {
  Dialog& dialog =
      AddDialog(layer, {.name = "daily", .title = Localized(layer, "Daily gift"), .size = {652, 930}});
  Object& panel = dialog.Panel();
  Object& offer = AddPayAgain(panel, bonus.gifts.at(static_cast<std::size_t>(today)), rewards);
  offer.Add<MakesRoom>(AddOkButton(dialog, "daily.ok", {0, footY}).GetObject());
  for (int day = 0; const DailyGift& gift : bonus.gifts) {
    // The tiles pop in one after another: the first at once, the ninth after 8 * 0.04 = 0.32.
    PopIn(AddTile(panel, gift, day, today), static_cast<float>(day) * tileDelay);
    ++day;
  }
  dialog.closed.Connect([&dialog, &bonus] {
    dialog.GetObject().Destroy();
    bonus.Day7();
  });
  dialog.Open();
  return {dialog, offer};
}

// `skin` decides what is shown, not what is given: Day7Bonus calls GiftSkin again. The two agree
// as long as no skin is gained in between. With `canClose` off, the button is the way on, and it
// leads to the call that clears the debt.
Object& OpenDay7Menu(Object& layer, Wardrobe& wardrobe, BonusManager& bonus, int skin) {
  const Catalogue& skins = (*wardrobe.dressing)[Category::Skins];
  Dialog& dialog = AddDialog(
      layer, {.name = "day7", .title = Localized(layer, "New skin"), .size = {600, 740}, .canClose = false});
  Object& panel = dialog.Panel();
  AddSunburst(panel, {0, 90}, 480);
  AddPetWearing(panel, {0, -106}, wardrobe, Category::Skins, skin);
  AddLabel(panel, {.name = "day7.skin",
                   .text = Localized(panel, skins.items[skin].itemName),
                   .at = {0, -160},
                   .box = {500, 56},
                   .style = {.size = 42}});
  Beckon(AddButton(panel, {.name = "day7.take",
                           .at = {0, -270},
                           .size = {380, 116},
                           .tone = Tone::Go,
                           .icon = skins.Icon(),
                           .text = Localized(panel, "Wear it"),
                           .onClick =
                               [&dialog, &bonus] {
                                 dialog.GetObject().Destroy();
                                 bonus.Day7Bonus();
                               }})
             .GetObject());
  dialog.Open();
  return dialog.GetObject();
}

// It hangs between the room's buttons and blocks nothing, so it waits its turn aside from the panels.
ClipPlayer& BuildDiamondGift(Pet& pet, BonusManager& bonus, IDManager& rewards) {
  constexpr float usualY = 416;
  constexpr float underPotionY = 228;
  // The room sets the height of `place`, and the clip plays on its child `gift`, so a change of
  // room does not disturb the clip.
  Object& place = pet.hub.screen.roomButtons->AddChild({.at = {0, usualY}, .anchor = Anchor::Top});
  pet.rooms->roomEntered.Connect(
      place, [&place](Room room) { place.position.y = room == Room::Bedroom ? underPotionY : usualY; });
  // It starts hidden because RewardDiamond takes an active gift for one already on show and does
  // not play the clip again.
  Object& gift = place.AddChild({.name = "gift", .hidden = true});
  Object& card = AddPanel(gift, {14, 0}, {400, 156});
  Beckon(AddImage(card, {.picture = DailyPicture("diamondGift"), .at = {-94, 4}}).GetObject());
  Object& face = AddButton(card, {.name = "gift.video",
                                  .at = {84, 2},
                                  .size = {196, 108},
                                  .tone = Tone::Go,
                                  .onClick = [&rewards] { rewards.VideoRewardDiamond(); }})
                     .Face();
  AddImage(face, {.picture = KitPicture("video"), .at = {-42, 4}, .size = Vec2{80}});
  // The amount is read once, when the gift is built.
  AddLabel(face, {.name = "gift.amount",
                  .text = Plus(rewards.diamondReward),
                  .at = {44, 4},
                  .box = {80, 60},
                  .style = TextOn(Tone::Go, 46)});
  AddButton(card, {.name = "gift.close",
                   .at = {-186, 62},
                   .size = Vec2{64},
                   .tone = Tone::Warning,
                   .icon = KitPicture("close"),
                   .onClick = [&bonus] { bonus.CloseDiamondGift(); }})
      .sound = "Ui/close";
  return gift.Add<ClipPlayer>("Rewards", "Gift");
}

}  // namespace

BonusManager& BuildDailyGifts(Wardrobe& wardrobe, IDManager& rewards, PanelQueue& panels) {
  BonusManager& bonus = panels.GetObject().Add<BonusManager>(wardrobe, rewards, panels,
                                                             panels.GetEngine().resources.Read("data/daily"));
  // Under every other panel, such as the one that says that there is no video.
  Object& others = *wardrobe.pet.hub.screen.panels;
  Object& layer = others.AddChild();
  // The list cannot be empty here, as `layer` itself has just been added to it.
  layer.MoveBehind(*others.Children().front());
  // These functions outlive this call. What they capture are references to lasting objects, which
  // must live as long as the manager can open a panel; a plain local value captured this way would
  // dangle.
  bonus.widgets = {
      .openCalendar = [&](int day) { return OpenCalendar(layer, bonus, rewards, day); },
      .openDay7Menu = [&](int skin) -> Object& { return OpenDay7Menu(layer, wardrobe, bonus, skin); },
      .rewardAnimation = BuildDiamondGift(wardrobe.pet, bonus, rewards)};
  return bonus;
}

}  // namespace zib
