// The game side by side with programs of SDL alone that do the same work: the home frame replayed
// call for call, and the textures of home held and drawn once.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "drive/player.h"
#include "engine/os/display.h"

extern char** environ;

namespace plumtail {
namespace {

// While set, the SDL calls that draw are kept here, to be made again.
std::vector<std::function<void()>>* recording = nullptr;
SDL_Renderer* recorded_device = nullptr;
int64_t recorded_triangles = 0;
// The textures that are alive, with their width, height and access.
std::map<SDL_Texture*, std::array<int, 3>> textures;
// The textures that the recorded calls draw from, and whether one of them has gone since.
std::set<SDL_Texture*> recorded_textures;
bool recorded_texture_gone = false;

// A frame's time in two parts: until it asks for a pixel, which is its own work and SDL's queueing
// of the calls, and the asking, in which SDL hands the calls to OpenGL and the driver draws them.
struct Split {
  std::chrono::steady_clock::time_point start;
  double before_ms = 0;
  double reading_ms = 0;
};
Split* timing = nullptr;

// SDL's own function of that name, which the definitions below stand in front of.
template <typename Function>
Function* Real(Function*, const char* name) {
  void* found = dlsym(RTLD_NEXT, name);
  if (!found) throw std::runtime_error(fmt::format("SDL has no {}", name));
  return reinterpret_cast<Function*>(found);
}

template <typename Function, typename... Args>
auto Pass(Function* real, Args... args) {
  if (recording) recording->push_back([=] { real(args...); });
  return real(args...);
}

// The same for a rectangle that may be null, which is kept by value.
template <typename Function>
int PassRect(Function* real, SDL_Renderer* renderer, const SDL_Rect* rect) {
  if (recording) {
    const std::optional<SDL_Rect> kept = rect ? std::optional(*rect) : std::nullopt;
    recording->push_back([=] { real(renderer, kept ? &*kept : nullptr); });
  }
  return real(renderer, rect);
}

}  // namespace
}  // namespace plumtail

// The game's calls reach these first, because the program defines them itself.
extern "C" {
using plumtail::Pass;
using plumtail::Real;

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int count, const int* indices, int index_count) {
  static auto* const real = Real(&SDL_RenderGeometry, "SDL_RenderGeometry");
  if (plumtail::recording) {
    plumtail::recorded_device = renderer;
    plumtail::recorded_triangles += (indices ? index_count : count) / 3;
    plumtail::recorded_textures.insert(texture);
    plumtail::recording->push_back(
        [=, kept = std::vector(vertices, vertices + count),
         kept_indices = std::vector(indices, indices + (indices ? index_count : 0))] {
          real(renderer, texture, kept.data(), count, indices ? kept_indices.data() : nullptr,
               index_count);
        });
  }
  return real(renderer, texture, vertices, count, indices, index_count);
}

int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  return plumtail::PassRect(Real(&SDL_RenderSetClipRect, "SDL_RenderSetClipRect"), renderer, rect);
}

int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  return plumtail::PassRect(Real(&SDL_RenderFillRect, "SDL_RenderFillRect"), renderer, rect);
}

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from,
                   const SDL_Rect* to) {
  static auto* const real = Real(&SDL_RenderCopy, "SDL_RenderCopy");
  // The game copies whole textures only.
  if (plumtail::recording && !from && !to) {
    plumtail::recording->push_back([=] { real(renderer, texture, nullptr, nullptr); });
  }
  return real(renderer, texture, from, to);
}

int SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode mode) {
  return Pass(Real(&SDL_SetTextureBlendMode, "SDL_SetTextureBlendMode"), texture, mode);
}
int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode mode) {
  return Pass(Real(&SDL_SetRenderDrawBlendMode, "SDL_SetRenderDrawBlendMode"), renderer, mode);
}
int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  return Pass(Real(&SDL_SetRenderDrawColor, "SDL_SetRenderDrawColor"), renderer, r, g, b, a);
}
int SDL_RenderClear(SDL_Renderer* renderer) {
  return Pass(Real(&SDL_RenderClear, "SDL_RenderClear"), renderer);
}
int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
  return Pass(Real(&SDL_SetRenderTarget, "SDL_SetRenderTarget"), renderer, texture);
}

