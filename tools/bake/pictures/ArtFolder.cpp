/*
 * Turns one folder of art into a list of drawings. The manifest's entries come first, then frames
 * built around another folder's pictures, and last the loose svg files whose names are still free.
 * All are gathered in a map by name. Frames make the reading recursive, since the pictures they
 * show, and those set beside them, are read through the same function with their own manifests.
 * The root is handed down unchanged, to end each climb for shared definitions.
 */
#include "bake/pictures/ArtFolder.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/Files.h"
#include "engine/resources/Data.h"

namespace zib::bake {
namespace {

namespace fs = std::filesystem;

// The nearest first, since the first definition of an id is the one that counts.
std::string SharedDefs(const fs::path& folder, const fs::path& root) {
  constexpr std::string_view closing = "</defs>";
  std::string defs;
  if (const fs::path file = folder / "_shared.svg"; fs::exists(file)) {
    const std::string text = ReadFile(file);
    const auto first = text.find("<defs"), last = text.rfind(closing);
    // Takes everything from the first opening tag to the end of the last closing one, including
    // what lies between several blocks. A file that lacks either tag adds nothing.
    if (first < last && last != text.npos) defs = text.substr(first, last + closing.size() - first);
  }
  // A folder outside the root never meets it on the way up, so the climb also ends where the path
  // has no relative part left, as at the top of the file system.
  const bool isTop = folder == root || !folder.has_relative_path();
  return isTop ? defs : defs + SharedDefs(folder.parent_path(), root);
}

// Centres the icon on the origin: a size of 24 gives the viewBox -12 -12 24 24 and a use element
// that fills it. The svg only refers to the icon by id and does not contain its shape.
std::string IconSvg(const std::string& icon, float size) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {0} {1} {1}">)"
                     R"(<use href="#{2}{3}" x="{0}" y="{0}" width="{1}" height="{1}"/></svg>)",
                     -size / 2, size, IconPackage::idPrefix, icon);
}

