// Puts a count or a dot on the buttons that lead to something that the player has not looked at yet.
#pragma once

#include <map>
#include <set>

#include "wardrobe/Wardrobe.h"

namespace zib {

enum class Badge { Dressing, MakeUp, DecoLiving, Market, Album, Shop };
enum class Dot { Travel, Achievement, Wheel, Casino };

class NotifsManager : public Component {
 public:
  explicit NotifsManager(Wardrobe& wardrobe) : wardrobe(wardrobe), prefs(wardrobe.pet.shell.prefs) {}

  // The screens add theirs before the scene starts. A count's badge is its label's parent.
  void Add(Badge badge, Label& label) { badges.emplace(badge, label); }
  void Add(const Catalogue& catalogue, Label& label) { tabs.emplace(&catalogue, label); }
  void Add(Dot dot, Object& object) { Add({dot}, object); }
  // One dot for several kinds, shown while any of them would be.
  void Add(std::initializer_list<Dot> kinds, Object& object) { dots.push_back({kinds, object}); }

  // Counts everything anew.
  void InitShopNotifs();
  // Only that catalogue's own badges.
  void InitCatalogueNotifs(const Catalogue& catalogue) { Recount(catalogue); }
  void InitTravelNotifs();
  void InitCasinoNotifs();

  // The one decoration element that has a badge.
  Handle<Catalogue> livingSky;

 private:
  void OnCreate() override;
  void OnStart() override { InitShopNotifs(); }

  int Recount(const Catalogue& catalogue);
  int CountDressing();
  int CountStalls() const;
  int Show(Badge badge, int count);
  void Show(Dot dot, bool on);

  Wardrobe& wardrobe;
  Preferences& prefs;
  std::multimap<Badge, Handle<Label>> badges;
  std::multimap<const Catalogue*, Handle<Label>> tabs;
  struct DotMark {
    std::vector<Dot> kinds;
    Handle<Object> object;
  };
  std::vector<DotMark> dots;
  std::set<Dot> due;
};

}  // namespace zib
