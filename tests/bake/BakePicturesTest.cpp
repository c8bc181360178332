/*
 * Bakes small drawings into textures and reads the results back to check colours, places and error
 * messages. Each test writes its sources below a temporary art folder, runs Bake, and looks at the
 * baked files through Field for the JSON and Pixel for the images. Bake returns the names of the
 * textures it made in that run. Output stays between the runs of one test, and the tests of
 * repeated baking depend on that.
 */
#include <SDL_image.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstring>

#include "bake/Files.h"
#include "bake/pictures/BakePictures.h"
#include "engine/core/FatalError.h"
#include "engine/resources/Data.h"
#include "support/TempDir.h"

namespace zib::bake {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;
using Rgba = std::array<std::uint8_t, 4>;

// Pixels are compared in premultiplied form, where full transparency is zero in all four bytes.
constexpr Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, clear{};

std::string Svg(std::string_view viewBox, std::string_view body) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}">{}</svg>)", viewBox, body);
}

// The rectangle starts at 0 0 and is cut off by the view box. It fills the picture only if the box
// does not begin at negative coordinates and is no larger than 999 each way.
std::string Filled(std::string_view viewBox, std::string_view paint) {
  return Svg(viewBox, fmt::format(R"(<rect width="999" height="999" fill="{}"/>)", paint));
}

// A gradient with a single stop paints one flat colour, so a test can tell by one pixel which
// definition of "paint" was used.
std::string SharedPaint(std::string_view color) {
  return Svg("0 0 1 1", fmt::format(R"(<defs><linearGradient id="paint"><stop stop-color="{}"/>)"
                                    "</linearGradient></defs>",
                                    color));
}

class PictureBaking : public testing::Test {
 protected:
  void Write(const std::string& file, std::string_view text) { WriteFile(art / file, text); }

  // Icons come from two installed packages, and those of the second are asked for with "flag-"
  // before their name.
  std::vector<std::string> Bake() {
    return BakePictures(
        art,
        {{.folder = ZIB_SOURCE_DIR "/node_modules/@iconify-json/fluent-emoji"},
         {.folder = ZIB_SOURCE_DIR "/node_modules/@iconify-json/circle-flags", .prefix = "flag-"}},
        output);
  }

  // Numbers come in the order of the file: "pixels" is x, y, width and height in the texture,
  // "bounds" is the same in units of the view box.
  std::vector<float> Field(const std::string& texture, const char* picture, const char* field) const {
    std::vector<float> values;
    for (const Data& value : Data::Load(output / (texture + ".json"))["pictures"][picture].Items(field)) {
      values.push_back(value.Float());
    }
    return values;
  }

  // Read as the game reads it; `x` and `y` count from the picture's corner.
  Rgba Pixel(const std::string& texture, const char* picture, int x, int y, int level = 0) const {
    // The place is stored for level 0 and each level halves it, while x and y already count in
    // pixels of the level asked for. Values of -1 or of the full width reach just outside the
    // picture.
    const auto place = Field(texture, picture, "pixels");
    x += static_cast<int>(place[0]) >> level;
    y += static_cast<int>(place[1]) >> level;
    SDL_Surface* image = IMG_Load((output / fmt::format("{}.{}.qoi", texture, level)).c_str());
    if (!image) throw FatalError(SDL_GetError());
    Rgba pixel;
    std::memcpy(&pixel, static_cast<char*>(image->pixels) + y * image->pitch + x * sizeof pixel,
                sizeof pixel);
    SDL_FreeSurface(image);
    return pixel;
  }

  // Must stay above the two paths, as members are initialised in the order they are declared and
  // both paths are built from it.
  const TempDir temp;
  const fs::path art = temp.Path() / "art", output = temp.Path() / "baked";
};

