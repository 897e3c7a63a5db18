/* The yardstick of scripts/measure-window.sh: a bare SDL2 program that opens
 * the window and renderer the game opens (resizable, high-DPI, accelerated
 * with vsync, else software) and only clears and presents, paced to 120 frames
 * a second the way the game paces itself. With a font file it also starts
 * SDL_ttf and opens the font, as the game does for its texts.
 *
 * It reports its first presented frame in the words of the game's
 * LINECLAIM_TRACE=1, so that the script reads both the same way.
 *
 *   minimal-window WIDTH HEIGHT [FONT]
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

enum { kTargetFps = 120 };

static double Seconds(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

/* Seconds since the process started: field 22 of /proc/self/stat, in clock ticks since boot. */
static double ProcessAge(void) {
    char stat[1024];
    FILE* f = fopen("/proc/self/stat", "r");
    if (!f) return -1;
    size_t n = fread(stat, 1, sizeof stat - 1, f);
    fclose(f);
    stat[n] = 0;
    char* p = strrchr(stat, ')');
    if (!p) return -1;
    for (int field = 2; field < 22 && p; ++field) p = strchr(p + 1, ' ');
    if (!p) return -1;
    return Seconds(CLOCK_BOOTTIME) - strtod(p + 1, NULL) / (double)sysconf(_SC_CLK_TCK);
}

static double Now(void) { return (double)SDL_GetPerformanceCounter() / (double)SDL_GetPerformanceFrequency(); }

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: minimal-window WIDTH HEIGHT [FONT]\n");
        return 2;
    }
    const int w = atoi(argv[1]), h = atoi(argv[2]);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fprintf(stderr, "minimal-window: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* font = NULL;
    if (argc > 3) {
        if (TTF_Init() != 0 || !(font = TTF_OpenFont(argv[3], 40))) {
            fprintf(stderr, "minimal-window: %s: %s\n", argv[3], TTF_GetError());
            return 1;
        }
    }
    SDL_Window* window = SDL_CreateWindow("minimal-window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        fprintf(stderr, "minimal-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        fprintf(stderr, "minimal-window: %s\n", SDL_GetError());
        return 1;
    }
    /* The game keeps vsync only when the display is not much faster than its target. */
    SDL_RendererInfo info;
    SDL_DisplayMode mode;
    int refresh = 60;
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) refresh = mode.refresh_rate;
    const int vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
                      refresh <= kTargetFps * 1.1;
    SDL_RenderSetVSync(renderer, vsync);

    const double period = 1.0 / kTargetFps;
    double deadline = Now();
    int presented = 0;
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) goto done;
        const double start = Now();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (!presented) {
            presented = 1;
            fprintf(stderr, "trace: first frame presented %.1f ms after the process started (wall clock %.6f)\n",
                    ProcessAge() * 1e3, Seconds(CLOCK_REALTIME));
        }
        if (vsync) continue;
        deadline = deadline + period > start ? deadline + period : start;
        if (deadline - start > 2 * period) deadline = start + period;
        const double wait = deadline - Now();
        if (wait > 0.0005) SDL_Delay((Uint32)(wait * 1000.0));
    }
done:
    if (font) TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
