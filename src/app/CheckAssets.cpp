/*
 * Checks files by loading them: each particle effect and clip set is built and dropped, so their
 * constructors are the test. Films are then compared with their models, because a film refers to
 * parts by name. App runs all this on a worker beside the building of the first scene, and waits
 * for the result after the first frame has ended.
 */
#include "app/CheckAssets.h"

#include <set>

#include "engine/animation/Clip.h"
#include "engine/render/Particles.h"
#include "minigames/frame/GamePet.h"
#include "platform/screens/InterludeScreen.h"

namespace zib {
namespace {

void ForEachFile(Workers& workers, const std::filesystem::path& folder, void (*check)(const Data&)) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // In the order of the folder, so that the same file is named first whatever the threads do.
  std::ranges::sort(files);
  // Each file is both read and checked on a worker, so `check` must not change anything shared.
  workers.Run(static_cast<int>(files.size()), [&](int i) { check(Data::Load(files[i])); });
}

// Parts nest, so the names are gathered at every depth.
void AddPartNames(const std::vector<Data>& parts, std::set<std::string>& names) {
  for (const Data& part : parts) {
    names.insert(part["name"].String());
    AddPartNames(part.Items("parts"), names);
  }
}

// Each film's set has the parts that the film names.
void CheckFilms(const Resources& resources) {
  for (const Film& film : Film::ReadAll(resources.Read("data/interludes"), &GamePet::IsCue)) {
    const Data model = resources.Read("models/Interlude/" + film.name);
    std::set<std::string> names;
    AddPartNames(model["parts"].Items(), names);
    // Every model needs a part called star, even for a film without bursts or loops.
    std::vector<std::string> named{"star"};
    for (const Film::Burst& burst : film.bursts) named.push_back(burst.part);
    for (const Film::Loop& loop : film.loops) named.push_back(loop.part);
    for (const std::string& part : named) {
      if (!names.contains(part)) model["parts"].Fail("no part is named " + part);
    }
  }
}

}  // namespace

void CheckAssets(const Resources& resources, Workers& workers) {
  ForEachFile(workers, resources.Root() / "data/particles", [](const Data& file) { ParticleEffect{file}; });
  ForEachFile(workers, resources.Root() / "clips", [](const Data& file) { ClipSet{file.Members()}; });
  CheckFilms(resources);
}

}  // namespace zib
