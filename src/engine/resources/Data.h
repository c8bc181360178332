// One value of a data file, read with checks: a bad file names itself, the field and the reason.
#pragma once

#include <filesystem>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace zib {

// Every reader throws FatalError when the value is not what it asks for.
class Data {
 public:
  static Data Load(const std::filesystem::path& file);
  static Data Parse(std::string_view text, std::string fileName);

  Data operator[](std::string_view field) const;
  std::optional<Data> Find(std::string_view field) const;
  // The values of an object in the file's order; each knows its Key().
  std::vector<Data> Members() const;
  std::vector<Data> Items() const;
  std::vector<Data> Items(std::size_t count) const;
  const std::string& Key() const { return key; }

  bool IsNumber() const;
  bool IsInt() const;
  bool IsString() const;
  bool IsArray() const;

  bool Bool() const;
  int Int(int least = std::numeric_limits<int>::min(), int most = std::numeric_limits<int>::max()) const;
  float Float() const;
  float Positive() const;
  std::string String() const;
  // [x, y], or one number for both.
  Vec2 Pair() const;
  // "#rrggbb" or "#rrggbbaa".
  Color Rgba() const;

  // Fields that may be left out.
  bool Bool(std::string_view field, bool fallback) const;
  float Float(std::string_view field, float fallback) const;
  std::string String(std::string_view field, std::string fallback) const;
  Vec2 Pair(std::string_view field, Vec2 fallback) const;
  std::vector<Data> Items(std::string_view field) const;
  std::vector<Data> Members(std::string_view field) const;

  // Catches a misspelt field, which would otherwise read as left out.
  void AllowOnly(std::initializer_list<std::string_view> fields) const;
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  struct File;

  Data(std::shared_ptr<const File> file, const nlohmann::ordered_json& value, std::string key);

  std::shared_ptr<const File> file;
  const nlohmann::ordered_json* value;
  std::string key;
};

}  // namespace zib
