/*
 * Loads and draws the images layouts use. A GFX value names either a stand-alone picture, loaded
 * anew at each request, or an atlas path and a part name. Atlases are loaded once into a cache
 * keyed by upper-case path, with their parts read from a text description beside the picture. A
 * part draws as a rectangle of the atlas picture around its handle, which centreGuiImage sets
 * after loading.
 */
#include "gui/img.h"

#include <algorithm>

#include "datafile/strings.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/picture_group.h"
#include "engine/text.h"

namespace {
// Lines of one part record in an atlas description: name, x, y, width, height.
constexpr size_t partRecordLines = 5;
} // namespace

void TImg::draw(float atX, float atY) const {
    if (auto picture = atlas()) {
        // An atlas part draws its x, y, w, h rectangle of the atlas picture, placed by its handle
        // hx, hy.
        if (picture->img) engine::drawSubImageRect(picture->img, atX, atY, w, h, x, y, w, h, hx, hy);
        return;
    }
    // A stand-alone image draws whole; one whose file was missing has no picture and draws
    // nothing.
    if (image) engine::drawImage(image, atX, atY);
}

void TImgTexture::loadTex(const std::string& path, int flags) {
    url = engine::upper(path);
    if (engine::fileType(path) != engine::FILE_REGULAR) {
        engine::messageBox("TEXTURE NOT FOUND: " + path);
        // A missing atlas picture ends the program, since no part of it could be drawn.
        engine::endProgram();
    }
    img = engine::loadImage(path, flags);
    std::string descriptionPath = engine::stripExtension(path) + ".txt";
    bool ok = false;
    std::string description = engine::loadText(descriptionPath, &ok);
    if (!ok) {
        engine::debugLog("TEXTURE DESCRIPTION NOT FOUND: " + descriptionPath);
        return;
    }
    readDescription(description);
}

void TImgTexture::readDescription(const std::string& text) {
    std::vector<std::string> lines = datafile::splitLines(text);
    for (std::string& line : lines)
        line = engine::trim(line);
    // The first line holds a count that the records themselves make unnecessary.
    for (size_t first = 1; first + partRecordLines <= lines.size(); first += partRecordLines) {
        auto part = std::make_shared<TImg>();
        part->tex = weak_from_this();
        part->name = engine::upper(lines[first]);
        part->x = engine::toInt(lines[first + 1]);
        part->y = engine::toInt(lines[first + 2]);
        // A negative size is damage in the file, not a picture: such a part is empty.
        part->w = std::max(0, engine::toInt(lines[first + 3]));
        part->h = std::max(0, engine::toInt(lines[first + 4]));
        imgs.append(part);
    }
}

ImgPtr TImgTexture::getImg(const std::string& name) {
    // Matching ignores case and surrounding spaces; with duplicate names, the first part wins.
    std::string wanted = engine::upper(engine::trim(name));
    for (const ImgPtr& part : imgs.members())
        if (part->name == wanted) return part;
    return nullptr;
}

engine::List<TImgTexture>& textureCache() {
    static engine::List<TImgTexture> cache;
    return cache;
}

ImgPtr getGuiImage(const std::string& description, int flags) {
    std::vector<std::string> pieces = datafile::splitString(description, "|");
    // An empty value takes the stand-alone path with an empty path.
    if (pieces.empty()) return loadGuiImage("", "", flags);
    // For example, "ui.png|button" gives a part of the atlas, while "ui.png" gives a stand-alone
    // picture; pieces after the second are ignored.
    return loadGuiImage(pieces[0], pieces.size() >= 2 ? pieces[1] : std::string(), flags);
}

namespace {
ImgPtr loadStandAlone(const std::string& path, int flags) {
    auto result = std::make_shared<TImg>();
    if (engine::fileType(path) != engine::FILE_REGULAR) {
        engine::messageBox("NO SUCH FILE: " + path + "\n\n   (REAL PATH: " + engine::absolutePath(path) +
                           ")");
        // A missing file gives an empty image of size 0 x 0 after the message.
        return result;
    }
    result->image = engine::loadImage(path, flags);
    result->w = engine::imageWidth(result->image);
    result->h = engine::imageHeight(result->image);
    return result;
}

std::shared_ptr<TImgTexture> cachedAtlas(const std::string& path, int flags) {
    std::string key = engine::upper(path);
    for (const auto& atlas : textureCache().members())
        if (atlas->url == key) {
            // A screen whose layout shares an atlas with another needs its picture as well.
            if (engine::PictureGroup* group = engine::PictureGroup::collecting()) group->add(atlas->img);
            return atlas;
        }
    auto atlas = std::make_shared<TImgTexture>();
    atlas->loadTex(path, flags);
    textureCache().append(atlas);
    return atlas;
}
} // namespace

ImgPtr loadGuiImage(const std::string& path, const std::string& part, int flags) {
    if (part.empty()) return loadStandAlone(path, flags);
    return cachedAtlas(path, flags)->getImg(part);
}

void centreGuiImage(const ImgPtr& image) {
    if (!image) return;
    // For example, a size of 75 x 40 gives a handle of 37, 20.
    image->hx = image->w / 2;
    image->hy = image->h / 2;
    // Only a stand-alone picture has its engine handle moved as well; atlas parts pass hx and hy
    // when drawn.
    if (!image->atlas() && image->image) engine::midHandleImage(image->image);
}

int imgWidth(const ImgPtr& image) {
    return image ? image->w : 0;
}
int imgHeight(const ImgPtr& image) {
    return image ? image->h : 0;
}
