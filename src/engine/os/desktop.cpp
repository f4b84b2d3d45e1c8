#include "engine/os/desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ranges>
#include <thread>

#include "base/device_languages.h"
#include "base/log.h"
#include "base/text.h"

namespace plumtail {

Desktop::Desktop(bool is_real) : is_real_(is_real) {
  SDL_Locale* locales = is_real ? SDL_GetPreferredLocales() : nullptr;
  if (locales && locales->language) {
    language = DeviceLanguageOf(locales->language, locales->country ? locales->country : "");
  }
  SDL_free(locales);
}

bool Desktop::IsNamed() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
    return false;
  }
  return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY"}, [](const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
  });
}

bool Desktop::ShowError(const std::string& line) {
  // SDL's box neither wraps a line nor grows past the screen, so a long one is broken at spaces.
  constexpr size_t kWidest = 72;
  std::string lines;
  size_t width = 0;
  for (const std::string_view word :
       std::views::split(std::string_view(line), ' ') | std::views::transform([](auto piece) {
         return std::string_view(piece.begin(), piece.end());
       })) {
    const size_t count = CharacterCount(word);
    if (!lines.empty() && width + 1 + count > kWidest) {
      lines += '\n';
      width = 0;
    } else if (!lines.empty()) {
      lines += ' ';
      ++width;
    }
    lines += word;
    width += count;
  }
  // SDL opens its own connection to the desktop for the box, whether or not the graphics started.
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Plumtail", lines.c_str(), nullptr) == 0;
}

std::string Desktop::SystemName() {
  utsname system{};
  uname(&system);
  return std::string(system.sysname) + " " + system.release;
}

std::string Desktop::Model() {
  utsname system{};
  uname(&system);
  return system.machine;
}

std::string Desktop::Clipboard() const {
  if (!is_real_) return clipboard_;
  char* held = SDL_GetClipboardText();
  const std::string text = held;
  SDL_free(held);
  return text;
}

void Desktop::SetClipboard(const std::string& text) {
  clipboard_ = text;
  if (is_real_) SDL_SetClipboardText(text.c_str());
}

bool Desktop::OpenLink(const std::string& link) {
  // Links come from servers, and the opener would as readily run a file or read an option.
  if (!link.starts_with("https://") && !link.starts_with("http://") &&
      !link.starts_with("mailto:")) {
    LogWarning("\"{}\" is not a link that the game opens", link);
    return false;
  }
  StartProgram({"xdg-open", link});
  return true;
}

void Desktop::StartProgram(const std::vector<std::string>& command) {
  if (!is_real_) return started.push_back(command);
  std::vector<char*> words;
  for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);
  // What the program prints goes where the game's standard error goes, which is the log.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error) return LogInfo("Cannot start {}: {}", command[0], std::strerror(error));
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace plumtail
