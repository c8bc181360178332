// The city's map: opens it, fills its streets with walkers, zooms it, and tells which building is entered.
#pragma once

#include <map>

#include "engine/ui/PanArea.h"
#include "engine/ui/Slider.h"
#include "rewards/city/NPCManager.h"
#include "wardrobe/Wardrobe.h"

namespace zib {

// The casino holds the wheel and the challenge.
enum class Building { Travel, Casino, Dressing, Missions, MakeUp, Market, Album, Photo };

struct CityWidgets {
  Handle<Object> page;
  // Pans and zooms with all that is put on it.
  Handle<Object> map;
  Handle<PanArea> pan;
  Handle<Slider> zoom;
  Handle<Object> walkers;
  // Its children keep their size at any zoom.
  Handle<Object> signs;
};

class CityManager : public Component {
 public:
  CityManager(Wardrobe& wardrobe, const Data& city, CityWidgets widgets);

  // Every page opened from here on comes back to the city.
  void Open();
  Object& Map() const { return *widgets.map; }

  std::map<Building, Signal<>> entered;

 private:
  void OnCreate() override;

  void Init();
  void OnSliderChange();
  void OnClosed();

  Wardrobe& wardrobe;
  Pet& pet;
  CityWidgets widgets;
  float minScale;
  float maxScale;
  int lookCount;
  std::vector<WalkingPath> paths;
  bool isInit = false;
};

}  // namespace zib
