/*
 * Reads faulty JSON and checks that each failure is a FatalError that begins with the name given
 * to Parse, then the path of the field, where there is one, and the reason.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/core/FatalError.h"
#include "engine/resources/Data.h"

namespace zib {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Data, ABadFileNamesItselfTheFieldAndTheReason) {
  const Data shop =
      Data::Parse(R"({"hats": [{"price": 5}, {"price": -1, "tint": "red", "nmae": 1}]})", "shop");
  const Data hat = shop["hats"].Items()[1];
  // Each reading waits in a function, so that it throws inside the matcher and not while the table
  // is built.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { hat["price"].Int(0); }, "shop: hats[1].price: must be at least 0"},
      {[&] { hat["level"]; }, "shop: hats[1]: lacks the field \"level\""},
      {[&] { hat["tint"].Rgba(); }, "shop: hats[1].tint: must be a colour"},
      {[&] { hat.Float("tint", 0); }, "shop: hats[1].tint: must be a number"},
      {[&] {
         hat.AllowOnly({"price", "tint", "name"});
       },
       "shop: hats[1].nmae: is not a known field"},
      {[&] { Data::Parse("{\n\"a\": }", "shop"); }, "shop: parse error at line 2"},
  };
  for (const auto& [read, message] : cases) EXPECT_THAT(read, ThrowsMessage<FatalError>(StartsWith(message)));
}

}  // namespace
}  // namespace zib
