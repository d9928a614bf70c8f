// The least that a program can do to show one frame in a window like the game's.
#include <SDL.h>

#include <cstdlib>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, 1920, 1080, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return EXIT_FAILURE;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::_Exit(EXIT_SUCCESS);
}
