#include <gmock/gmock.h>

#include "engine/core/FatalError.h"
#include "platform/Settings.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace zib {
namespace {

TEST(Settings, TheShippedFileLoadsAndABadValueNamesItsField) {
  const std::filesystem::path shipped = ZIB_SOURCE_DIR "/assets/data/settings.json";
  const Settings settings = Settings::Load(shipped);
  const TempDir temp;
  for (const auto& [good, bad, field] : {std::tuple{settings.childVideoKey, "0123ABCD", "childVideoKey"},
                                         {settings.generalVideoKey, "0123abc", "generalVideoKey"},
                                         {settings.supportAddress, "nobody", "supportAddress"},
                                         {settings.links.quib, "--help", "links.quib"}}) {
    std::string text = ContentsOf(shipped);
    Overwrite(temp.Path() / "settings.json", text.replace(text.find(good), good.size(), bad));
    EXPECT_THAT([&] { Settings::Load(temp.Path() / "settings.json"); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr(field)));
  }
}

}  // namespace
}  // namespace zib
