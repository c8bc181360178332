// One baked texture and the pictures on it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Workers.h"
#include "engine/render/Texture.h"

namespace zib {

class Atlas {
 public:
  // A small window takes the pixels at half their size, which load in a quarter of the time.
  enum class Detail { Full, Half };

  // `stem` is the path of the baked files without their endings. Each size of the picture is read on a
  // worker of its own, if there are any.
  Atlas(std::filesystem::path stem, Detail detail, Workers* workers = nullptr);

  void SetDetail(Detail detail);
  const Picture* Find(std::string_view name) const;
  std::size_t Bytes() const { return texture->Bytes(); }

 private:
  std::filesystem::path stem;
  Workers* workers;
  glm::ivec2 size;
  int mipmapLevels;
  std::unique_ptr<Texture> texture;
  std::map<std::string, Picture, std::less<>> pictures;
};

}  // namespace zib
