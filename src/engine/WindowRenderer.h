#pragma once
#include "engine/Renderer.h"

#include <string>

namespace korvel {

// A resizable desktop window showing the frames. The frame has the window's size; the
// canvas takes its aspect, with bars at the sides only when the window is wider than 9:16.
// Presents with vsync when the display offers it.
class WindowRenderer final : public Renderer {
public:
    WindowRenderer(const std::string& title, int width, int height);
    ~WindowRenderer() override;

    void Present() override;
    int DisplayRefreshRate() const override;
    bool Vsync() const override { return _vsync; }

    // Follows the window's size; call when SDL reports that it changed.
    void WindowResized();

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _presenter = nullptr;
    SDL_Texture* _shown = nullptr;
    int _shownWidth = 0;
    int _shownHeight = 0;
    bool _vsync = false;
};

}
