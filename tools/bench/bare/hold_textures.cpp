// A program of SDL alone that holds textures of the sizes it reads, one "width height access" a
// line, and draws each once, as the game would in a hidden window. Its peak memory is what the
// game's textures cost at the least. Given a file, it takes its picture as the driver's `shot`
// takes the game's: drawn into a texture of the window's size, read back whole and written there
// as a PNG.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 1136,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    return 1;
  }

  std::vector<SDL_Texture*> textures;
  int width = 0;
  int height = 0;
  int access = 0;
  while (std::cin >> width >> height >> access) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!texture) continue;
    if (access == SDL_TEXTUREACCESS_STATIC) {
      const std::vector<Uint32> pixels(static_cast<size_t>(width) * height, 0xff808080);
      SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    }
    textures.push_back(texture);
  }
  if (argc > 1) {
    int window_width = 0;
    int window_height = 0;
    SDL_GetRendererOutputSize(renderer, &window_width, &window_height);
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_TARGET, window_width, window_height);
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, window_width, window_height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target || !picture || SDL_SetRenderTarget(renderer, target) != 0) {
      std::fprintf(stderr, "cannot take a picture: %s\n", SDL_GetError());
      return 1;
    }
    SDL_RenderClear(renderer);
    for (SDL_Texture* texture : textures) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels,
                         picture->pitch);
    SDL_SetRenderTarget(renderer, nullptr);
    if (IMG_SavePNG(picture, argv[1]) != 0) {
      std::fprintf(stderr, "cannot write the picture: %s\n", SDL_GetError());
      return 1;
    }
    SDL_FreeSurface(picture);
    SDL_DestroyTexture(target);
  } else {
    SDL_RenderClear(renderer);
    for (SDL_Texture* texture : textures) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  }

  for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  // It ends too soon after its peak for a look from outside to be sure of catching it.
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == "VmHWM:" && status >> word) std::cout << "peak " << word << '\n';
  }
  return 0;
}
