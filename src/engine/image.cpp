#include "engine/image.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/files.h"
#include "engine/image_data.h"
#include "engine/log.h"
#include "engine/picture_group.h"
#include "engine/video.h"

namespace engine {

namespace {

long nextImageSerial = 1;

int effectiveFlags(int flags) {
    return flags == IMG_DEFAULT ? IMG_MASKED | IMG_FILTERED : flags;
}

// Exact black becomes transparent in pictures that carry no transparency of their own.
void applyMask(SDL_Surface* argb) {
    for (int y = 0; y < argb->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] & 0x00ffffffu) == 0) row[x] = 0;
    }
}

std::vector<SDL_Rect> cutCells(int stripWidth, int stripHeight, int cellWidth, int cellHeight, int firstCell,
                               int cellCount) {
    std::vector<SDL_Rect> frames;
    int columns = cellWidth > 0 ? stripWidth / cellWidth : 0;
    int rows = cellHeight > 0 ? stripHeight / cellHeight : 0;
    for (int i = 0; i < cellCount; ++i) {
        int cell = firstCell + i;
        if (columns == 0 || cell < 0 || cell >= columns * rows) break;
        frames.push_back({cell % columns * cellWidth, cell / columns * cellHeight, cellWidth, cellHeight});
    }
    return frames;
}

// Pictures larger than this are refused before decoding, so a hostile header cannot ask for
// gigabytes.
constexpr long kMaxSide = 16384;
constexpr long kMaxPixels = 64L * 1024 * 1024;

unsigned bigEndian16(const std::string& bytes, size_t at) {
    return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

// The size a PNG or JPEG header declares; false when none is found.
bool declaredSize(const std::string& bytes, long& width, long& height) {
    if (bytes.size() >= 24 && bytes.compare(1, 3, "PNG") == 0) {
        width = static_cast<long>(bigEndian16(bytes, 16)) << 16 | bigEndian16(bytes, 18);
        height = static_cast<long>(bigEndian16(bytes, 20)) << 16 | bigEndian16(bytes, 22);
        return true;
    }
    // JPEG: walk the marker segments up to a start-of-frame one.
    size_t at = 2;
    while (at + 9 < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) {
        unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            height = bigEndian16(bytes, at + 5);
            width = bigEndian16(bytes, at + 7);
            return true;
        }
        at += 2 + bigEndian16(bytes, at + 2);
    }
    return false;
}

bool sizeAcceptable(const std::string& bytes) {
    long width = 0, height = 0;
    if (!declaredSize(bytes, width, height)) return true; // the decoder judges the rest
    return width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

// The alpha of every pixel of a strip, row by row; empty when every pixel is opaque, as in a
// photograph, which then needs no copy of it.
std::vector<Uint8> alphaOf(const SDL_Surface& argb) {
    std::vector<Uint8> alpha(static_cast<size_t>(argb.w) * argb.h);
    Uint8 lowest = 255;
    for (int y = 0; y < argb.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) + y * argb.pitch);
        Uint8* out = alpha.data() + static_cast<size_t>(y) * argb.w;
        for (int x = 0; x < argb.w; ++x) {
            out[x] = static_cast<Uint8>(row[x] >> 24);
            lowest = std::min(lowest, out[x]);
        }
    }
    if (lowest == 255) return {};
    return alpha;
}

// Bytes of every picture decoded and held now.
size_t heldBytes = 0;

} // namespace

size_t decodedPictureBytes() {
    return heldBytes;
}

Image::Image(SurfacePtr pixels, std::vector<SDL_Rect> frames, int flags, std::string path)
    : frames_(std::move(frames)), serial_(nextImageSerial++), flags_(flags), path_(std::move(path)) {
    width_ = frames_.front().w;
    height_ = frames_.front().h;
    stripWidth_ = pixels->w;
    stripHeight_ = pixels->h;
    takePixels(std::move(pixels));
}