// The quotes are part of what is searched for, so a longer id such as "#icon2" is left alone.
void PutIcon(std::string& svg, const std::string& icon) {
  constexpr std::string_view blank = R"("#icon")";
  for (auto at = svg.find(blank); at != svg.npos; at = svg.find(blank, at + 1))
    svg.replace(at, blank.size(), fmt::format(R"("#{}{}")", IconPackage::idPrefix, icon));
}

Drawing FromFile(const fs::path& file, std::string sharedDefs) {
  return {.name = file.stem(), .origin = file, .svg = ReadFile(file), .sharedDefs = std::move(sharedDefs)};
}

// `blame` is what named it.
Drawing FromNamedFile(const fs::path& file, const Data& blame, const fs::path& root) {
  if (!fs::is_regular_file(file)) blame.Fail(fmt::format("there is no drawing {}", file.string()));
  return FromFile(file, SharedDefs(file.parent_path(), root));
}

// An entry with an icon but no "from" is made up from the icon alone, at the entry's size. Any
// other is read from a file, by default the entry's name with .svg added, and its icon, if it has
// one, fills the placeholders there.
Drawing FromEntry(const Data& entry, const fs::path& manifest, const fs::path& root) {
  entry.AllowOnly({"slice", "from", "palette", "icon", "size"});
  Drawing drawing;
  const auto icon = entry.Find("icon");
  if (icon && !entry.Find("from")) {
    drawing.origin = fmt::format("{}: pictures.{}", manifest.string(), entry.Key());
    drawing.svg = IconSvg(icon->String(), entry["size"].Positive());
  } else {
    const fs::path folder = manifest.parent_path();
    // Normalised because shared definitions are sought by climbing the parents: from art/a/../b
    // the climb would pass through art/a, which is no parent of b.
    drawing =
        FromNamedFile((folder / entry.String("from", entry.Key() + ".svg")).lexically_normal(), entry, root);
    if (icon) PutIcon(drawing.svg, icon->String());
  }
  // Replaces the name taken from the file, so several entries can draw from one file under
  // different names.
  drawing.name = entry.Key();
  for (const Data& change : entry.Members("palette")) {
    if (!change.Key().starts_with('#')) change.Fail("must be named by a colour such as \"#8560f0\"");
    drawing.palette[Drawing::PaletteKey(change.Key())] = change.String();
  }
  if (const auto slice = entry.Find("slice")) {
    const auto sides = slice->Items(4);
    drawing.slice = {{sides[0].Float(), sides[1].Float(), sides[2].Float(), sides[3].Float()}};
  }
  return drawing;
}

// The picture of that name in a folder of art, or, when the path names a picture, that one.
std::optional<Drawing> PictureAt(const fs::path& path, const std::string& name, const fs::path& root) {
  const bool isFolder = fs::is_directory(path);
  // Reads the whole folder even for one picture, so that what the manifest says about that
  // picture, such as its palette or icon, is applied.
  const ArtFolder art = ArtFolder::Read(isFolder ? path : path.parent_path(), root);
  // When the path is no folder, its last part is a picture's name without an ending: art/badge
  // means the picture badge in art.
  const std::string wanted = isFolder ? name : path.filename().string();
  const auto found = std::ranges::find(art.drawings, wanted, &Drawing::name);
  if (found == art.drawings.end()) return std::nullopt;
  return *found;
}

// A picture for each of another folder's, which shows it in a drawing of this one as "#drawing", or by the id
// that "as" gives; "with" names the pictures, or the folders of those of the same name, that go with it.
std::vector<Drawing> Framed(const Data& entry, const fs::path& manifest, const fs::path& root) {
  entry.AllowOnly({"of", "as", "in", "with"});
  const fs::path folder = manifest.parent_path();
  const fs::path frame = (folder / entry["in"].String()).lexically_normal();
  const Drawing frameDrawing = FromNamedFile(frame, entry, root);
  const fs::path of = (folder / entry["of"].String()).lexically_normal();
  if (!fs::is_directory(of)) entry.Fail(fmt::format("there is no folder {}", of.string()));
  std::vector<Drawing> framed;
  for (Drawing& shown : ArtFolder::Read(of, root).drawings) {
    Drawing drawing = frameDrawing;
    drawing.name = shown.name;
    drawing.origin = fmt::format("{} framing {}", drawing.origin, shown.origin);
    for (const Data& with : entry.Members("with")) {
      const fs::path path = (folder / with.String()).lexically_normal();
      // A path that does not exist passes if its parent does, as its last part may name a picture
      // that only a manifest defines.
      if (!fs::exists(path) && !fs::exists(path.parent_path())) with.Fail("there is no such folder");
      // Without one of its name, the frame shows nothing there.
      Drawing inset = PictureAt(path, shown.name, root)
                          .value_or(Drawing{.svg = R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)"});
      drawing.insets.push_back({.id = with.Key(), .drawing = std::move(inset)});
    }
    // Moved in last, because the loop above still needs the name of the shown picture.
    drawing.insets.push_back({.id = entry.String("as", "drawing"), .drawing = std::move(shown)});
    framed.push_back(std::move(drawing));
  }
  return framed;
}

}  // namespace

ArtFolder ArtFolder::Read(const fs::path& folder, const fs::path& root) {
  const fs::path manifestFile = folder / "pictures.json";
  // A folder without a manifest is read as if it had an empty one, so plain svg files need no
  // setup and get the defaults.
  const Data manifest = fs::exists(manifestFile) ? Data::Load(manifestFile) : Data::Parse("{}", manifestFile);
  manifest.AllowOnly({"atlas", "sharpness", "mipmaps", "variants", "pictures", "frames"});
  ArtFolder art{.atlas = manifest.Bool("atlas", false), .mipmaps = manifest.Bool("mipmaps", false)};
  if (const auto sharpness = manifest.Find("sharpness")) art.sharpness = sharpness->Positive();

  // Ordered by name, so the list, and the fingerprints made from it, do not depend on the order in
  // which the directory is read.
  std::map<std::string, Drawing> byName;
  for (const Data& entry : manifest.Members("pictures")) {
    byName[entry.Key()] = FromEntry(entry, manifestFile, root);
    const auto icon = entry.Find("icon");
    // Only entries with an icon get variants. An entry named save and a variant named -small give
    // save-small, drawn from the variant's file with the icon of save put in.
    for (const Data& variant : icon ? manifest.Members("variants") : std::vector<Data>{}) {
      Drawing drawing = FromNamedFile((folder / variant.String()).lexically_normal(), variant, root);
      PutIcon(drawing.svg, icon->String());
      drawing.name = entry.Key() + variant.Key();
      byName[drawing.name] = std::move(drawing);
    }
  }
  for (const Data& entry : manifest.Items("frames")) {
    for (Drawing& drawing : Framed(entry, manifestFile, root)) {
      // Unlike a loose file, which gives way to an entry of its name, a frame that clashes with
      // one is an error.
      if (byName.contains(drawing.name)) entry.Fail(fmt::format("frames a second {}", drawing.name));
      byName[drawing.name] = std::move(drawing);
    }
  }
  const std::string sharedDefs = SharedDefs(folder, root);
  for (const fs::path& file : fs::directory_iterator(folder)) {
    const std::string name = file.stem();
    // An entry hides the loose file of the same name. A file that entries use only under other
    // names still becomes a picture of its own, unless it starts with an underscore, as
    // _shared.svg does.
    if (file.extension() != ".svg" || name.starts_with('_') || byName.contains(name)) continue;
    byName[name] = FromFile(file, sharedDefs);
  }
  for (auto& [name, drawing] : byName) art.drawings.push_back(std::move(drawing));
  return art;
}

}  // namespace zib::bake
