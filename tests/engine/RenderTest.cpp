/*
 * Draws small scenes, reads the screen back and compares single pixels, or the box around all that
 * is lit, with what is expected. Draw() runs an update, draws and refreshes the stored pixels;
 * At() and Lit() read those, so they tell of the last Draw() and not of changes made since. The
 * fixture starts with a black cover, which makes black mean that nothing was drawn there.
 */
#include "engine/render/Mesh.h"
#include "engine/ui/Kit.h"
#include "support/EngineTest.h"

namespace zib {
namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
// The lowest byte is red and the highest is alpha.
constexpr std::uint32_t redTexel = 0xff0000ff, blueTexel = 0xffff0000, clearTexel = 0;

class Drawing : public EngineTest {
 protected:
  Drawing() { AddCover(Root(), {0, 0, 0}); }

  void Draw() {
    engine.Update(frame);
    engine.Draw();
    pixels = Renderer::ReadPixels(screen);
  }

  // As 0xrrggbb.
  int At(Vec2 point) const {
    const glm::ivec2 pixel = engine.display.ToPixel(point);
    // A point above or below the screen makes at() throw, but one just beyond a side reads the
    // neighbouring row.
    const std::uint8_t* rgba = &pixels.at(4 * (pixel.y * screen.x + pixel.x));
    return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
  }

  // The box around all that is not black.
  Rect Lit() const {
    // Starts inside out, so that the first lit point sets all four sides. It stays that way when
    // nothing is lit.
    Rect lit{Vec2{screen}, -Vec2{screen}};
    // One unit is taken as one pixel. As y points up, the top row is at half the height, and minus
    // half the height would already be below the last row.
    for (int y = 1 - screen.y / 2; y <= screen.y / 2; ++y) {
      for (int x = -screen.x / 2; x < screen.x / 2; ++x) {
        if (At({x, y}) != 0) lit = lit.Including({x, y});
      }
    }
    return lit;
  }

  Image& AddBox(Object& parent, Vec2 at, Color color, std::string picture = {}) {
    return AddImage(parent, {.picture = std::move(picture), .at = at, .size = Vec2{200}, .color = color});
  }

  // Its quarters in reading order, on a canvas of 200 units.
  std::shared_ptr<const Picture> Quartered(std::array<std::uint32_t, 4> texels) {
    // The picture keeps a pointer to the texture, and a list does not move its elements when it
    // grows.
    Texture& texture = textures.emplace_back(glm::ivec2{2, 2});
    texture.Write(texels.data(), {0, 0}, {2, 2});
    const Rect canvas{{0, -200}, {200, 0}};
    return std::make_shared<Picture>(Picture{.texture = &texture, .bounds = canvas, .frame = canvas});
  }

  Mesh& AddMesh(std::shared_ptr<Material> material) {
    // The square reaches from -100 to 100 around its pivot, and the shape pulls the middle of its
    // right side outwards.
    constexpr auto def = R"({ "region": [0, 0, 200, 200], "pivot": [100, 100], "grid": [2, 2],
                              "shapes": [[{ "at": [100, 0], "radius": 50, "move": [100, 0] }]] })";
    return Root().AddChild().Add<Mesh>(Data::Parse(def, "mesh"), std::move(material));
  }

  std::list<Texture> textures;
  std::vector<std::uint8_t> pixels;
};

TEST_F(Drawing, BatchingJoinsWhatItCanAndKeepsTheDrawingOrder) {
  for (const float y : {-400, 0, 400}) {
    AddBox(Root(), {-100, y}, red);
    AddBox(Root(), {0, y}, green, KitPicture("pill"));
    AddBox(Root(), {150, y}, blue);
  }
  Draw();
  for (const float y : {-400, 0, 400}) {
    EXPECT_THAT((std::array{At({-150, y}), At({-20, y}), At({70, y})}),
                testing::ElementsAre(0xff0000, 0x00ff00, 0x0000ff));
  }
  // The pills overlap their neighbours and must stay between them. Joining only what follows
  // directly and shares a picture gives 7: cover with red, pill, blue with red, pill, blue with
  // red, pill, blue.
  EXPECT_LE(engine.renderer.DrawCalls(), 7);

  // The cover goes too, so it does not count among the calls below.
  Root().DestroyChildren();
  for (const float y : {-400, 0, 400}) {
    AddBox(Root(), {-150, y}, red);
    AddBox(Root(), {150, y}, green, KitPicture("pill"));
  }
  Draw();
  // Nothing overlaps now, so the order can give way and each picture takes one call.
  EXPECT_EQ(engine.renderer.DrawCalls(), 2);
}

