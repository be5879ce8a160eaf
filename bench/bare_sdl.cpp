// A bare SDL2 program, the yardstick for the game's window figures: SDL started, one window,
// one renderer, one line of text, presented.
//   bare_sdl first-frame [W H]      present once, then end
//   bare_sdl idle SECONDS [W H]     present once, then wait for events (redrawing only when exposed)
//   bare_sdl animate FRAMES [W H]   the text moved across a cleared screen every frame, as fast as it goes
// With ESCAPE_FRAME_FD set, one byte goes to that descriptor at the first present (tools/perf_figures.sh).
#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void markFirstFrame() {
    if (const char* fd = std::getenv("ESCAPE_FRAME_FD")) {
        char c = 'f';
        if (write(std::atoi(fd), &c, 1) != 1) std::perror("bare_sdl: frame mark");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "first-frame";
    double amount = argc > 2 ? std::atof(argv[2]) : 0;
    int w = argc > 4 ? std::atoi(argv[3]) : 800, h = argc > 4 ? std::atoi(argv[4]) : 480;
    if (mode == "first-frame" && argc > 3) w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError()), 1;
    SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, 0) : nullptr;
    if (!r || TTF_Init() != 0) return std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError()), 1;
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 14);
    if (!font) return std::fprintf(stderr, "bare_sdl: %s\n", TTF_GetError()), 1;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, "Escape", SDL_Color{0, 0, 0, 255});
    SDL_Texture* text = SDL_CreateTextureFromSurface(r, s);
    SDL_Rect dst{w / 2 - s->w / 2, h / 2 - s->h / 2, s->w, s->h};
    SDL_FreeSurface(s);
    auto frame = [&] {
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, text, nullptr, &dst);
        SDL_RenderPresent(r);
    };
    frame();
    markFirstFrame();
    if (mode == "idle") {
        Uint64 end = SDL_GetTicks64() + Uint64(amount * 1000);
        SDL_Event e;
        while (SDL_GetTicks64() < end) {
            if (!SDL_WaitEventTimeout(&e, int(end - SDL_GetTicks64()) + 1)) continue;
            if (e.type == SDL_QUIT) break;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) frame();
        }
    } else if (mode == "first-frame" && std::getenv("ESCAPE_FRAME_FD")) {
        SDL_Delay(3000);  // still there while the timer looks at what it has loaded
    } else if (mode == "animate") {
        int frames = amount > 0 ? int(amount) : 300;
        Uint64 t0 = SDL_GetPerformanceCounter();
        for (int i = 0; i < frames; ++i) {
            dst.x = i % (w - dst.w);
            frame();
        }
        double ms = double(SDL_GetPerformanceCounter() - t0) * 1000 / double(SDL_GetPerformanceFrequency());
        std::printf("bare_sdl: %d x %d, %.3f ms a frame\n", w, h, ms / frames);
    }
    SDL_DestroyTexture(text);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}