Image::Image(std::string path, int stripWidth, int stripHeight, std::vector<SDL_Rect> frames, int flags)
    : frames_(std::move(frames)), serial_(nextImageSerial++), flags_(flags), path_(std::move(path)),
      stripWidth_(stripWidth), stripHeight_(stripHeight) {
    width_ = frames_.front().w;
    height_ = frames_.front().h;
}

void Image::takePixels(SurfacePtr pixels) {
    pixels_ = std::move(pixels);
    heldBytes += decodedBytes();
    alpha_ = alphaOf(*pixels_);
    visibleParts_.clear();
    opaqueFrames_.clear();
    for (const SDL_Rect& cell : frames_) {
        visibleParts_.push_back(visiblePartOf(cell));
        opaqueFrames_.push_back(isOpaque(cell));
    }
    state_ = Pixels::decoded;
}

void Image::decode() {
    if (state_ != Pixels::waiting) return;
    bool ownAlpha = false;
    SurfacePtr argb = decodePicture(path_, ownAlpha);
    if (argb && (argb->w != stripWidth_ || argb->h != stripHeight_)) {
        debugLog("Cannot load image : " + path_ + " (its size changed)");
        argb.reset();
    }
    if (!argb) {
        // What cannot be read draws nothing and is not tried again every frame.
        state_ = Pixels::unreadable;
        visibleParts_.assign(frames_.size(), SDL_Rect{0, 0, 0, 0});
        opaqueFrames_.assign(frames_.size(), false);
        return;
    }
    if ((flags_ & IMG_MASKED) && !ownAlpha) applyMask(argb.get());
    takePixels(std::move(argb));
}

bool Image::readable() {
    decode();
    return state_ == Pixels::decoded;
}

void Image::release() {
    if (path_.empty() || (flags_ & IMG_DYNAMIC) || state_ != Pixels::decoded) return;
    dropTexture();
    pixels_.reset();
    pixelsInTexture_ = false;
    alpha_ = {};
    patches_.clear();
    state_ = Pixels::waiting;
    heldBytes -= decodedBytes();
}

size_t Image::decodedBytes() const {
    return static_cast<size_t>(stripWidth_) * stripHeight_ * 4;
}

