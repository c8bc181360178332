/*
 * Keeps the saved values in memory and passes them to SaveFile on Commit. Set and Remove note the
 * keys they change in `touched`, which Commit hands over along with the whole map and then clears.
 * The typed setters and Add go through Set, so its checks hold for them too.
 */
#include "platform/Preferences.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/SaveFile.h"

namespace zib {

// `file` is declared before `values` and so is ready when its values are read.
Preferences::Preferences(const std::filesystem::path& directory)
    : file(std::make_unique<SaveFile>(directory)), values(file->Values()) {}

// Defined here because destroying the unique_ptr needs the complete SaveFile.
Preferences::~Preferences() = default;

template <typename T>
T Preferences::Read(std::string_view key, const T& fallback) const {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

bool Preferences::Has(std::string_view key) const { return values.contains(key); }
int Preferences::Int(std::string_view key, int fallback) const { return Read(key, fallback); }
float Preferences::Float(std::string_view key, float fallback) const { return Read(key, fallback); }
std::string Preferences::String(std::string_view key) const { return Read(key, std::string()); }

void Preferences::Set(std::string_view key, Value value) {
  if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) {
    Remove(key);
    return;
  }
  // Writing the same value again leaves the key untouched.
  if (const auto found = values.find(key); found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  touched.emplace(key);
}

void Preferences::Add(std::string_view key, int amount) {
  using Limits = std::numeric_limits<int>;
  // Summed in 64 bits, so 2147483647 plus 1 is clamped back to 2147483647.
  const std::int64_t sum = std::int64_t{Int(key)} + amount;
  SetInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

void Preferences::Remove(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return;
  // Noted before the erase, since `key` may be a view of the very entry that goes.
  touched.emplace(key);
  values.erase(found);
}

void Preferences::Commit() {
  file->Take(values, touched);
  touched.clear();
  // Resets the request, so one Flush affects one Commit.
  if (std::exchange(flushAsked, false)) {
    file->Flush();
  } else {
    file->Save();
  }
}

void Preferences::KeepBackup() { file->KeepBackup(); }

}  // namespace zib