TEST_F(Drawing, AlphaMultipliesDownTheTreeAndLightAddsUp) {
  Object& group = Root().AddChild();
  group.alpha = 0.4f;
  AddBox(group, {0, 0}, red.WithAlpha(0.5f));
  AddBox(Root(), {100, 0}, blue).additive = true;
  Draw();
  // 0.4 times 0.5 leaves 0.2 of the red, which is 51 of 255, or 0x33.
  EXPECT_EQ(At({-50, 0}), 0x330000);
  // The blue is added to the red beneath it and does not replace it.
  EXPECT_EQ(At({50, 0}), 0x3300ff);
}

TEST_F(Drawing, ASlicedPictureKeepsItsCornersWhenItIsStretched) {
  AddPill(Root(), {0, 0}, {600, 400}, green);
  Draw();
  EXPECT_EQ(At({296, 196}), 0);
  // The points 240, 196 and -296, 140 lie 4 inside one edge and 60 from the next, so they are lit
  // only while the rounding stays small.
  for (const Vec2 inside : {Vec2{275, 175}, {-275, -175}, {240, 196}, {-296, 140}, {0, 0}})
    EXPECT_EQ(At(inside), 0x00ff00) << inside.x;
}

TEST_F(Drawing, AFillAmountShowsThatShareFromItsStart) {
  struct Row {
    Image::Fill fill;
    Vec2 shown, hidden;
  };
  Image& image = AddBox(Root(), {0, 0}, green);
  image.SetFillAmount(0.3f);
  // 0.3 of 200 units is 60, so the straight fills end at -40, between the two points. Clockwise
  // starts at the top and turns 108 degrees, 18 below the right side; at x 90 that edge is at
  // about -29.
  for (const Row& row : {Row{Image::Fill::FromLeft, {-43, 90}, {-37, 90}},
                         {Image::Fill::FromBottom, {90, -43}, {90, -37}},
                         {Image::Fill::Clockwise, {95, 95}, {-5, 95}},
                         {Image::Fill::Clockwise, {90, -24}, {90, -34}}}) {
    image.fill = row.fill;
    Draw();
    EXPECT_EQ(At(row.shown), 0x00ff00) << row.shown.x;
    EXPECT_EQ(At(row.hidden), 0) << row.hidden.x;
  }
}

TEST_F(Drawing, ClipsNestAndWhatAFingerCarriesEscapesThemAndComesToTheTop) {
  Object& outer = Root().AddChild({.at = {0, 300}});
  outer.clip = Rect{{-50, -500}, {500, 20}};
  Object& inner = outer.AddChild();
  inner.clip = Rect{{-500, -30}, {60, 500}};
  Object& box = AddBox(inner, {0, 0}, green).GetObject();
  Draw();
  // The clips share -50 to 60 across and -30 to 20 up, which the outer object lifts by 300. The
  // box is 200 wide and would reach beyond on every side but for them.
  EXPECT_EQ(Lit(), (Rect{{-50, 271}, {59, 320}}));

  AddCover(Root(), red);
  // The point checked below lies outside both the clip and the part that was lit before, and under
  // the new cover.
  box.isRaised = true;
  Draw();
  EXPECT_EQ(At({-90, 390}), 0x00ff00);
}

TEST_F(Drawing, ABlendShapeBendsAMeshByItsWeight) {
  const auto material = std::make_shared<Material>();
  material->SetTexture("_MainTex", Quartered({redTexel, redTexel, redTexel, redTexel}));
  Mesh& mesh = AddMesh(material);
  for (const float weight : {0, 50, 100}) {
    mesh.SetShapeWeight(0, weight);
    Draw();
    // The shape moves by 100 at a weight of 100, so the right side comes to 100, 150 and 200. The
    // left side is outside the radius and stays.
    EXPECT_NEAR(Lit().max.x, 100 + weight, 2);
    EXPECT_EQ(Lit().min.x, -100);
  }
}

TEST_F(Drawing, AMaterialsUpperTextureShowsOnlyOnTheLowestAndStaysWhileItIsHidden) {
  const auto material = std::make_shared<Material>(std::vector<std::string>{"_Skin", "_Paint"});
  material->SetTexture("_Skin", Quartered({redTexel, clearTexel, redTexel, redTexel}));
  Object& object = AddMesh(material).GetObject();
  object.Hide();
  // Set while the mesh is hidden, and still there when it is shown.
  material->SetTexture("_Paint", Quartered({blueTexel, blueTexel, clearTexel, clearTexel}));
  object.Show();
  Draw();
  // Top left, the paint covers the skin. Top right, the skin is clear, so the paint does not show
  // either. Bottom left, the paint is clear and the skin is seen.
  EXPECT_THAT((std::array{At({-80, 80}), At({80, 80}), At({-80, -80})}),
              testing::ElementsAre(0x0000ff, 0, 0xff0000));

  material->SetTexture("_Paint", nullptr);
  Draw();
  EXPECT_EQ(At({-80, 80}), 0xff0000);
}

