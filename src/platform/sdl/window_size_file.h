#pragma once
// The window's last size, kept in the user's state folder ("window.ini") so the
// next start opens the window as the player left it.

#include <filesystem>
#include <string>

namespace lc {

inline constexpr int kMinWindowSide = 160;
inline constexpr int kMaxWindowSide = 16384;

// False when no size was saved or the file does not hold a plausible one.
bool LoadWindowSize(const std::filesystem::path& file, int& width, int& height);
// Written to a temporary file and moved into place; false when that fails.
bool SaveWindowSize(const std::filesystem::path& file, int width, int height);
std::filesystem::path WindowSizeFile();

// The GL_RENDERER string of this machine's display, kept in the same file
// ("gl_renderer=…") so that a start on a software rasterizer need not open
// OpenGL to find out; false when none was kept. Saving either keeps the other's
// lines as they are.
bool LoadGlRenderer(const std::filesystem::path& file, std::string& glRenderer);
bool SaveGlRenderer(const std::filesystem::path& file, const std::string& glRenderer);

}  // namespace lc
