/*
 * Fills the wardrobe's shared panel from an ItemCard, which already says what state the item is in
 * and what the player lacks. Show sets the widgets for the card and leaves the price, boost and
 * mission to helpers. Apart from that, the panel celebrates an acquisition, opens and closes the
 * two offers, and answers a refusal with a sound and a wobble. It decides nothing about ownership
 * and spends no money; it only reads the balance to paint an offer.
 */
#include "wardrobe/ItemPanel.h"

#include <fmt/core.h>

#include "engine/Engine.h"

namespace zib {
namespace {

using State = ItemCard::State;

constexpr auto giftIcon = "Atlas/Shop/gift";
constexpr float doubleTapTime = 0.5f;

std::string WithThousands(int amount) {
  constexpr int thousand = 1000;
  if (amount < thousand) return std::to_string(amount);
  // Recurses on the leading digits and pads the last three: 1234567 becomes 1,234 and then
  // 1,234,567, while 1005 gives 1,005.
  return fmt::format("{},{:03}", WithThousands(amount / thousand), amount % thousand);
}

// A price that cannot be paid stands on a plain plate, beside the not-enough marker.
void PaintPlate(Image& plate, Label& price, Tone tone) {
  plate.SetPicture(ButtonPicture(tone));
  SetTextTone(price, tone);
}

}  // namespace

void ItemPanel::Show(const ItemCard& card) {
  const Item& item = card.item;
  // Relies on the order of State: Present, MissionOpen and ForSale come last, and these are the
  // ones not yet owned. A new state must go on the right side of Present.
  const bool hasPriceTag = card.state >= State::Present;
  widgets.itemNameLabel->SetText(item.itemName.empty() ? "" : Localized(GetObject(), item.itemName));
  // One of these four shows at a time, since the price tag covers exactly the states that the
  // first three do not.
  widgets.onButton->SetActive(card.state == State::Worn);
  widgets.inPlace->SetActive(card.state == State::InPlace);
  widgets.offButton->SetActive(card.state == State::Owned);
  widgets.purchaseButton->SetActive(hasPriceTag);
  if (hasPriceTag) ShowPrice(card);

  widgets.itemNew->SetActive(card.isNew);
  if (card.isNew) PopIn(*widgets.itemNew);
  widgets.levelRequiredButton->SetActive(card.isLevelLocked);
  // The boost below appears only for states after Present, so a present is shown without one.
  widgets.levelRequiredLabel->SetNumber(item.levelRequired);
  // The boost of what was just got flies on to the level bar while the player looks at what they own.
  if (hasPriceTag || !widgets.levelBoostAnimation->IsPlaying())
    ShowBoost(card.state > State::Present ? item.levelBoost : 0);
  widgets.surprise->SetActive(card.state == State::MissionOpen);
  if (card.state == State::MissionOpen) ShowMission(item.surprise);
}

void ItemPanel::ShowPrice(const ItemCard& card) {
  const Item& item = card.item;
  const bool isLocked = card.state == State::MissionOpen;
  if (item.HasPrice()) {
    widgets.priceIcon->SetPicture(KitPicture(item.priceCoin > 0 ? "coin" : "diamond"));
    widgets.priceLabel->SetText(WithThousands(item.priceCoin > 0 ? item.priceCoin : item.priceDiamond));
  } else {
    // A present tied to no mission reads as the free first one; anything else without a price is
    // just free.
    const bool isFirstFree = card.state == State::Present && item.surprise == 0;
    widgets.priceIcon->SetPicture(isLocked ? KitPicture("lock") : giftIcon);
    widgets.priceLabel->SetText(Localized(GetObject(), isFirstFree ? "First is free" : "Free"));
  }
  const bool lacksMoney = card.lacksCoins || card.lacksDiamonds;
  // A lock outranks a lack of money in the plate's tone, yet the not-enough marker below still
  // shows for both.
  const Tone tone = isLocked || card.isLevelLocked ? Tone::Selected : lacksMoney ? Tone::Plain : Tone::Go;
  PaintPlate(*widgets.purchasePlate, *widgets.priceLabel, tone);
  widgets.notEnough->SetActive(lacksMoney);
}

void ItemPanel::ShowBoost(float boost) {
  Object& levelBoostMenu = widgets.levelBoostAnimation->GetObject();
  // The animation moves and scales the menu, so it is stopped before position and scale are reset;
  // otherwise it could go on overwriting them.
  widgets.levelBoostAnimation->Stop();
  levelBoostMenu.position = Vec2{0};
  levelBoostMenu.scale = Vec2{1};
  levelBoostMenu.SetActive(boost != 0);
  widgets.levelBoostLabel->SetText("+" + GetEngine().localization.Decimal(boost));
}

void ItemPanel::ShowMission(int mission) {
  widgets.surpriseIcon->SetPicture(fmt::format("Missions/Mission{}", mission));
  widgets.missionLabel->SetText(Localized(GetObject(), fmt::format("Mission{}", mission)));
  widgets.missionNumberLabel->SetNumber(mission);
}

void ItemPanel::Celebrate(const Item& item) {
  GetEngine().audio.Play("Ui/buy");
  // Stopping first restarts the sparks when a second item is got while the last burst is still
  // running.
  widgets.sparks->Stop();
  widgets.sparks->Play();
  // Must precede Play, because ShowBoost stops the animation and puts the menu back at its start.
  ShowBoost(item.levelBoost);
  widgets.levelBoostAnimation->Play({.hideAtEnd = true});
}

void ItemPanel::GuardTakeOff() {
  Button& takeOff = *widgets.onButton->Get<Button>();
  takeOff.SetEnabled(false);
  PopIn(takeOff.GetObject());
  // Without this, a second call 0.3 s after the first would have the button enabled by the old
  // timer after only 0.2 s.
  Cancel("AllowTakeOff");
  After("AllowTakeOff", doubleTapTime, [&takeOff] { takeOff.SetEnabled(true); });
}

void ItemPanel::OpenOffer(const OfferWidgets& offer, int subject, int price) {
  offer.subjectLabel->SetText(WithThousands(subject));
  offer.priceLabel->SetText(WithThousands(price));
  // The offer opens even when the diamonds fall short; only its plate and marker differ.
  const bool lacksDiamonds = loader.Diamonds() < price;
  PaintPlate(*offer.confirmPlate, *offer.priceLabel, lacksDiamonds ? Tone::Plain : Tone::Go);
  offer.noDiamond->SetActive(lacksDiamonds);
  offer.menu->Open();
}

void ItemPanel::CloseOffers() {
  for (const OfferWidgets* offer : {&widgets.unlockMenu, &widgets.noCoinsMenu}) offer->menu->Close();
}

void ItemPanel::Refuse(Component& reason) {
  GetEngine().audio.Play("Ui/deny");
  // The parent is wobbled, so what surrounds the icon moves with it.
  Wobble(*reason.GetObject().Parent());
}

}  // namespace zib
