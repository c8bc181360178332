#include "app/CheckAssets.h"

#include "engine/animation/Clip.h"
#include "engine/render/Particles.h"

namespace zib {
namespace {

void ForEachFile(const std::filesystem::path& folder, void (*check)(const Data&)) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") check(Data::Load(entry.path()));
  }
}

}  // namespace

void CheckAssets(const Resources& resources) {
  ForEachFile(resources.Root() / "data/particles", [](const Data& file) { ParticleEffect{file}; });
  ForEachFile(resources.Root() / "clips", [](const Data& file) { ClipSet{file.Members()}; });
  resources.Read("models/Interlude")["parts"].Items();
}

}  // namespace zib
