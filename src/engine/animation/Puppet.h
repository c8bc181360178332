// Builds the tree of parts that a file of assets/models describes.
#pragma once

#include <map>

#include "engine/render/Material.h"
#include "engine/resources/Data.h"
#include "engine/scene/Object.h"

namespace zib {

using Materials = std::map<std::string, std::shared_ptr<Material>, std::less<>>;

// The parts become children of `root`; their meshes are cut from the `materials` that they name.
void BuildPuppet(Object& root, const Data& model, const Materials& materials = {});

}  // namespace zib