TEST_F(PictureBaking, TrimmingKeepsThePivotACrispEdgeAndAClearBorder) {
  Write("box.svg", Svg("-101 -77 3000 200",
                       R"(<rect x="-20" y="8" width="40" height="20" fill="#f00" opacity="0.4"/>)"));
  Bake();
  EXPECT_THAT(Field("box", "box", "frame"), ElementsAre(-101, -77, 3000, 200));
  // The picture is baked at 1.5 pixels per unit: the 40 by 20 rectangle becomes 60 by 30, and 2
  // clear pixels on each side make 64 by 34.
  EXPECT_THAT(Field("box", "box", "pixels"), ElementsAre(0, 0, 64, 34));
  // In pixels from the pivot the rectangle starts at -30, 12, and with the border at -32, 10.
  // Dividing by 1.5 gives the bounds in units.
  EXPECT_THAT(Field("box", "box", "bounds"),
              testing::Pointwise(testing::FloatNear(1e-3f), {-32 / 1.5f, 10 / 1.5f, 64 / 1.5f, 34 / 1.5f}));
  // An opacity of 0.4 gives 0.4 * 255 = 102 for alpha, and the premultiplied red is scaled by the
  // same factor.
  constexpr Rgba premultiplied{102, 0, 0, 102};
  EXPECT_EQ(Pixel("box", "box", 1, 2), clear);
  EXPECT_EQ(Pixel("box", "box", 2, 1), clear);
  EXPECT_EQ(Pixel("box", "box", 2, 2), premultiplied);
  // At level 1, column 30 covers columns 60 and 61, the last painted ones. Column 31 covers the
  // border alone, so the edge stays sharp there too.
  EXPECT_EQ(Pixel("box", "box", 30, 15, 1), premultiplied);
  EXPECT_EQ(Pixel("box", "box", 31, 15, 1), clear);
}

TEST_F(PictureBaking, NeighboursInAnAtlasDoNotBleedAtTheLastLevel) {
  Write("Kit/pictures.json", R"({"atlas": true, "mipmaps": true})");
  const auto name = [](int i) { return fmt::format("tile{}", i); };
  for (int i = 1; i <= 6; ++i) {
    // Sizes run from 16 by 96 to 96 by 16 units, in alternating colours, so that a neighbour
    // showing through would be seen.
    Write("Kit/" + name(i) + ".svg",
          Filled(fmt::format("0 0 {} {}", 16 * i, 16 * (7 - i)), i % 2 ? "red" : "blue"));
  }
  Bake();
  for (int i = 1; i <= 6; ++i) {
    // At level 3 a tile measures 16i * 1.5 / 8 = 3i pixels across. Columns -1 and 3i, like the
    // matching rows, lie just outside it and must still hold its own colour for filtering at the
    // edge.
    for (int x : {-1, 3 * i}) {
      for (int y : {-1, 3 * (7 - i)})
        EXPECT_EQ(Pixel("Kit", name(i).c_str(), x, y, 3), i % 2 ? red : blue) << i;
    }
  }
}

TEST_F(PictureBaking, APaletteSwapsColoursAtOnceAlsoInSharedDefinitions) {
  Write("_shared.svg", SharedPaint("#F00"));
  Write("Kit/_flag.svg", Svg("0 0 40 40", R"svg(<rect width="4" height="4" fill="url(#paint)"/>
                                                <rect x="4" width="4" height="4" fill="#0000FF"/>)svg"));
  // The two entries swap red and blue. Applied one after the other they would turn red to blue and
  // back again. The sources write #F00 and the palette #ff0000, so colours must match by value and
  // not by spelling.
  Write("Kit/pictures.json", R"({"pictures": {"flag": {"from": "_flag.svg", "slice": [1, 2, 3, 4],
                                 "palette": {"#ff0000": "#0000ff", "#0000ff": "#ff0000"}}}})");
  // The files whose names begin with an underscore are sources for others and make no texture of
  // their own.
  EXPECT_THAT(Bake(), ElementsAre("Kit/flag"));
  EXPECT_EQ(Pixel("Kit/flag", "flag", 0, 0), blue);
  // The second rectangle starts at 4 units, which is pixel 6.
  EXPECT_EQ(Pixel("Kit/flag", "flag", 6, 0), red);
  EXPECT_THAT(Field("Kit/flag", "flag", "slice"), ElementsAre(1, 2, 3, 4));
  // Only 8 by 4 units are painted, yet this sliced picture keeps its whole view box instead of
  // being trimmed.
  EXPECT_THAT(Field("Kit/flag", "flag", "bounds"), ElementsAre(0, 0, 40, 40));
}

TEST_F(PictureBaking, AnIconThatIsAnAliasMirrorsItsParent) {
  Write("pictures.json", R"({"pictures": {"left": {"icon": "backhand-index-pointing-left", "size": 64},
                                          "right": {"icon": "backhand-index-pointing-right", "size": 64}}})");
  Bake();
  // The last column. Column 15 of the left hand must match column last - 15 of the right one if
  // the alias is mirrored.
  const int last = static_cast<int>(Field("right", "right", "pixels")[2]) - 1;
  constexpr int fingerX = 15, fingerY = 35, belowFinger = 65;
  EXPECT_EQ(Pixel("left", "left", fingerX, fingerY)[3], 255);
  EXPECT_EQ(Pixel("left", "left", fingerX, belowFinger), clear);
  EXPECT_EQ(Pixel("right", "right", last - fingerX, fingerY)[3], 255);
  EXPECT_EQ(Pixel("right", "right", last - fingerX, belowFinger), clear);
}

