/*
 * Wraps JSON values so that each read checks the type and a failure can say where it happened.
 * Load hands the text to Parse, which puts the tree into a shared File; the values that Find,
 * Members and Items give are pointers into that tree and share its ownership, so they outlive the
 * value they came from. No path is kept while reading: Fail works it out from the value's address.
 */
#include "engine/resources/Data.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/FatalError.h"

namespace zib {
namespace {

using Json = nlohmann::ordered_json;

// Searched only on failure, so that reading good data builds no paths.
std::optional<std::string> PathTo(const Json* target, const Json& from) {
  // Compared by address, as equal values can stand in many places.
  if (&from == target) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& item : from.items()) {
    if (auto rest = PathTo(target, item.value())) {
      // Built from the inside out: the second entry of "size" in "a" gives "[1]", then ".size[1]",
      // then ".a.size[1]". Fail drops the leading dot.
      return (from.is_array() ? fmt::format("[{}]", item.key()) : "." + item.key()) + *rest;
    }
  }
  return std::nullopt;
}

}  // namespace

// Constant once parsed, since a change to the tree could move the values that Data points to.
struct Data::File {
  std::string name;
  Json root;
};

Data::Data(std::shared_ptr<const File> file, const Json& value, std::string key)
    : file(std::move(file)), value(&value), key(std::move(key)) {}

Data Data::Load(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw FatalError(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream text;
  text << stream.rdbuf();
  return Parse(text.view(), file.string());
}

Data Data::Parse(std::string_view text, std::string fileName) {
  try {
    auto file = std::make_shared<const File>(File{fileName, Json::parse(text)});
    return {file, file->root, ""};
  } catch (const Json::exception& error) {
    // The library's messages open with a bracketed id, which is cut at the first space. Without a
    // space, npos + 1 is 0 and the whole message stays.
    const std::string_view reason = error.what();
    throw FatalError(fmt::format("{}: {}", fileName, reason.substr(reason.find(' ') + 1)));
  }
}

void Data::Fail(std::string_view reason) const {
  std::string path = PathTo(value, file->root).value_or("");
  if (path.starts_with('.')) path.erase(0, 1);
  throw FatalError(fmt::format("{}: {}: {}", file->name, path.empty() ? "top level" : path, reason));
}

std::optional<Data> Data::Find(std::string_view field) const {
  if (!value->is_object()) Fail("must be an object");
  const auto found = value->find(field);
  // A field that is present but null is still found, so the readers with a fallback fail on it
  // instead of using the fallback.
  if (found == value->end()) return std::nullopt;
  return Data(file, *found, std::string(field));
}

Data Data::operator[](std::string_view field) const {
  auto found = Find(field);
  // Fails on the object, since a missing field has no address to look for.
  if (!found) Fail(fmt::format("lacks the field \"{}\"", field));
  return *std::move(found);
}

std::vector<Data> Data::Members() const {
  if (!value->is_object()) Fail("must be an object");
  std::vector<Data> members;
  for (const auto& member : value->items()) members.push_back({file, member.value(), member.key()});
  return members;
}

std::vector<Data> Data::Items() const {
  if (!IsArray()) Fail("must be a list");
  std::vector<Data> items;
  items.reserve(value->size());
  for (const Json& item : *value) items.push_back({file, item, ""});
  return items;
}

std::vector<Data> Data::Items(std::size_t count) const {
  auto items = Items();
  if (items.size() != count) Fail(fmt::format("must list {} values", count));
  return items;
}

void Data::AllowOnly(std::initializer_list<std::string_view> fields) const {
  for (const Data& member : Members()) {
    // Fails on the member, so that the path ends in the unknown name.
    if (std::ranges::find(fields, member.key) == fields.end()) member.Fail("is not a known field");
  }
}

bool Data::IsNumber() const { return value->is_number(); }
bool Data::IsInt() const { return value->is_number_integer(); }
bool Data::IsString() const { return value->is_string(); }
bool Data::IsArray() const { return value->is_array(); }

bool Data::Bool() const {
  if (!value->is_boolean()) Fail("must be true or false");
  return value->get<bool>();
}

int Data::Int(int least, int most) const {
  if (!IsInt()) Fail("must be a whole number");
  // Compared as a double, so 5000000000 is refused before the cast could overflow. 3.0 does not
  // get this far, as the parser stores it as a floating-point number.
  const auto number = value->get<double>();
  if (number < least) Fail(fmt::format("must be at least {}", least));
  if (number > most) Fail(fmt::format("must be at most {}", most));
  return static_cast<int>(number);
}

float Data::Float() const {
  if (!IsNumber()) Fail("must be a number");
  if (std::abs(value->get<double>()) > std::numeric_limits<float>::max()) Fail("is too large");
  return value->get<float>();
}

float Data::Positive() const {
  if (Float() <= 0) Fail("must be above 0");
  return Float();
}

std::string Data::String() const {
  if (!IsString()) Fail("must be a text");
  return value->get<std::string>();
}

Vec2 Data::Pair() const {
  if (IsNumber()) return Vec2{Float()};
  const auto items = Items(2);
  return {items[0].Float(), items[1].Float()};
}

Color Data::Rgba() const {
  std::string text = String();
  // Without an alpha the colour is opaque: "#8560f0" is read as "#8560f0ff", so the shift leaves
  // 8560f0 and the alpha is 255 / 255 = 1.
  if (text.size() == 7) text += "ff";
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // The length is tested first, so no more than eight digits are read, which fit 32 bits. Stopping
  // before the end means that a character is no hex digit.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    Fail("must be a colour such as \"#8560f0\"");
  }
  return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

bool Data::Bool(std::string_view field, bool fallback) const {
  const auto found = Find(field);
  return found ? found->Bool() : fallback;
}

float Data::Float(std::string_view field, float fallback) const {
  const auto found = Find(field);
  return found ? found->Float() : fallback;
}

std::string Data::String(std::string_view field, std::string fallback) const {
  const auto found = Find(field);
  return found ? found->String() : std::move(fallback);
}

Vec2 Data::Pair(std::string_view field, Vec2 fallback) const {
  const auto found = Find(field);
  return found ? found->Pair() : fallback;
}

std::vector<Data> Data::Items(std::string_view field) const {
  const auto found = Find(field);
  return found ? found->Items() : std::vector<Data>{};
}

std::vector<Data> Data::Members(std::string_view field) const {
  const auto found = Find(field);
  return found ? found->Members() : std::vector<Data>{};
}

}  // namespace zib
