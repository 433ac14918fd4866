#pragma once
// Engine-internal: the frame of the software renderer. The game draws the frame pixel for pixel
// at the virtual size into a surface of its own, and presenting scales that surface onto the
// window once. Drawing each picture scaled would cost several times as much in any window that
// is not exactly the virtual size, and would leave the engine's own fast paths (plain copies,
// frames drawn by changed parts, the veil) to the unscaled window alone.
#include <SDL.h>

#include <vector>

#include "engine/sdl_handles.h"

namespace engine {

class Canvas {
  public:
    // A canvas of the given size in the pixel format of the window's surface; false when SDL
    // cannot make one.
    bool create(SDL_Window* window, int width, int height);
    void destroy();

    SDL_Surface* surface() const { return pixels_.get(); }
    int width() const { return pixels_ ? pixels_->w : 0; }
    int height() const { return pixels_ ? pixels_->h : 0; }

    // Shows the canvas on the window: as large as the window allows in its middle, black bars
    // beside it. With parts (canvas pixels) only they are copied and shown again, unless the
    // window's surface is new; with nullptr the whole canvas is.
    void present(SDL_Window* window, const std::vector<SDL_Rect>* parts) const;

    // Where the canvas lies in a window of the given size.
    SDL_Rect placeIn(int windowWidth, int windowHeight) const;
    // Window pixels to canvas pixels and back, for the pointer.
    SDL_Point toCanvas(SDL_Window* window, int x, int y) const;
    SDL_Point toWindow(SDL_Window* window, int x, int y) const;

  private:
    // How the canvas maps onto a picture of the given size: the canvas column of every window
    // column and the canvas row of every window row; made again when either size changes.
    struct Mapping {
        SDL_Rect picture{0, 0, 0, 0};
        int width = 0, height = 0;
        std::vector<int> columns, rows;
    };
    void mapOnto(const SDL_Rect& picture) const;
    // The window pixels showing a part of the canvas.
    SDL_Rect windowPartOf(const SDL_Rect& part) const;
    // Copies what the window pixels of area show (inside the picture) from the canvas.
    void copyOnto(SDL_Surface& shown, const SDL_Rect& area) const;
    // Paints the bars black when the window's surface is new or of a new size; the picture
    // never covers them, so they keep their black until then. False when they were painted.
    bool paintBarsOnce(SDL_Surface& shown, const SDL_Rect& picture) const;

    SurfacePtr pixels_;
    mutable Mapping mapping_;
    mutable const SDL_Surface* barred_ = nullptr;
    mutable SDL_Rect barredPicture_{0, 0, 0, 0};
};

} // namespace engine
