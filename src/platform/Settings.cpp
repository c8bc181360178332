#include "platform/Settings.h"

#include "engine/resources/Data.h"

namespace zib {
namespace {

constexpr std::size_t videoKeyLength = 8;

std::string VideoKey(const Data& data) {
  std::string key = data.String();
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

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  const Data data = Data::Load(file);
  const Data links = data["links"];
  return {.childVideoKey = VideoKey(data["childVideoKey"]),
          .generalVideoKey = VideoKey(data["generalVideoKey"]),
          .supportAddress = MailAddress(data["supportAddress"]),
          .links = {.terms = WebAddress(links["terms"]),
                    .privacy = WebAddress(links["privacy"]),
                    .social = WebAddress(links["social"]),
                    .store = WebAddress(links["store"]),
                    .kesh = WebAddress(links["kesh"]),
                    .quib = WebAddress(links["quib"]),
                    .yarro = WebAddress(links["yarro"])}};
}

}  // namespace zib
