#pragma once
#include "engine/Color.h"
#include "engine/DrawCall.h"
#include "engine/RenderStats.h"
#include "engine/Texture.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace korvel {

// Where frames are drawn. Every back end draws with SDL's software renderer into a frame of
// the output size; the window back end then shows that frame. So a window and an offscreen
// run give the same pixels, and a screenshot is the frame as drawn.
class Renderer {
public:
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // A new frame size; pictures already uploaded stay valid.
    void Resize(int width, int height);

    void BeginFrame(const Color& background);
    // Shows the frame (the window back end); offscreen it stays where it is.
    virtual void Present() = 0;
    // The display's refresh rate in frames per second (60 when unknown or offscreen).
    virtual int DisplayRefreshRate() const { return 60; }
    // Whether presenting waits for the display, so the loop need not cap its rate.
    virtual bool Vsync() const { return false; }

    // The drawn frame as a new surface (ARGB8888); the caller frees it.
    SDL_Surface* ReadFrame() const;
    // Writes the drawn frame as PNG; false with a log line when it cannot.
    bool SaveFrame(const std::filesystem::path& path) const;

    // Uploads a picture (ARGB8888 with straight alpha); counted in the frame's statistics.
    std::shared_ptr<Texture> Upload(SDL_Surface* surface);

    // The drawing calls, in output pixels. A modulation tints and fades the picture.
    void Copy(const Texture& texture, const SDL_Rect* source, const SDL_Rect& target, SDL_Color modulation);
    void CopyRotated(const Texture& texture, const SDL_Rect* source, const SDL_FRect& target, double angle, SDL_Color modulation);
    void Fill(const SDL_Rect& target, SDL_Color color);
    void Geometry(const Texture& texture, const std::vector<SDL_Vertex>& vertices);
    void SetClip(const SDL_Rect* clip);

    RenderStats& Stats() { return _stats; }
    // Records every call of the following frames into `recording` (empty pointer stops).
    void RecordInto(std::vector<DrawCall>* recording) { _recording = recording; }
    SDL_Renderer* Sdl() const { return _renderer; }

protected:
    Renderer(int width, int height);

private:
    void Record(DrawCall call);

    int _width;
    int _height;
    SDL_Surface* _base = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _frame = nullptr;
    RenderStats _stats;
    std::vector<DrawCall>* _recording = nullptr;
};

}