int SDL_RenderReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels,
                         int pitch) {
  static auto* const real = Real(&SDL_RenderReadPixels, "SDL_RenderReadPixels");
  plumtail::Split* const split = std::exchange(plumtail::timing, nullptr);
  if (!split) return real(renderer, rect, format, pixels, pitch);
  const auto asked = std::chrono::steady_clock::now();
  const int result = real(renderer, rect, format, pixels, pitch);
  const auto read = std::chrono::steady_clock::now();
  split->before_ms += std::chrono::duration<double, std::milli>(asked - split->start).count();
  split->reading_ms += std::chrono::duration<double, std::milli>(read - asked).count();
  return result;
}

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
  static auto* const real = Real(&SDL_CreateTexture, "SDL_CreateTexture");
  SDL_Texture* texture = real(renderer, format, access, w, h);
  if (texture) plumtail::textures[texture] = {w, h, access};
  return texture;
}

void SDL_DestroyTexture(SDL_Texture* texture) {
  static auto* const real = Real(&SDL_DestroyTexture, "SDL_DestroyTexture");
  plumtail::textures.erase(texture);
  if (plumtail::recorded_textures.erase(texture)) plumtail::recorded_texture_gone = true;
  real(texture);
}
}

namespace plumtail {
namespace {

double Milliseconds(const std::function<void()>& work, int times) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < times; ++i) work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
             .count() /
         times;
}

// The whole home frame drawn by the game, and the same calls made again with nothing of the game
// around them, in turns, so that the machine's load falls on both alike. Both step the scene before
// each frame, as the game does: the game's frames move, and the calls made again are those of a
// turn of moving frames, recorded again whenever the game has since dropped a texture that they
// draw from, as it does with the sizes of a breathing sprite that it no longer draws. Each side's
// frame is also split where it asks for a pixel: what comes before is the side's own work on this
// thread, and the asking is where the driver sets up and fills the triangles.
void HomeFrameAgainstBareSdl(benchmark::State& state) {
  constexpr int kFramesATurn = 20;
  Player player;
  player.StartAtHome("collector");
  player.Wait(2);
  Display& display = Display::Get();
  const auto draw = [&display] {
    display.Invalidate();
    display.Present();
  };
  Split game_split;
  Split bare_split;
  const auto frame = [&] {
    player.Step();
    game_split.start = std::chrono::steady_clock::now();
    timing = &game_split;
    draw();
    timing = nullptr;
  };
  frame();
  std::vector<std::vector<std::function<void()>>> turn(kFramesATurn);
  int recordings = 0;
  const auto record = [&] {
    recorded_triangles = 0;
    recorded_textures.clear();
    recorded_texture_gone = false;
    for (std::vector<std::function<void()>>& calls : turn) {
      calls.clear();
      player.Step();
      recording = &calls;
      draw();
      recording = nullptr;
    }
    ++recordings;
  };
  record();
  // Present waits so for the drawing to end.
  SDL_Renderer* const device = recorded_device;
  size_t next = 0;
  const auto replay = [&] {
    player.Step();
    bare_split.start = std::chrono::steady_clock::now();
    timing = &bare_split;
    for (const auto& call : turn[next]) call();
    next = (next + 1) % turn.size();
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  };

  game_split = bare_split = {};
  double game = 0;
  double bare = 0;
  for (auto _ : state) {
    game += Milliseconds(frame, kFramesATurn);
    if (recorded_texture_gone) {
      state.PauseTiming();
      record();
      state.ResumeTiming();
    }
    bare += Milliseconds(replay, kFramesATurn);
  }
  size_t calls = 0;
  for (const auto& recorded : turn) calls += recorded.size();
  const auto turns = static_cast<double>(state.iterations());
  const double frames = turns * kFramesATurn;
  state.counters["game_ms"] = game / turns;
  state.counters["bare_ms"] = bare / turns;
  state.counters["game_before_ms"] = game_split.before_ms / frames;
  state.counters["bare_before_ms"] = bare_split.before_ms / frames;
  state.counters["game_reading_ms"] = game_split.reading_ms / frames;
  state.counters["bare_reading_ms"] = bare_split.reading_ms / frames;
  state.counters["ratio"] = game / bare;
  state.counters["calls"] = static_cast<double>(calls) / kFramesATurn;
  state.counters["triangles"] = static_cast<double>(recorded_triangles) / kFramesATurn;
  state.counters["recordings"] = recordings;
}
BENCHMARK(HomeFrameAgainstBareSdl)->Unit(benchmark::kMillisecond)->Iterations(15);

