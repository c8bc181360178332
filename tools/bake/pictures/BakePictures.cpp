/*
 * Walks a tree of art and gives the oven one job for each texture: one per drawing, or one for a
 * whole folder that is an atlas. The fingerprint of a job covers the format version, the icon
 * packages, the pixel grid and the content of its drawings, so unchanged textures are skipped.
 * Rendering waits until the oven runs the job's steps, one per drawing, after which the sheet is
 * encoded.
 */
#include "bake/pictures/BakePictures.h"

#include <memory>

#include "bake/Files.h"
#include "bake/Fingerprint.h"
#include "bake/Oven.h"
#include "bake/pictures/ArtFolder.h"
#include "bake/pictures/TextureSheet.h"

namespace zib::bake {
namespace {

namespace fs = std::filesystem;

// Raise it with any change to the baker that changes its pictures.
constexpr int formatVersion = 2;
// The UI's 720 units on a screen 1080 wide.
constexpr double pixelsPerUnit = 1.5;

// Insets are added by recursion, so a change to a framed picture also rebakes its frames. The
// origin is left out: the same svg read from another file gives the same fingerprint.
void AddTo(Fingerprint& fingerprint, const Drawing& drawing, const IconPackage& icons) {
  fingerprint.Add(drawing.name, drawing.svg, drawing.sharedDefs);
  if (const std::string edition = icons.EditionFor(drawing.svg + drawing.sharedDefs); !edition.empty())
    fingerprint.Add(edition);
  for (const auto& [from, to] : drawing.palette) fingerprint.Add(from, to);
  if (drawing.slice) std::apply([&](auto... sides) { fingerprint.Add(sides...); }, *drawing.slice);
  for (const Inset& inset : drawing.insets) {
    fingerprint.Add(inset.id);
    AddTo(fingerprint, inset.drawing, icons);
  }
}

class PictureBaker {
 public:
  PictureBaker(const fs::path& art, const std::vector<IconSource>& iconPackages, const fs::path& output,
               const fs::path& pantry)
      : root(fs::absolute(art).lexically_normal()), icons(iconPackages), oven(output, pantry) {
    // Each texture's fingerprint starts as a copy of this one, so a change to either value rebakes
    // them all.
    common.Add(formatVersion, icons.Edition());
  }

  std::vector<std::string> Bake() {
    // ListTree gives only what lies below the root, so the root's own drawings need this call.
    if (fs::is_directory(root)) AddFolder(root);
    for (const fs::path& path : ListTree(root)) {
      if (fs::is_directory(path)) AddFolder(path);
    }
    return oven.Bake();
  }

 private:
  void AddFolder(const fs::path& folder) {
    ArtFolder art = ArtFolder::Read(folder, root);
    // A sharpness of 2 gives 1.5 * 2 = 3 pixels per unit.
    const PixelGrid grid{.pixelsPerUnit = pixelsPerUnit * art.sharpness,
                         .levels = art.mipmaps ? PixelGrid::mipmapLevels : PixelGrid::plainLevels};
    if (!art.atlas) {
      for (const Drawing& drawing : art.drawings) AddTexture(folder / drawing.name, {drawing}, grid);
    } else if (!art.drawings.empty()) {
      AddTexture(folder, std::move(art.drawings), grid);
    }
  }

  void AddTexture(const fs::path& path, std::vector<Drawing> drawings, const PixelGrid& grid) {
    Fingerprint fingerprint = common;
    fingerprint.Add(grid.pixelsPerUnit, grid.levels);
    for (const Drawing& drawing : drawings) AddTo(fingerprint, drawing, icons);

    // Counted before the drawings are moved into the sheet.
    const std::size_t count = drawings.size();
    const auto sheet = std::make_shared<TextureSheet>(path, std::move(drawings), grid);
    Oven::Job job{.name = path.lexically_relative(root),
                  .endings = {".json"},
                  .fingerprint = fingerprint.Text(),
                  .finish = [sheet] { return sheet->Encode(); }};
    // The oven pairs outputs with endings by position, so this order, the json and then the levels
    // from 0 up, must match what Encode returns.
    for (int level = 0; level < grid.levels; ++level) job.endings.push_back(fmt::format(".{}.qoi", level));
    for (std::size_t i = 0; i < count; ++i)
      job.steps.emplace_back([this, sheet, i] { sheet->Render(i, icons); });
    oven.Add(std::move(job));
  }

  // Absolute and normalised, because the climb for shared definitions ends where a parent equals
  // it, and job names are taken relative to it.
  fs::path root;
  IconPackage icons;
  Oven oven;
  Fingerprint common;
};

}  // namespace

std::vector<std::string> BakePictures(const fs::path& art, const std::vector<IconSource>& iconPackages,
                                      const fs::path& output, const fs::path& pantry) {
  return PictureBaker(art, iconPackages, output, pantry).Bake();
}

}  // namespace zib::bake
