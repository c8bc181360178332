#include "app/CheckAssets.h"

#include "engine/animation/Clip.h"
#include "engine/render/Particles.h"

namespace zib {
namespace {

void ForEachFile(Workers& workers, const std::filesystem::path& folder, void (*check)(const Data&)) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // In the order of the folder, so that the same file is named first whatever the threads do.
  std::ranges::sort(files);
  workers.Run(static_cast<int>(files.size()), [&](int i) { check(Data::Load(files[i])); });
}

}  // namespace

void CheckAssets(const Resources& resources, Workers& workers) {
  ForEachFile(workers, resources.Root() / "data/particles", [](const Data& file) { ParticleEffect{file}; });
  ForEachFile(workers, resources.Root() / "clips", [](const Data& file) { ClipSet{file.Members()}; });
  resources.Read("models/Interlude")["parts"].Items();
}

}  // namespace zib
