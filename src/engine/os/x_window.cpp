#include "engine/os/x_window.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdint>

namespace plumtail {
namespace {

// Of a channel's mask, such as 0xff00, the channel's value in a pixel, out of 255.
uint8_t Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const unsigned long lowest = mask & ~(mask << 1);
  return static_cast<uint8_t>((pixel & mask) / lowest * 255 / (mask / lowest));
}

}  // namespace

std::optional<Bitmap> ReadFromX(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  ::Display* display = info.info.x11.display;
  // On the connection that the graphics drew through, so that X has shown what they sent first.
  XSync(display, False);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return std::nullopt;
  // X refuses a window that is not all on the screen, or that changed its size just now, with an
  // error that would otherwise end the process.
  const auto previous = XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
  XImage* image = XGetImage(display, info.info.x11.window, 0, 0, attributes.width,
                            attributes.height, AllPlanes, ZPixmap);
  XSync(display, False);
  XSetErrorHandler(previous);
  if (!image) return std::nullopt;
  Bitmap bitmap(attributes.width, attributes.height);
  // A pixel at a time through Xlib costs seconds for a large window, where most windows have
  // pixels of four bytes in this machine's order.
  const int native = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  const bool fast = image->bits_per_pixel == 32 && image->byte_order == native;
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image->data + y * image->bytes_per_line);
    for (int x = 0; x < bitmap.width; ++x) {
      const unsigned long pixel = fast ? row[x] : XGetPixel(image, x, y);
      bitmap.At(x, y) = {Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                         Channel(pixel, image->blue_mask), 255};
    }
  }
  XDestroyImage(image);
  return bitmap;
}

}  // namespace plumtail
