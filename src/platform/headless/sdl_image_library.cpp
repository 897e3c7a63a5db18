// SDL_image, loaded the first time a PNG file is read or written (screenshots,
// tests, tools) rather than with the program: the window never needs it, and
// it brings the JPEG, TIFF and WebP libraries with it to every launch. These
// are the two entry points the game calls, each passing its call on.

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>

namespace {

struct ImageLibrary {
    SDL_Surface* (*load)(const char*) = nullptr;
    int (*savePng)(SDL_Surface*, const char*) = nullptr;

    ImageLibrary() {
        void* handle = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return;
        load = reinterpret_cast<SDL_Surface* (*)(const char*)>(dlsym(handle, "IMG_Load"));
        savePng = reinterpret_cast<int (*)(SDL_Surface*, const char*)>(dlsym(handle, "IMG_SavePNG"));
    }
};

// Loaded once and kept for the process.
const ImageLibrary& Library() {
    static const ImageLibrary* library = new ImageLibrary();
    return *library;
}

constexpr const char* kMissing = "the image library (libSDL2_image-2.0.so.0) could not be loaded";

}  // namespace

SDL_Surface* IMG_Load(const char* file) {
    if (!Library().load) {
        SDL_SetError("%s", kMissing);
        return nullptr;
    }
    return Library().load(file);
}

int IMG_SavePNG(SDL_Surface* surface, const char* file) {
    if (!Library().savePng) return SDL_SetError("%s", kMissing);
    return Library().savePng(surface, file);
}
