// One baked texture and the pictures on it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Workers.h"
#include "engine/render/Texture.h"

struct SDL_Surface;

namespace zib {

class Atlas {
 public:
  // A small window takes the pixels at half their size, which load in a quarter of the time.
  enum class Detail { Full, Half };

  // `stem` is the path of the baked files without their endings. The pictures can be placed at once; their
  // pixels are read on the workers, if there are any, each size on its own, while the caller goes on.
  Atlas(std::filesystem::path stem, Detail detail, Workers* workers = nullptr);
  // The reading refers to the atlas where it stands.
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  void SetDetail(Detail detail);
  // Hands the pixels read since the last call to the driver, once they are all read; only the thread that
  // draws may call it. A damaged file throws here.
  void Settle();

  const Picture* Find(std::string_view name) const;
  std::size_t Bytes() const { return texture->Bytes(); }

 private:
  struct FreeImage {
    void operator()(SDL_Surface* image) const;
  };

  std::filesystem::path stem;
  Workers* workers;
  glm::ivec2 size;
  int mipmapLevels;
  std::unique_ptr<Texture> texture;
  std::map<std::string, Picture, std::less<>> pictures;
  std::vector<std::unique_ptr<SDL_Surface, FreeImage>> images;
  // Last, so that the reading ends before what it writes into goes.
  std::vector<Workers::Task> reading;
};

}  // namespace zib
