// Loads assets by path and shares them. What is missing is logged once, counted, and reads as none.
#pragma once

#include <functional>
#include <set>
#include <typeindex>

#include "engine/resources/Atlas.h"
#include "engine/resources/Data.h"

namespace zib {

class Font;

class Resources {
 public:
  // Files are read side by side on the workers, if it is given them.
  explicit Resources(std::filesystem::path root, Workers* workers = nullptr)
      : root(std::move(root)), workers(workers) {}

  const std::filesystem::path& Root() const { return root; }
  // A file that the game cannot do without, such as "data/needs".
  Data Read(std::string_view path) const { return Data::Load(root / (std::string(path) + ".json")); }
  // The members of the file at `path`, or of every file in the folder of that name.
  std::vector<Data> ReadMembers(std::string_view path) const;

  // A lone picture, or one of the atlas that its folder was baked into.
  std::shared_ptr<const Picture> LoadPicture(std::string_view path);
  std::shared_ptr<const Atlas> LoadAtlas(std::string_view path);
  std::shared_ptr<const Font> LoadFont(std::string_view path);

  // Anything that can be made from the data file at `path`.
  template <typename T>
  std::shared_ptr<const T> Load(std::string_view path) {
    return Share<T>(path, [&] { return HasData(path) ? std::make_shared<T>(Read(path)) : nullptr; });
  }

  // What `load` makes, which is only called when nothing is loaded under that path.
  template <typename T>
  std::shared_ptr<T> Share(std::string_view path, const std::function<std::shared_ptr<T>()>& load) {
    Key key{typeid(T), path};
    if (const auto found = loaded.find(key); found != loaded.end())
      return std::static_pointer_cast<T>(found->second);
    auto resource = IsComing(key) ? std::static_pointer_cast<T>(TakeComing(key)) : load();
    if (resource) {
      loaded.emplace(std::move(key), resource);
    } else {
      ReportMissing(path);
    }
    return resource;
  }

  // Hands the pixels of the atlases loaded since the last call to the driver. The frame's drawing begins with
  // it, and its end too, so that no atlas holds its pixels twice for long.
  void Settle();
  // Starts making what `make` makes on a worker, for the next `Share` of that type and path to take up.
  // `make` may read files, but nothing that the resources hold.
  template <typename T>
  void ShareSoon(std::string_view path, std::function<std::shared_ptr<T>()> make) {
    Key key{typeid(T), path};
    if (loaded.contains(key) || coming.contains(key)) return;
    auto made = std::make_shared<std::shared_ptr<void>>();
    coming.emplace(std::move(key),
                   Coming{made, StartTask(workers, [made, make = std::move(make)] { *made = make(); })});
  }

  // The assets that nothing refers to go at the end of the frame; one taken up again by then stays.
  void UnloadUnused() { isUnloadDue = true; }
  void EndFrame();

  void SetDetail(Atlas::Detail newDetail);
  std::size_t TextureBytes() const;

  void ReportMissing(std::string_view what);
  const std::set<std::string, std::less<>>& Missing() const { return missing; }

 private:
  using Key = std::pair<std::type_index, std::string>;
  struct Coming {
    std::shared_ptr<std::shared_ptr<void>> made;
    Workers::Task making;
  };

  bool IsComing(const Key& key) const { return coming.contains(key); }
  // Waits for it to be made, and throws what the making threw.
  std::shared_ptr<void> TakeComing(const Key& key);

  bool HasData(std::string_view path) const;
  bool HasAtlas(std::string_view path) const;
  std::vector<Atlas*> Atlases() const;

  std::filesystem::path root;
  Workers* workers;
  Atlas::Detail detail = Atlas::Detail::Full;
  std::map<Key, std::shared_ptr<void>> loaded;
  std::set<std::string, std::less<>> missing;
  bool isUnloadDue = false;
  bool isUnsettled = false;
  // Last, so that what is being made is done before the rest goes.
  std::map<Key, Coming> coming;
};

}  // namespace zib
