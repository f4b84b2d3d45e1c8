// A program of SDL alone that holds textures of the sizes it reads, one "width height access" a
// line, and draws each once, as the game would in a hidden window. Its peak memory is what the
// game's textures cost at the least.
#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <vector>

int main() {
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
  SDL_RenderClear(renderer);
  for (SDL_Texture* texture : textures) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);

  for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
