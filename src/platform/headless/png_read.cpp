/*
 * Loads a picture through SDL_image, converts it to RGBA and copies it into a tightly packed
 * buffer.
 */
#include "platform/headless/png_read.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace lc {

bool ReadPngRgba(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = "could not read " + path + ": " + IMG_GetError();
        return false;
    }
    // Files come in different pixel layouts; after this every pixel is four bytes in R, G, B, A
    // order.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        error = "could not convert " + path + ": " + SDL_GetError();
        return false;
    }
    // Outputs are set only from here on, so a failure leaves them unchanged.
    width = s->w;
    height = s->h;
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    SDL_LockSurface(s);
    // The pitch may include padding, so each row is copied separately.
    for (int y = 0; y < height; ++y)
        std::copy_n(static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                    static_cast<size_t>(width) * 4, rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace lc