TEST_F(PictureBaking, AVariantDrawsTheIconOfEachPictureThatHasOneAgain) {
  // "#icon" stands for the icon that the picture's entry names, so one drawing can serve many
  // pictures.
  Write("Kit/_card.svg", Svg("-8 -8 16 16", R"(<rect x="-8" y="-8" width="16" height="16" fill="#00f"/>
                                                 <use href="#icon" x="-4" y="-4" width="8" height="8"/>)"));
  Write("Kit/_shape.svg", Svg("-8 -8 16 16", R"svg(
    <filter id="red"><feFlood flood-color="#f00"/><feComposite in2="SourceAlpha" operator="in"/></filter>
    <use href="#icon" x="-8" y="-8" width="16" height="16" filter="url(#red)"/>)svg"));
  Write("Kit/plain.svg", Filled("0 0 8 8", "blue"));
  Write("Kit/pictures.json", R"({"variants": {"Shape": "_shape.svg"},
                                 "pictures": {"ball": {"from": "_card.svg", "icon": "basketball"}}})");
  // The variant is made for the ball, which has an icon, but not for the plain picture, which has
  // none.
  EXPECT_THAT(Bake(), ElementsAre("Kit/ball", "Kit/ballShape", "Kit/plain"));
  EXPECT_EQ(Pixel("Kit/ball", "ball", 0, 0), blue);
  EXPECT_EQ(Pixel("Kit/ballShape", "ballShape", 12, 12), red);
}

TEST_F(PictureBaking, APrefixNamesTheIconsOfItsOwnPackageOnly) {
  // "flag-in-hole" begins with the flags' prefix but belongs to the package without one. It must
  // still be found there.
  Write("pictures.json", R"({"pictures": {"japan": {"icon": "flag-jp", "size": 64},
                                          "golf": {"icon": "flag-in-hole", "size": 64}}})");
  EXPECT_THAT(Bake(), ElementsAre("golf", "japan"));
  // 96 pixels across: a white disc around a red one.
  EXPECT_EQ(Pixel("japan", "japan", 12, 48), (Rgba{238, 238, 238, 255}));
  EXPECT_EQ(Pixel("japan", "japan", 48, 48), (Rgba{216, 0, 39, 255}));
  EXPECT_GT(Field("golf", "golf", "pixels")[2], 0);
}

