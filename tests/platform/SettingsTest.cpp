/*
 * Loads the shipped settings, then spoils one value at a time in the JSON text and expects each
 * load to fail with an error that names the field.
 */
#include <gmock/gmock.h>

#include "engine/core/FatalError.h"
#include "platform/Settings.h"
#include "support/EditedAssets.h"

namespace zib {
namespace {

TEST(Settings, TheShippedFileLoadsAndABadValueNamesItsField) {
  const Settings settings = Settings::Load(Window::AssetFolder());
  for (const auto& [good, bad, field] : {std::tuple{settings.childVideoKey, "0123ABCD", "childVideoKey"},
                                         {settings.generalVideoKey, "0123abc", "generalVideoKey"},
                                         {settings.supportAddress, "nobody", "supportAddress"},
                                         {"terms.html", "lost.html", "links.terms"},
                                         {settings.links.quib, "--help", "links.quib"}}) {
    // Read afresh for each row, so that a row carries a single bad value. The good value has to
    // occur in the text: replace throws when find gives npos.
    std::string text = ContentsOf(Window::AssetFolder() / "data/settings.json");
    const EditedAssets assets({{"data/settings.json", text.replace(text.find(good), good.size(), bad)}});
    EXPECT_THAT([&] { Settings::Load(assets.Path()); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr(field)));
  }
}

}  // namespace
}  // namespace zib