// The backdrop is first asked for while the frame is being drawn, after the pictures were handed over.
TEST_F(Drawing, TheBackdropLooksTheSameOnTheFirstFrameThatShowsItAsLater) {
  const glm::ivec2 wide{700, 400};
  engine.Resize(wide);
  engine.SetBackdrop("Background/Frame");
  engine.Draw();
  const std::vector<std::uint8_t> first = Renderer::ReadPixels(wide);
  engine.EndFrame();
  engine.Draw();
  EXPECT_TRUE(first == Renderer::ReadPixels(wide));
}

// A window that crosses the half-size limit has every atlas read again, at the other size.
TEST_F(Drawing, APictureLooksTheSameAfterTheWindowShrankAndGrewBack) {
  AddPill(Root(), {0, 0}, {600, 400}, green);
  Draw();
  const std::vector<std::uint8_t> before = pixels;
  engine.Resize(screen / 2);
  engine.Draw();
  engine.EndFrame();
  engine.Resize(screen);
  Draw();
  // Keeps two equally empty screens from passing the comparison below.
  EXPECT_EQ(At({0, 0}), 0x00ff00);
  EXPECT_TRUE(before == pixels);
}

TEST_F(Drawing, TwoColouredLettersShadeFromTheirFootToTheirTopInTheirOwnSpace) {
  engine.SetFont(engine.resources.LoadFont("Atlas/Fonts/Font_Base"));
  Label& label = AddLabel(Root(), {.text = "HIH",
                                   .box = {600, 300},
                                   .style = {.size = 200, .color = green, .bottom = red, .shadow = blue}});
  // The red and the green of the lit pixels a share of the way up the lit box.
  const auto shades = [this](const Rect& lit, float share) {
    glm::ivec2 sum{0};
    const float y = Mix(lit.min.y, lit.max.y, share);
    for (float x = lit.min.x; x <= lit.max.x; ++x)
      sum += glm::ivec2{At({x, y}) >> 16, At({x, y}) >> 8 & 0xff};
    return sum;
  };
  // Upside down, the foot of the letters is at the top of the lit box, so the shares are counted
  // from the other end. The shading and the shadow have to turn with the label.
  for (const auto& [turn, shadow, foot] : {std::tuple{0.f, 0.04f, 0.2f}, {180.f, 0.96f, 0.8f}}) {
    label.GetObject().rotation = turn;
    Draw();
    const Rect lit = Lit();
    const glm::ivec2 low = shades(lit, foot), high = shades(lit, 1 - foot);
    // A fifth of the way up, an even blend is about four parts red to one part green, so a factor
    // of 3 leaves some room.
    EXPECT_GT(low.x, 3 * low.y) << turn;
    EXPECT_GT(high.y, 3 * high.x) << turn;
    EXPECT_EQ(shades(lit, shadow), glm::ivec2{0}) << "the shadow is blue, " << turn;
  }
}

TEST_F(Drawing, TextOfEveryScriptFillsItsBoxAndStaysInIt) {
  const std::pair<std::string, std::string> rows[] = {
      {"Base", "Đã đến giờ ăn rồi, mình đói bụng quá đi mất thôi!"},
      {"Russian", "Пора купаться! Возьми мыло и потри меня."},
      {"Japanese", "おなかがすいたよ。キッチンでごはんを食べよう！"},
      {"Thai", "ได้เวลาอาบน้ำแล้ว หยิบสบู่ที่นี่แล้วถูตัวให้ฉันหน่อย"}};
  Label& label = AddLabel(Root(), {.box = {300, 120}, .style = {.size = 60, .color = green}});
  for (const auto& [font, text] : rows) {
    engine.SetFont(engine.resources.LoadFont("Atlas/Fonts/Font_" + font));
    label.SetText(text);
    Draw();
    const Rect lit = Lit();
    // Cutting the lit box to the allowed one must change nothing. The margin is 2 at each side and
    // 12 above and below.
    EXPECT_EQ(lit.Within(Rect::Around({0, 0}, label.Box() + Vec2{4, 24})), lit) << font;
    // The lower limits keep text that was shrunk to almost nothing from passing.
    EXPECT_GT(lit.Size().x, 220) << font;
    EXPECT_GT(lit.Size().y, 60) << font;
  }
  EXPECT_THAT(engine.resources.Missing(), testing::IsEmpty());
  // The font of the last row is still set; a character it cannot show is listed by its code point.
  label.SetText("猫");
  Draw();
  EXPECT_THAT(engine.resources.Missing(), testing::ElementsAre("U+732B"));
}

}  // namespace
}  // namespace zib
