#pragma once
#include <memory>
#include <string>

#include "engine/image.h"
#include "engine/list.h"

struct TImgTexture;

// An image as layouts use it: either a stand-alone picture, or a named part of a texture
// atlas drawn as a rectangle of the atlas picture. A stand-alone picture whose file is
// missing keeps an empty engine image and a size of 0 x 0, and draws nothing.
struct TImg {
    // The atlas of a part; empty for a stand-alone image. The texture cache owns every atlas
    // for the whole run and an atlas owns its parts, so a part only refers back to it.
    std::weak_ptr<TImgTexture> tex;
    engine::ImagePtr image;
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    int hx = 0, hy = 0;

    std::shared_ptr<TImgTexture> atlas() const { return tex.lock(); }

    // Drawn centred on its handle with the current colour, alpha, scale, rotation and blend.
    void draw(float x, float y) const;
};

using ImgPtr = std::shared_ptr<TImg>;

// A texture atlas: one picture and the named parts its description file lists.
struct TImgTexture : std::enable_shared_from_this<TImgTexture> {
    engine::List<TImg> imgs;
    engine::ImagePtr img;
    std::string url;

    // Loads the atlas picture and its description (the picture path with ".txt"). A missing
    // picture ends the program after a message box; a missing description leaves no parts.
    void loadTex(const std::string& path, int flags);
    // The first part of that name (trimmed, any case), or empty.
    ImgPtr getImg(const std::string& name);

  private:
    void readDescription(const std::string& text);
};

// Every atlas loaded so far; atlases stay for the whole run.
engine::List<TImgTexture>& textureCache();

// A "GFX" value: a picture path, or an atlas path, "|" and a part name.
ImgPtr getGuiImage(const std::string& description, int flags);
// A stand-alone image (empty part) or a part of the cached atlas of that path.
ImgPtr loadGuiImage(const std::string& path, const std::string& part, int flags);
// Sets the handle to the centre of the image.
void centreGuiImage(const ImgPtr& image);

int imgWidth(const ImgPtr& image);
int imgHeight(const ImgPtr& image);
