/*
 * Reads data/settings.json from the asset folder and checks each value while building the
 * Settings. Every helper returns the text of its Data node, or reports through that node's Fail
 * when the form is wrong, so that a bad key or address stops the load instead of turning up when
 * it is first used.
 */
#include "platform/Settings.h"

#include "engine/resources/Data.h"
#include "platform/Links.h"

namespace zib {
namespace {

constexpr std::size_t videoKeyLength = 8;

std::string VideoKey(const Data& data) {
  std::string key = data.String();
  // Both tests are needed: "0123abc" fails on its length, "0123ABCD" on its capitals.
  if (key.size() != videoKeyLength || key.find_first_not_of("0123456789abcdef") != std::string::npos) {
    data.Fail("must be eight lowercase hexadecimal characters");
  }
  return key;
}

std::string MailAddress(const Data& data) {
  std::string address = data.String();
  if (address.find('@') == std::string::npos) data.Fail("must be a mail address");
  return address;
}

std::string WebAddress(const Data& data) {
  std::string address = data.String();
  if (!address.starts_with("https://")) data.Fail("must start with \"https://\"");
  return address;
}

std::string PageAddress(const Data& data, const std::filesystem::path& assets) {
  const std::filesystem::path page = absolute(assets / data.String());
  if (!is_regular_file(page)) data.Fail("must name a page among the assets");
  return "file://" + EscapeUrl(page.string(), "/");
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& assets) {
  const Data data = Data::Load(assets / "data/settings.json");
  const Data links = data["links"];
  // Only this link may be missing; one that is there must still pass the check.
  const std::optional<Data> store = links.Find("store");
  return {.childVideoKey = VideoKey(data["childVideoKey"]),
          .generalVideoKey = VideoKey(data["generalVideoKey"]),
          .supportAddress = MailAddress(data["supportAddress"]),
          .links = {.terms = PageAddress(links["terms"], assets),
                    .privacy = PageAddress(links["privacy"], assets),
                    .social = WebAddress(links["social"]),
                    .kesh = WebAddress(links["kesh"]),
                    .quib = WebAddress(links["quib"]),
                    .yarro = WebAddress(links["yarro"]),
                    .store = store ? std::optional(WebAddress(*store)) : std::nullopt}};
}

}  // namespace zib