std::vector<pid_t> WithDescendants(pid_t process) {
  std::vector<pid_t> all = {process};
  for (size_t i = 0; i < all.size(); ++i) {
    std::ifstream children(fmt::format("/proc/{0}/task/{0}/children", all[i]));
    for (pid_t child = 0; children >> child;) all.push_back(child);
  }
  return all;
}

double PeakOf(pid_t process) {
  std::ifstream report(fmt::format("/proc/{}/status", process));
  for (std::string word; report >> word;) {
    if (word == "VmHWM:" && report >> word) return std::stod(word) / 1024;
  }
  return 0;
}

// Runs a program beside this one, with that input, and answers its peak memory in megabytes. A
// program that ends at once after its peak tells it itself, as "peak" and the kilobytes on the last
// line that it writes, since a look from outside may come too late.
double PeakOfRun(const std::vector<std::string>& command, const std::string& input,
                 const Path& folder) {
  const Path input_file = folder / "input.txt";
  std::ofstream(input_file) << input;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input_file.c_str(), O_RDONLY, 0);
  const Path output_file = folder / "output.txt";
  posix_spawn_file_actions_addopen(&actions, 1, output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  std::vector<char*> arguments;
  for (const std::string& argument : command)
    arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  pid_t child = 0;
  const int failed =
      posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw std::runtime_error(fmt::format("cannot start {}", command[0]));
  // Its own count of the peak, and that of any process that it starts, read until it ends: what
  // the system reports of a child that has ended also holds what this process had when it started
  // the child.
  double peak = 0;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    for (const pid_t process : WithDescendants(child)) peak = std::max(peak, PeakOf(process));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(fmt::format("{} failed", command[0]));
  }
  std::ifstream output(output_file);
  for (std::string word; output >> word;) {
    if (double told = 0; word == "peak" && output >> told) peak = std::max(peak, told / 1024);
  }
  return peak;
}

// The game's peak on its way to the home map and its first picture there, against a program of
// SDL alone that holds the textures which the game then holds. The driver's `shot` draws that
// picture into a texture, reads it back and writes it out, which is what peaks: the other program
// takes its picture the same way.
void PeakMemoryAgainstBareSdl(benchmark::State& state) {
  const Path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::string sizes;
  {
    Player player({.language = "English"});
    player.StartAtHome("collector");
    player.Wait(2);
    Display::Get().Capture();
    for (const auto& [texture, size] : textures) {
      sizes += fmt::format("{} {} {}\n", size[0], size[1], size[2]);
    }
  }
  const TemporaryFolder folder;
  double game = 0;
  double bare = 0;
  for (auto _ : state) {
    game = PeakOfRun({(programs / "plumtail-drive").string(), "--language", "English"},
                     "account collector\nwait 2\nshot home.png\n", folder.Location());
    bare = PeakOfRun({(programs / "plumtail-bare-textures").string(), "home.png"}, sizes,
                     folder.Location());
  }
  state.counters["game_MB"] = game;
  state.counters["bare_MB"] = bare;
  state.counters["ratio"] = game / bare;
  state.counters["textures"] = static_cast<double>(std::ranges::count(sizes, '\n'));
}
BENCHMARK(PeakMemoryAgainstBareSdl)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace plumtail
