#include "platform/png_sprites.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include <png.h>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace lc {

bool ReadPngFile(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = path + ": " + image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    rgba = std::move(pixels);
    return true;
}

void InstallPngSpriteLoader() {
    SpriteAssets::SetLoader("png", [](std::string_view path) -> SpritePtr {
        const std::filesystem::path file = Resources::DataDir() / (std::string(path) + ".png");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
        auto sprite = std::make_shared<Sprite>();
        std::string error;
        if (!ReadPngFile(file.string(), sprite->rgba, sprite->width, sprite->height, error)) {
            Debug::LogWarning("picture " + std::string(path) + " could not be read: " + error);
            return nullptr;
        }
        sprite->shape = Sprite::Shape::Image;
        sprite->name = std::string(path);
        sprite->size = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
        return sprite;
    });
}

}  // namespace lc