void Image::dropTexture() {
    if (texture_ && textureGeneration_ == video::generation() && video::renderer())
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

SDL_Rect Image::visiblePartOf(const SDL_Rect& cell) const {
    if (alpha_.empty()) return cell;
    int left = cell.x + cell.w, right = cell.x, top = cell.y + cell.h, bottom = cell.y;
    for (int y = cell.y; y < cell.y + cell.h; ++y)
        for (int x = cell.x; x < cell.x + cell.w; ++x)
            if (alpha_[static_cast<size_t>(y) * stripWidth_ + x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    if (left >= right) return {cell.x, cell.y, 0, 0};
    return {left, top, right - left, bottom - top};
}

bool Image::isOpaque(const SDL_Rect& cell) const {
    if (alpha_.empty()) return true;
    for (int y = cell.y; y < cell.y + cell.h; ++y) {
        const Uint8* row = alpha_.data() + static_cast<size_t>(y) * stripWidth_;
        if (!std::all_of(row + cell.x, row + cell.x + cell.w, [](Uint8 a) { return a == 255; })) return false;
    }
    return true;
}

Image::~Image() {
    dropTexture();
    if (state_ == Pixels::decoded) heldBytes -= decodedBytes();
}

const SDL_Rect& Image::frame(int index) const {
    return index >= 0 && index < frameCount() ? frames_[index] : frames_.front();
}

SDL_Texture* Image::texture() {
    if (texture_ && textureGeneration_ == video::generation()) return texture_;
    texture_ = nullptr;
    SDL_Renderer* renderer = video::renderer();
    if (!renderer) return nullptr;
    // A picture whose texture went with an older renderer is decoded from its file again.
    forgetPixelsOfOldTexture();
    if (!pixels_ && state_ == Pixels::decoded) release();
    decode();
    if (!pixels_) return nullptr;
    if (sharesPixelsWithTexture()) return makeSharedTexture(renderer);
    texture_ = SDL_CreateTextureFromSurface(renderer, pixels_.get());
    if (!texture_) return nullptr;
    useTexture();
    if (!(flags_ & IMG_DYNAMIC) && !video::isSoftware()) pixels_.reset();
    return texture_;
}

void Image::useTexture() {
    textureGeneration_ = video::generation();
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, flags_ & IMG_FILTERED ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

// SDL's software renderer keeps a texture's pixels as a plain surface in memory, where the
// engine's own pass can read them as well: a picture it could decode again is held there only.
bool Image::sharesPixelsWithTexture() const {
    return video::isSoftware() && !path_.empty() && !(flags_ & IMG_DYNAMIC);
}

SDL_Texture* Image::makeSharedTexture(SDL_Renderer* renderer) {
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, stripWidth_,
                                 stripHeight_);
    void* bytes = nullptr;
    int pitch = 0;
    if (texture_ && SDL_LockTexture(texture_, nullptr, &bytes, &pitch) != 0) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (!texture_) return nullptr;
    const auto* from = static_cast<const Uint8*>(pixels_->pixels);
    for (int y = 0; y < stripHeight_; ++y)
        std::copy_n(from + static_cast<size_t>(y) * pixels_->pitch, static_cast<size_t>(stripWidth_) * 4,
                    static_cast<Uint8*>(bytes) + static_cast<size_t>(y) * pitch);
    // The software renderer hands out its own pixels and copies nothing back on unlocking.
    SDL_UnlockTexture(texture_);
    pixels_.reset(SDL_CreateRGBSurfaceWithFormatFrom(bytes, stripWidth_, stripHeight_, 32, pitch,
                                                     SDL_PIXELFORMAT_ARGB8888));
    pixelsInTexture_ = pixels_ != nullptr;
    useTexture();
    return texture_;
}

// Pixels held in a texture went with its renderer when the display was opened again.
void Image::forgetPixelsOfOldTexture() {
    if (!pixelsInTexture_ || textureGeneration_ == video::generation()) return;
    texture_ = nullptr;
    pixels_.reset();
    pixelsInTexture_ = false;
    release();
}

const SDL_Surface* Image::pixels() {
    if (sharesPixelsWithTexture() && video::renderer()) texture();
    forgetPixelsOfOldTexture();
    decode();
    return pixels_.get();
}

const SDL_Rect& Image::visiblePart(int index) {
    decode();
    return index >= 0 && index < frameCount() ? visibleParts_[index] : visibleParts_.front();
}

bool Image::opaque(int index) {
    decode();
    return index >= 0 && index < frameCount() ? opaqueFrames_[index] : opaqueFrames_.front();
}

const std::vector<Patch>& Image::patches(int index) {
    if (index < 0 || index >= frameCount()) index = 0;
    decode();
    static const std::vector<Patch> nothing;
    if (state_ != Pixels::decoded) return nothing;
    if (patches_.empty()) patches_.resize(frames_.size());
    if (patches_[index].empty()) patches_[index] = cutPatches(frames_[index]);
    return patches_[index];
}

namespace {

constexpr int kPatchSide = 32;
enum class Cover { empty, opaque, partly };

Cover coverOf(const std::vector<Uint8>& alpha, int stripWidth, const SDL_Rect& tile) {
    bool anyShown = false, allOpaque = true;
    for (int y = tile.y; y < tile.y + tile.h; ++y) {
        const Uint8* row = alpha.data() + static_cast<size_t>(y) * stripWidth;
        for (int x = tile.x; x < tile.x + tile.w; ++x) {
            anyShown = anyShown || row[x] != 0;
            allOpaque = allOpaque && row[x] == 255;
        }
    }
    return allOpaque ? Cover::opaque : anyShown ? Cover::partly : Cover::empty;
}

} // namespace

std::vector<Patch> Image::cutPatches(const SDL_Rect& cell) const {
    if (alpha_.empty()) return {{cell, true}};
    std::vector<Patch> patches;
    for (int y = cell.y; y < cell.y + cell.h; y += kPatchSide) {
        const int h = std::min(kPatchSide, cell.y + cell.h - y);
        // Neighbouring tiles of one kind along the row make one patch.
        Cover running = Cover::empty;
        for (int x = cell.x; x < cell.x + cell.w; x += kPatchSide) {
            const int w = std::min(kPatchSide, cell.x + cell.w - x);
            const Cover cover = coverOf(alpha_, stripWidth_, {x, y, w, h});
            if (cover != Cover::empty && cover == running)
                patches.back().rect.w += w;
            else if (cover != Cover::empty)
                patches.push_back({{x, y, w, h}, cover == Cover::opaque});
            running = cover;
        }
    }
    if (patches.empty()) patches.push_back({{cell.x, cell.y, 0, 0}, false});
    return patches;
}

Uint8 Image::alphaAt(int index, int x, int y) {
    const SDL_Rect& cell = frame(index);
    if (x < 0 || y < 0 || x >= cell.w || y >= cell.h) return 0;
    decode();
    if (state_ != Pixels::decoded) return 0;
    if (alpha_.empty()) return 255;
    return alpha_[static_cast<size_t>(cell.y + y) * stripWidth_ + cell.x + x];
}

Uint32 Image::pixelAt(int x, int y) const {
    const SDL_Rect& cell = frames_.front();
    if (!(flags_ & IMG_DYNAMIC) || !pixels_ || x < 0 || y < 0 || x >= cell.w || y >= cell.h) return 0;
    return argbAt(pixels_.get(), cell.x + x, cell.y + y);
}

ImagePtr makeImage(SurfacePtr argb, bool ownAlpha, int cellWidth, int cellHeight, int firstCell,
                   int cellCount, int flags, const std::string& path) {
    if (!argb) return nullptr;
    flags = effectiveFlags(flags);
    if ((flags & IMG_MASKED) && !ownAlpha) applyMask(argb.get());
    std::vector<SDL_Rect> frames = cutCells(argb->w, argb->h, cellWidth, cellHeight, firstCell, cellCount);
    if (frames.empty()) return nullptr;
    return std::make_shared<Image>(std::move(argb), std::move(frames), flags, path);
}

SurfacePtr decodePicture(const std::string& path, bool& ownAlpha) {
    bool found = false;
    std::string bytes = loadBytes(path, &found);
    if (!found) {
        debugLog("Cannot find image : " + path);
        return nullptr;
    }
    SDL_RWops* stream =
        bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Only the two formats the game ships are decoded; anything else is damage.
    SurfacePtr decoded;
    std::string problem = "not a PNG or JPEG picture";
    if (stream && !sizeAcceptable(bytes)) {
        SDL_RWclose(stream);
        stream = nullptr;
        problem = "too large";
    }
    if (stream && IMG_isPNG(stream))
        decoded.reset(IMG_LoadPNG_RW(stream));
    else if (stream && IMG_isJPG(stream))
        decoded.reset(IMG_LoadJPG_RW(stream));
    if (stream && !decoded && (IMG_isPNG(stream) || IMG_isJPG(stream))) problem = IMG_GetError();
    if (stream) SDL_RWclose(stream);
    SurfacePtr argb = decoded ? toArgb(decoded.get()) : nullptr;
    if (decoded && !argb) problem = SDL_GetError();
    if (!argb || argb->w <= 0 || argb->h <= 0) {
        debugLog("Cannot load image : " + path + " (" + problem + ")");
        return nullptr;
    }
    ownAlpha = hasOwnAlpha(decoded.get());
    return argb;
}

namespace {

// The cells to cut from a picture; a whole picture is one cell of its own size.
struct Cells {
    bool whole = true;
    int width = 0, height = 0, first = 0, count = 1;

    std::vector<SDL_Rect> cut(int stripWidth, int stripHeight) const {
        if (whole) return {{0, 0, stripWidth, stripHeight}};
        return cutCells(stripWidth, stripHeight, width, height, first, count);
    }
};

// Layouts name pictures relative to their own folder, which is current only while they load.
std::string fileToDecodeAgain(const std::string& path) {
    return absolutePath(resolvePath(path));
}

// Enough of a picture's file for the size its header declares: a JPEG's frame header may follow
// a few other segments first.
constexpr size_t kHeaderBytes = 64 * 1024;

// The first bytes of a picture's file, or all of it when they declare no size.
std::string headerBytes(const std::string& path, bool& found) {
    std::string head = loadHead(path, kHeaderBytes, &found);
    long width = 0, height = 0;
    if (!found || head.size() < kHeaderBytes || declaredSize(head, width, height)) return head;
    return loadBytes(path, &found);
}

// A picture loaded while a group collects: its file is read only for its size, and its pixels
// wait until the group is shown. Without a readable size it is decoded at once.
ImagePtr waitingImage(const std::string& path, const Cells& cells, int flags) {
    bool found = false;
    const std::string bytes = headerBytes(path, found);
    long width = 0, height = 0;
    if (!found || !declaredSize(bytes, width, height) || !sizeAcceptable(bytes) || width <= 0 || height <= 0)
        return nullptr;
    std::vector<SDL_Rect> frames = cells.cut(static_cast<int>(width), static_cast<int>(height));
    if (frames.empty()) return nullptr;
    return std::make_shared<Image>(fileToDecodeAgain(path), static_cast<int>(width), static_cast<int>(height),
                                   std::move(frames), effectiveFlags(flags));
}

ImagePtr decodedImage(const std::string& path, const Cells& cells, int flags) {
    bool ownAlpha = false;
    SurfacePtr argb = decodePicture(path, ownAlpha);
    if (!argb) return nullptr;
    const int width = argb->w, height = argb->h;
    const std::string file = fileToDecodeAgain(path);
    if (cells.whole) return makeImage(std::move(argb), ownAlpha, width, height, 0, 1, flags, file);
    ImagePtr image = makeImage(std::move(argb), ownAlpha, cells.width, cells.height, cells.first, cells.count,
                               flags, file);
    if (!image) debugLog("Cannot cut animation cells of : " + path);
    return image;
}

ImagePtr waitingOrDecodedImage(const std::string& path, const Cells& cells, int flags) {
    ImagePtr image = waitingImage(path, cells, flags);
    return image ? image : decodedImage(path, cells, flags);
}

ImagePtr loadCells(const std::string& path, const Cells& cells, int flags) {
    PictureGroup* group = PictureGroup::collecting();
    if (!group) return decodedImage(path, cells, flags);
    ImagePtr image = waitingOrDecodedImage(path, cells, flags);
    group->add(image);
    return image;
}

} // namespace

ImagePtr loadImage(const std::string& path, int flags) {
    return loadCells(path, Cells{}, flags);
}

ImagePtr loadImageOnUse(const std::string& path, int flags) {
    return waitingOrDecodedImage(path, Cells{}, flags);
}

ImagePtr loadAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount,
                       int flags) {
    return loadCells(path, Cells{false, cellWidth, cellHeight, firstCell, cellCount}, flags);
}

int imageWidth(const ImagePtr& image) {
    return image ? image->width() : 0;
}
int imageHeight(const ImagePtr& image) {
    return image ? image->height() : 0;
}
int imageFrames(const ImagePtr& image) {
    return image ? image->frameCount() : 0;
}

void setImageHandle(const ImagePtr& image, double x, double y) {
    if (!image) return;
    image->handleX = x;
    image->handleY = y;
}

void midHandleImage(const ImagePtr& image) {
    if (!image) return;
    image->handleX = image->width() / 2;
    image->handleY = image->height() / 2;
}

double imageHandleX(const ImagePtr& image) {
    return image ? image->handleX : 0.0;
}
double imageHandleY(const ImagePtr& image) {
    return image ? image->handleY : 0.0;
}

bool imageReadable(const ImagePtr& image) {
    return image && image->readable();
}

int imageAlpha(const ImagePtr& image, int x, int y) {
    return image ? image->alphaAt(0, x, y) : 0;
}

unsigned int imagePixel(const ImagePtr& image, int x, int y) {
    return image ? image->pixelAt(x, y) : 0;
}

} // namespace engine