TEST_F(PictureBaking, AFrameShowsEachPictureOfAFolderWithItsOwnPaintAndWhatGoesWithIt) {
  constexpr Rgba green{0, 255, 0, 255}, white{255, 255, 255, 255};
  Write("Hats/_shared.svg", SharedPaint("#f00"));
  Write("Hats/hat1.svg", Svg("0 0 8 8", R"svg(<rect width="8" height="8" fill="url(#paint)"/>)svg"));
  Write("Hats/pictures.json", R"({"pictures": {"hat2": {"from": "hat1.svg", "palette": {"#f00": "#00f"}}}})");
  Write("Hats/Backs/hat2.svg", Svg("0 0 8 8", R"(<rect width="8" height="8" fill="#fff"/>)"));
  // Its paint has the same name as the hats', and is another.
  Write("Thumbs/_frame.svg", Svg("0 0 16 16", R"svg(<defs><linearGradient id="paint"><stop stop-color="#0f0"/>
                                 </linearGradient></defs><rect y="8" width="16" height="8" fill="url(#paint)"/>
                                 <use href="#drawing"/><use href="#back" x="8"/>)svg"));
  // In the frame "#drawing" becomes each picture of the folder, and "#back" the drawing of the
  // same name in the folder given under "with".
  Write("Thumbs/pictures.json", R"({"atlas": true, "frames": [{"of": "../Hats", "in": "_frame.svg",
                                    "with": {"back": "../Hats/Backs"}}]})");
  Bake();
  // At 1.5 pixels per unit the hat covers the first 12 columns, its back the next 12, and the
  // green band begins at row 12. Red above green shows that the two paints named alike were kept
  // apart.
  EXPECT_EQ(Pixel("Thumbs", "hat1", 2, 2), red);
  // Nothing in Backs is called hat1, so that half stays empty and is not an error.
  EXPECT_EQ(Pixel("Thumbs", "hat1", 14, 2), clear);
  EXPECT_EQ(Pixel("Thumbs", "hat1", 2, 14), green);
  // This hat has no file of its own, only an entry with a palette. The frame has to take such
  // pictures too, with their colours swapped.
  EXPECT_EQ(Pixel("Thumbs", "hat2", 2, 2), blue);
  EXPECT_EQ(Pixel("Thumbs", "hat2", 14, 2), white);

  // Only the companion drawing changes, and this must be enough to bake the thumbnails again.
  Write("Hats/Backs/hat2.svg", Svg("0 0 8 8", R"(<rect width="8" height="8" fill="#f00"/>)"));
  EXPECT_THAT(Bake(), Contains("Thumbs"));
  EXPECT_EQ(Pixel("Thumbs", "hat2", 14, 2), red);
}

TEST_F(PictureBaking, OnlyWhatChangedIsBakedAgainAndWhatIsGoneIsRemoved) {
  Write("sky.svg", Filled("0 0 8 8", "red"));
  Write("Room/_shared.svg", SharedPaint("red"));
  Write("Room/Bed/bed.svg", Filled("0 0 8 8", "url(#paint)"));
  EXPECT_THAT(Bake(), ElementsAre("Room/Bed/bed", "sky"));
  EXPECT_THAT(Bake(), IsEmpty());

  // Shared definitions reach down into subfolders, so the bed is baked again, while the sky
  // outside the room is left as it is.
  Write("Room/_shared.svg", SharedPaint("blue"));
  EXPECT_THAT(Bake(), ElementsAre("Room/Bed/bed"));
  EXPECT_EQ(Pixel("Room/Bed/bed", "bed", 0, 0), blue);

  Write("pictures.json", R"({"pictures": {"sky": {"slice": [1, 1, 1, 1]}}})");
  EXPECT_THAT(Bake(), ElementsAre("sky"));
  // A missing level of the output counts as a change, even when the sources are the same.
  fs::remove(output / "sky.1.qoi");
  EXPECT_THAT(Bake(), ElementsAre("sky"));

  fs::remove_all(art / "Room");
  // The result lists what was baked, not what was removed, so it is empty although the room's
  // output goes.
  EXPECT_THAT(Bake(), IsEmpty());
  EXPECT_FALSE(fs::exists(output / "Room"));
}

TEST_F(PictureBaking, AHalfWrittenTextureNeverCountsAsDone) {
  Write("sky.svg", Filled("0 0 8 8", "red"));
  Bake();
  Write("sky.svg", Filled("0 0 8 8", "blue"));
  fs::remove(output / "sky.1.qoi");
  // Writing to this Linux device fails for lack of space, which breaks off the bake at the second
  // level.
  fs::create_symlink("/dev/full", output / "sky.1.qoi");
  EXPECT_THROW(Bake(), FatalError);

  fs::remove(output / "sky.1.qoi");
  // The stub makes the file exist again and the source returns to its first content. A record left
  // over from the first bake would match all of it, and the picture would wrongly be taken for
  // done.
  WriteFile(output / "sky.1.qoi", "qoi");
  Write("sky.svg", Filled("0 0 8 8", "red"));
  Bake();
  EXPECT_EQ(Pixel("sky", "sky", 0, 0), red);
}

TEST_F(PictureBaking, ABadSourceIsOneLineThatNamesIt) {
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {"a.svg", Svg("0 0 8 8", "<g>"), "a.svg: XML parse error"},
      {"a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", "a.svg: needs a viewBox"},
      {"a.svg", Svg("0 0 4000 8", R"(<rect width="4000" height="8"/>)"), "a.svg: is 6000 by 12 pixels"},
      {"a.svg", Svg("0 0 8 8", R"(<use href="#icon-red-aple"/>)"), "a.svg: there is no icon \"red-aple\""},
      {"pictures.json", R"({"pictures": {"a": {"from": "b.svg"}}})", "json: pictures.a: there is no drawing"},
      {"pictures.json", R"({"frames": [{"of": "Hats", "in": "Kit/_big.svg"}]})",
       "frames[0]: there is no folder"},
      {"pictures.json", R"({"variants": {"B": "b.svg"}, "pictures": {"a": {"icon": "star", "size": 8}}})",
       "json: variants.B: there is no drawing"},
      {"Kit/pictures.json",
       R"({"atlas": true, "pictures": {"a": {"from": "_big.svg"}, "b": {"from": "_big.svg"}}})",
       "Kit: the atlas does not fit"},
  };
  for (const auto& [file, text, message] : cases) {
    // Clears the source of the case before, so that a message can only come from the current one.
    fs::remove_all(art);
    Write("Kit/_big.svg", Svg("0 0 1400 1400", R"(<path d="M0 0L1400 1400" stroke="red"/>)"));
    Write(file, text);
    EXPECT_THAT([&] { Bake(); }, ThrowsMessage<FatalError>(AllOf(HasSubstr(message), Not(HasSubstr("\n")))));
  }
}

}  // namespace
}  // namespace zib::bake
