/*
 * Reads a baked index into named pictures at once and leaves the pixels to tasks, one for each
 * mipmap level. SetDetail makes a new texture and starts those tasks; Settle waits for them,
 * writes each level to the texture and drops the images. Texture coordinates are fractions of the
 * full size, so the same pictures serve both details.
 */
#include "engine/resources/Atlas.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/FatalError.h"
#include "engine/resources/Data.h"

namespace zib {
namespace {

Rect ReadBox(const Data& box) {
  const auto v = box.Items(4);
  const Vec2 corner{v[0].Float(), v[1].Float()};
  return {corner, corner + Vec2{v[2].Float(), v[3].Float()}};
}

// The edges swap as well as change sign: y from 10 to 30 becomes -30 to -10.
Rect WithYUp(const Rect& r) { return {{r.min.x, -r.max.y}, {r.max.x, -r.min.y}}; }

Picture ReadPicture(const Data& def, Vec2 textureSize) {
  const Rect pixels = ReadBox(def["pixels"]);
  Picture picture{.uv = {pixels.min / textureSize, pixels.max / textureSize},
                  .bounds = WithYUp(ReadBox(def["bounds"])),
                  .frame = WithYUp(ReadBox(def["frame"]))};
  if (const auto slice = def.Find("slice")) {
    // The borders come as left, top, right, bottom; with y up, the bottom one is added to the
    // minimum and the top one taken from the maximum.
    const auto edge = slice->Items(4);
    picture.middle = {picture.frame.min + Vec2{edge[0].Float(), edge[3].Float()},
                      picture.frame.max - Vec2{edge[2].Float(), edge[1].Float()}};
  }
  return picture;
}

}  // namespace

Atlas::Atlas(std::filesystem::path bakedStem, Detail detail, Workers* workers)
    : stem(std::move(bakedStem)), workers(workers) {
  const Data index = Data::Load(stem.string() + ".json");
  size = index["size"].Pair();
  mipmapLevels = index["mipmaps"].Bool() ? index["levels"].Int(2) : 0;
  for (const Data& def : index["pictures"].Members()) pictures.emplace(def.Key(), ReadPicture(def, size));
  SetDetail(detail);
}

void Atlas::FreeImage::operator()(SDL_Surface* image) const { SDL_FreeSurface(image); }

void Atlas::SetDetail(Detail detail) {
  // What is still being read for the old size is of no use.
  reading.clear();
  const int first = detail == Detail::Half ? 1 : 0;
  // With 5 baked levels, half detail starts at file 1 and makes 4 levels; without mipmaps the
  // count stays at 1.
  texture = std::make_unique<Texture>(size >> first, std::max(mipmapLevels - first, 1));
  // The old texture is gone by now, so each picture must point to the new one. The pictures
  // themselves stay at their addresses.
  for (auto& [name, picture] : pictures) picture.texture = texture.get();
  images.clear();
  images.resize(texture->Levels());
  for (int level = 0; level < texture->Levels(); ++level) {
    reading.push_back(StartTask(workers, [this, level, first, extent = texture->Size() >> level] {
      const std::string file = fmt::format("{}.{}.qoi", stem.string(), first + level);
      SDL_RWops* const stream = SDL_RWFromFile(file.c_str(), "rb");
      images[level].reset(stream ? IMG_LoadQOI_RW(stream) : nullptr);
      if (stream) SDL_RWclose(stream);
      const SDL_Surface* image = images[level].get();
      // Texture::Write expects rows without a gap, hence the test of the pitch at 4 bytes a pixel.
      if (!image || glm::ivec2{image->w, image->h} != extent || image->pitch != 4 * extent.x) {
        throw FatalError(fmt::format("{}: is damaged; bake the assets again", file));
      }
    }));
  }
}

void Atlas::Settle() {
  if (reading.empty()) return;
  WaitForAll(reading);
  for (int level = 0; level < texture->Levels(); ++level) {
    texture->Write(images[level]->pixels, {0, 0}, texture->Size() >> level, level);
  }
  images.clear();
}

const Picture* Atlas::Find(std::string_view name) const {
  const auto found = pictures.find(name);
  return found == pictures.end() ? nullptr : &found->second;
}

}  // namespace zib
