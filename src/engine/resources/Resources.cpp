/*
 * Keeps one shared copy of each asset under its type and path, and on request frees those that
 * nothing else holds. Loading goes through Share, which looks in what is loaded, then in what
 * ShareSoon began, and only then calls the loader. Loading an atlas or changing the detail raises
 * a flag, and the next Settle passes the pixels on; EndFrame settles before it unloads.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace zib {

bool Resources::HasData(std::string_view path) const { return exists(root / (std::string(path) + ".json")); }

bool Resources::HasAtlas(std::string_view path) const {
  return loaded.contains(Key{typeid(Atlas), path}) || HasData(fmt::format("pictures/{}", path));
}

std::vector<Data> Resources::ReadMembers(std::string_view path) const {
  if (!is_directory(root / path)) return Read(path).Members();
  // The set sorts the paths, as a directory is listed in no fixed order.
  const std::set<std::filesystem::path> found(std::filesystem::directory_iterator(root / path), {});
  std::vector<std::filesystem::path> files;
  std::ranges::copy_if(found, std::back_inserter(files),
                       [](const auto& file) { return file.extension() == ".json"; });
  // Each file has its own slot, so the parts can run side by side without a lock and the order
  // holds.
  std::vector<std::vector<Data>> read(files.size());
  RunParts(workers, static_cast<int>(files.size()), [&](int i) { read[i] = Data::Load(files[i]).Members(); });
  std::vector<Data> members;
  for (std::vector<Data>& some : read) std::ranges::move(some, std::back_inserter(members));
  return members;
}

std::shared_ptr<const Atlas> Resources::LoadAtlas(std::string_view path) {
  return Share<Atlas>(path, [&] {
    if (!HasAtlas(path)) return std::shared_ptr<Atlas>();
    isUnsettled = true;
    return std::make_shared<Atlas>(root / "pictures" / path, detail, workers);
  });
}

std::shared_ptr<const Picture> Resources::LoadPicture(std::string_view path) {
  // "ui/play" is looked for as "play" in the atlas "ui", then in "ui/play". Without a slash, both
  // homes are the whole path, and so is the name, as npos + 1 is 0.
  const std::size_t slash = path.rfind('/');
  for (const std::string_view home : {path.substr(0, slash), path}) {
    const auto atlas = HasAtlas(home) ? LoadAtlas(home) : nullptr;
    // The returned pointer shares the atlas's count, so holding a picture keeps its atlas loaded.
    if (const Picture* picture = atlas ? atlas->Find(path.substr(slash + 1)) : nullptr)
      return {atlas, picture};
  }
  ReportMissing(path);
  return nullptr;
}

std::shared_ptr<const Font> Resources::LoadFont(std::string_view path) {
  return Share<Font>(path, [&] {
    const auto def = Read("data/fonts").Find(path);
    return def ? std::make_shared<Font>(*def, root / "fonts") : nullptr;
  });
}

std::shared_ptr<void> Resources::TakeComing(const Key& key) {
  // Taken out before the wait, so that a making that throws leaves no entry behind. The key must
  // be in `coming`.
  auto node = coming.extract(key);
  node.mapped().making.Wait();
  return std::move(*node.mapped().made);
}

void Resources::Settle() {
  if (!isUnsettled) return;
  for (Atlas* atlas : Atlases()) atlas->Settle();
  isUnsettled = false;
}

void Resources::EndFrame() {
  Settle();
  if (!std::exchange(isUnloadDue, false)) return;
  // One that goes may have been the last to refer to another.
  while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) continue;
}

std::vector<Atlas*> Resources::Atlases() const {
  std::vector<Atlas*> atlases;
  for (const auto& [key, resource] : loaded) {
    // The type in the key is what makes the cast from void valid.
    if (key.first == typeid(Atlas)) atlases.push_back(static_cast<Atlas*>(resource.get()));
  }
  return atlases;
}

void Resources::SetDetail(Atlas::Detail newDetail) {
  if (std::exchange(detail, newDetail) == newDetail) return;
  for (Atlas* atlas : Atlases()) atlas->SetDetail(detail);
  isUnsettled = true;
}

std::size_t Resources::TextureBytes() const {
  std::size_t bytes = 0;
  for (const Atlas* atlas : Atlases()) bytes += atlas->Bytes();
  return bytes;
}

void Resources::ReportMissing(std::string_view what) {
  if (missing.emplace(what).second) Log("missing: {}", what);
}

}  // namespace zib
