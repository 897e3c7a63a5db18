#pragma once
// Draws the current world and UI without a window, in software, with the same
// drawing code as the window; for screenshots and visual tests. Needs no
// display. While a frame is drawn the Screen has the size of what it shows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lc {

class OffscreenRenderer {
public:
    OffscreenRenderer();
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws one frame of width x height pixels; false with a reason on failure.
    // A picture fills the whole frame; a screen holds the 9:16 play area in
    // its middle, as the window does, with the bands around it in the scene's
    // background.
    enum class Framing { Picture, Screen };
    bool Render(int width, int height, std::string& error, Framing framing = Framing::Picture);
    // The last frame as RGBA bytes, row 0 at the top.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;
    // Writes the last frame as a PNG; a failed write leaves no partial file behind.
    bool SavePng(const std::string& path, std::string& error) const;
    // Texts laid out and drawn so far (cached text is not counted again).
    uint64_t textRasterizations() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// One frame of the current world written to `path` as a PNG.
bool RenderToPng(const std::string& path, int w, int h, std::string& error,
                 OffscreenRenderer::Framing framing = OffscreenRenderer::Framing::Picture);
// One frame of the current world as RGBA bytes, row 0 at the top.
bool RenderToPixels(int w, int h, std::vector<uint8_t>& rgba, std::string& error,
                    OffscreenRenderer::Framing framing = OffscreenRenderer::Framing::Picture);

}  // namespace lc
