// Hands a draw list to the graphics card.
#pragma once

#include <memory>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

class WindowRenderer {
public:
    explicit WindowRenderer(SDL_Window* window);

    Vec2 PixelSize() const;
    void Draw(const DrawList& list);
    // What has been drawn and not yet presented.
    Bitmap ReadPixels() const;
    void Present();

private:
    SDL_Texture* Upload(Texture& texture);

    std::shared_ptr<SDL_Renderer> _Renderer;
};

} // namespace Engine
