/*
 * Draws a DrawList with SDL's accelerated renderer. Draw clears the target, has Upload bring each
 * batch's texture up to date and sends the triangles; ReadPixels then has to come before Present.
 * The SDL texture is kept in Texture::Storage, and changes wait in Texture::Patches until the
 * texture is next drawn.
 */
#include "engine/host/WindowRenderer.h"

#include <SDL.h>

#include <utility>

namespace Engine {
namespace {

// Expects colours already multiplied by their alpha: the source is added whole to what is left of
// the target. White at half alpha is stored as 0.5, and over 0.4 it gives 0.5 + 0.4 * 0.5 = 0.7.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

int Pitch(const Bitmap& bitmap) { return bitmap.Width * int(sizeof(Pixel)); }

} // namespace

WindowRenderer::WindowRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    // Shared, so that each texture's deleter can hold a weak pointer and tell whether the renderer
    // is still there.
    _Renderer = {renderer, SDL_DestroyRenderer};
}

Vec2 WindowRenderer::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_Renderer.get(), &width, &height);
    // Never below one pixel, so that callers can divide by it.
    return {float(std::max(1, width)), float(std::max(1, height))};
}

SDL_Texture* WindowRenderer::Upload(Texture& texture) {
    if (!texture.Storage) {
        SDL_Texture* made = SDL_CreateTexture(_Renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              texture.Width, texture.Height);
        // The patches stay in their list here, so the next Draw can try again.
        if (!made) return nullptr;
        SDL_SetTextureBlendMode(made, PremultipliedBlend());
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        // A renderer takes its textures with it.
        texture.Storage = {made, [renderer = std::weak_ptr(_Renderer)](SDL_Texture* old) {
                               if (!renderer.expired()) SDL_DestroyTexture(old);
                           }};
    }
    auto* stored = static_cast<SDL_Texture*>(texture.Storage.get());
    // Taking the list out uploads each patch once. They are applied in order, so a later patch
    // overwrites an earlier one where they overlap.
    for (const auto& [pixels, left, top] : std::exchange(texture.Patches, {})) {
        const SDL_Rect place{left, top, pixels->Width, pixels->Height};
        SDL_UpdateTexture(stored, &place, pixels->Pixels.data(), Pitch(*pixels));
    }
    return stored;
}

void WindowRenderer::Draw(const DrawList& list) {
    SDL_SetRenderDrawColor(_Renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(_Renderer.get());
    for (const Batch& batch : list.Batches()) {
        SDL_Texture* texture = Upload(*batch.Texture);
        if (!texture) continue;
        // Position, tint and texture coordinates are interleaved in Vertex, hence the same stride
        // for all three. The indices count from the batch's first vertex, not from the start of
        // the list.
        const Vertex& first = list.Vertices()[batch.FirstVertex];
        SDL_RenderGeometryRaw(_Renderer.get(), texture, &first.Position.X, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.Tint), sizeof(Vertex), &first.Uv.X,
                              sizeof(Vertex), batch.VertexCount, &list.Indices()[batch.FirstIndex], batch.IndexCount,
                              sizeof(int));
    }
}

Bitmap WindowRenderer::ReadPixels() const {
    Bitmap screen(int(PixelSize().X), int(PixelSize().Y));
    if (SDL_RenderReadPixels(_Renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, screen.Pixels.data(), Pitch(screen)) !=
        0) {
        throw std::runtime_error(SDL_GetError());
    }
    // Makes the capture opaque, whatever alpha the blending left in the target.
    for (Pixel& pixel : screen.Pixels) pixel.A = 255;
    return screen;
}

void WindowRenderer::Present() { SDL_RenderPresent(_Renderer.get()); }

} // namespace Engine
