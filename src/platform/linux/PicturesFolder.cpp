/*
 * Finds the user's pictures folder and saves pictures there as PNG files. UserFolder reads the
 * desktop's user-dirs.dirs and falls back on Pictures in the home. Share tries one name after
 * another until CreateNew makes a file, then hands its descriptor to WritePng, which closes it
 * whatever happens.
 */
#include "platform/linux/PicturesFolder.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "engine/core/Log.h"
#include "platform/linux/Environment.h"

namespace zib {
namespace {

constexpr int mostTries = 10'000;

std::filesystem::path Home() {
  // HOME wins over the password database, and the path is empty if neither knows.
  if (const std::string home = Environment({"HOME"}); !home.empty()) return home;
  if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
  return {};
}

// The line reads XDG_PICTURES_DIR="$HOME/Pictures" or names an absolute path.
std::optional<std::filesystem::path> ReadUserDirs(const std::filesystem::path& file,
                                                  const std::filesystem::path& home) {
  std::ifstream lines(file);
  constexpr std::string_view prefix = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(prefix) || !line.ends_with('"')) continue;
    std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    // Five is the length of "$HOME". With the home /home/me, "$HOME/" becomes "/home/me/", loses
    // its slash below and is then recognised as the home.
    if (value.starts_with("$HOME")) value = home.string() + value.substr(5);
    while (value.size() > 1 && value.ends_with('/')) value.pop_back();
    std::filesystem::path folder(value);
    // The desktop counts a folder that is the home itself as not set.
    if (folder.is_absolute() && folder != home) return folder;
  }
  return std::nullopt;
}

// Opened only if it did not exist, so that two savers never share a file.
int CreateNew(const std::filesystem::path& file) {
  return open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
}

bool WritePng(int descriptor, const SharedPicture& picture) {
  FILE* file = fdopen(descriptor, "wb");
  if (!file) {
    // A failed fdopen does not take over the descriptor, so it is still ours to close.
    close(descriptor);
    return false;
  }
  // SDL wants pixels it may write to and does not copy them, so this copy must outlive the
  // surface.
  std::vector<std::uint8_t> pixels(picture.pixels.begin(), picture.pixels.end());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.size.x, picture.size.y, 32,
                                                            4 * picture.size.x, SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
  // The last 0 leaves the stream open, so that the result of closing it can be checked on its own.
  const bool isWritten = surface && stream && IMG_SavePNG_RW(surface, stream, 0) == 0;
  // Closing flushes, and may be the step that finds the disk full.
  // NOLINTNEXTLINE(clang-analyzer-unix.Stream): a stream made from the file closes it as it closes.
  const bool isClosed = stream ? SDL_RWclose(stream) == 0 : fclose(file) == 0;
  SDL_FreeSurface(surface);
  return isWritten && isClosed;
}

}  // namespace

std::filesystem::path PicturesFolder::UserFolder() {
  const std::filesystem::path home = Home();
  const std::filesystem::path configHome = Environment({"XDG_CONFIG_HOME"});
  // An unset variable gives an empty path, which is not absolute either, so one test covers both.
  const std::filesystem::path config = configHome.is_absolute() ? configHome : home / ".config";
  return ReadUserDirs(config / "user-dirs.dirs", home).value_or(home / "Pictures");
}

std::optional<std::filesystem::path> PicturesFolder::Share(const SharedPicture& picture) {
  std::error_code error;
  // The error is passed over, since a folder that could not be made shows when the file is opened.
  std::filesystem::create_directories(folder, error);
  for (int number = 1; number <= mostTries; ++number) {
    std::filesystem::path file = folder / (number == 1 ? fmt::format("{}.png", picture.fileName)
                                                       : fmt::format("{} {}.png", picture.fileName, number));
    const int descriptor = CreateNew(file);
    // Only a taken name is worth another number: after "a.png" comes "a 2.png". Any other error
    // ends the search at once.
    if (descriptor < 0 && errno == EEXIST) continue;
    if (descriptor >= 0 && WritePng(descriptor, picture)) return file;
    // A half-written picture must not stay behind and hold the name.
    if (descriptor >= 0) std::filesystem::remove(file, error);
    Log("cannot save a picture as {}", file.string());
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace zib
