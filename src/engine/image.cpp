/*
 * Builds Images from picture files or ARGB surfaces, cutting a strip into animation cells, and
 * keeps their pixels in one of three states: waiting (only the size is known), decoded, or
 * unreadable. While a PictureGroup collects, a picture's file is read only for the size its header
 * declares, and the picture joins the group; its pixels are decoded later, possibly through a task
 * that decodeAhead hands to another thread. A shared counter tracks decoded bytes: takePixels
 * raises it, while release and the destructor lower it. Textures belong to one video generation;
 * after the display is opened again, stale textures are dropped and pixels kept only in a texture
 * are decoded again from the file.
 */
#include "engine/image.h"

#include <algorithm>

#include "engine/files.h"
#include "engine/image_data.h"
#include "engine/log.h"
#include "engine/picture_group.h"
#include "engine/picture_size.h"
#include "engine/video.h"

namespace engine {

namespace {

// Each Image takes the next serial, so serials are never reused within a run.
long nextImageSerial = 1;

// IMG_DEFAULT stands for masked plus filtered; any other value is kept exactly as given.
int effectiveFlags(int flags) {
    return flags == IMG_DEFAULT ? IMG_MASKED | IMG_FILTERED : flags;
}

// Cells are numbered row by row. A 100x64 strip cut into 32x32 cells has 3 columns and 2 rows, so
// cell 4 lies at (32, 32). Cutting stops at the first cell outside the strip, so fewer than
// cellCount frames may come back, and none at all when a cell side is zero or below.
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

// Bytes of every picture decoded and held now.
size_t heldBytes = 0;

} // namespace

size_t decodedPictureBytes() {
    return heldBytes;
}

Image::Image(SurfacePtr pixels, std::vector<SDL_Rect> frames, int flags, std::string path)
    : frames_(std::move(frames)), serial_(nextImageSerial++), flags_(flags), path_(std::move(path)) {
    // The first frame gives the picture's size; frames must not be empty, which makeImage and
    // waitingImage check before constructing.
    width_ = frames_.front().w;
    height_ = frames_.front().h;
    stripWidth_ = pixels->w;
    stripHeight_ = pixels->h;
    takePixels(analysePixels(std::move(pixels), frames_));
}

// Holds only the strip size and cells; the pixels are read from the file at the first decode.
Image::Image(std::string path, int stripWidth, int stripHeight, std::vector<SDL_Rect> frames, int flags)
    : frames_(std::move(frames)), serial_(nextImageSerial++), flags_(flags), path_(std::move(path)),
      stripWidth_(stripWidth), stripHeight_(stripHeight) {
    width_ = frames_.front().w;
    height_ = frames_.front().h;
}

StripShape Image::shape() const {
    return {stripWidth_, stripHeight_, flags_, frames_};
}

void Image::takePixels(StripPixels strip) {
    // The visible parts and opaque flags are filled in even on failure, so their lookups still
    // find one entry per frame.
    if (!strip.argb) {
        // What cannot be read draws nothing and is not tried again every frame.
        debugLog(strip.logLine);
        state_ = Pixels::unreadable;
        visibleParts_.assign(frames_.size(), SDL_Rect{0, 0, 0, 0});
        opaqueFrames_.assign(frames_.size(), false);
        return;
    }
    pixels_ = std::move(strip.argb);
    // heldBytes rises only here, when pixels are actually taken.
    heldBytes += decodedBytes();
    alpha_ = std::move(strip.alpha);
    visibleParts_ = std::move(strip.visibleParts);
    opaqueFrames_ = std::move(strip.opaqueFrames);
    state_ = Pixels::decoded;
}

void Image::decode() {
    // Only a waiting picture decodes, so an unreadable one is never tried again and a decoded one
    // keeps its pixels.
    if (state_ != Pixels::waiting) return;
    if (ahead_.valid()) {
        // The result comes from the future of the task that decodeAhead handed out; get waits
        // until that task has run.
        takePixels(ahead_.get());
        return;
    }
    bool found = false;
    const std::string bytes = loadBytes(path_, &found);
    takePixels(decodeStrip(bytes, found, path_, shape()));
}

// The file is read here, on the calling thread; only the decoding runs inside the returned task.
// The caller must run that task before the image's next decode, because decode waits on its
// future.
std::packaged_task<StripPixels()> Image::decodeAhead() {
    // An empty task comes back when there is nothing to decode or a task is already out, so the
    // caller must check it is valid.
    if (state_ != Pixels::waiting || ahead_.valid()) return {};
    bool found = false;
    std::string bytes = loadBytes(path_, &found);
    // The path and shape are captured as copies, so the task never touches the Image itself.
    std::packaged_task<StripPixels()> task([bytes = std::move(bytes), found, path = path_, shape = shape()] {
        return decodeStrip(bytes, found, path, shape);
    });
    ahead_ = task.get_future();
    return task;
}

bool Image::readable() {
    decode();
    return state_ == Pixels::decoded;
}

void Image::release() {
    // Only a static picture with a file to decode again drops its pixels; it goes back to waiting.
    if (path_.empty() || (flags_ & IMG_DYNAMIC) || state_ != Pixels::decoded) return;
    dropTexture();
    pixels_.reset();
    pixelsInTexture_ = false;
    alpha_ = {};
    patches_.clear();
    state_ = Pixels::waiting;
    // decodedBytes depends only on the strip size, so subtracting it after the pixels are gone
    // still matches what takePixels added.
    heldBytes -= decodedBytes();
}

size_t Image::decodedBytes() const {
    return static_cast<size_t>(stripWidth_) * stripHeight_ * 4;
}

void Image::dropTexture() {
    // A texture from an older generation went with its renderer and is not destroyed here.
    if (texture_ && textureGeneration_ == video::generation() && video::renderer())
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

Image::~Image() {
    dropTexture();
    if (state_ == Pixels::decoded) heldBytes -= decodedBytes();
}

const SDL_Rect& Image::frame(int index) const {
    // An index out of range falls back to the first frame.
    return index >= 0 && index < frameCount() ? frames_[index] : frames_.front();
}

SDL_Texture* Image::texture() {
    if (texture_ && textureGeneration_ == video::generation()) return texture_;
    texture_ = nullptr;
    SDL_Renderer* renderer = video::renderer();
    if (!renderer) return nullptr;
    // A picture whose texture went with an older renderer is decoded from its file again.
    forgetPixelsOfOldTexture();
    // On a hardware renderer, pixels dropped after an earlier upload leave a decoded picture with
    // no pixels; release sends it back to waiting so that decode reads the file again.
    if (!pixels_ && state_ == Pixels::decoded) release();
    decode();
    if (!pixels_) return nullptr;
    if (sharesPixelsWithTexture()) return makeSharedTexture(renderer);
    texture_ = SDL_CreateTextureFromSurface(renderer, pixels_.get());
    if (!texture_) return nullptr;
    useTexture();
    // On a hardware renderer a static picture then keeps its pixels only in the texture, while a
    // dynamic one keeps them for pixelAt.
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

// The rows are copied one by one because the texture's pitch may differ from the surface's pitch.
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
    // The new surface wraps the texture's memory rather than owning a copy; pixelsInTexture_
    // records this so the surface is dropped together with the texture's generation.
    pixels_.reset(SDL_CreateRGBSurfaceWithFormatFrom(bytes, stripWidth_, stripHeight_, 32, pitch,
                                                     SDL_PIXELFORMAT_ARGB8888));
    pixelsInTexture_ = pixels_ != nullptr;
    useTexture();
    return texture_;
}

// Pixels held in a texture went with its renderer when the display was opened again.
void Image::forgetPixelsOfOldTexture() {
    // Acts only on pixels that live inside a texture from an older generation.
    if (!pixelsInTexture_ || textureGeneration_ == video::generation()) return;
    texture_ = nullptr;
    pixels_.reset();
    pixelsInTexture_ = false;
    release();
}

const SDL_Surface* Image::pixels() {
    // In shared mode the pixels live in the texture's memory, so the texture is made first to put
    // them there.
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
    // An index out of range uses the first frame's patches.
    if (index < 0 || index >= frameCount()) index = 0;
    decode();
    static const std::vector<Patch> nothing;
    if (state_ != Pixels::decoded) return nothing;
    // The per-frame list is sized on first use and filled one frame at a time; release clears it.
    if (patches_.empty()) patches_.resize(frames_.size());
    if (patches_[index].empty()) patches_[index] = cutPatches(frames_[index]);
    return patches_[index];
}

namespace {

constexpr int kPatchSide = 32;
enum class Cover { empty, opaque, partly };

// A tile is opaque when every alpha byte is 255, partly when any byte is nonzero, and empty
// otherwise.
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
    // A picture with no alpha channel is one opaque patch covering the whole cell.
    if (alpha_.empty()) return {{cell, true}};
    std::vector<Patch> patches;
    for (int y = cell.y; y < cell.y + cell.h; y += kPatchSide) {
        const int h = std::min(kPatchSide, cell.y + cell.h - y);
        // Neighbouring tiles of one kind along the row make one patch.
        Cover running = Cover::empty;
        // In a 70-pixel-wide cell the tiles are 32, 32 and 6 wide. If the first two tiles are
        // opaque and the last is partly covered, the row gives a 64-wide opaque patch and a 6-wide
        // partial one. An empty tile breaks a run.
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
    // A fully empty cell still gets one zero-size patch, so its cached list is not empty and is
    // not cut again on every call.
    if (patches.empty()) patches.push_back({{cell.x, cell.y, 0, 0}, false});
    return patches;
}

Uint8 Image::alphaAt(int index, int x, int y) {
    const SDL_Rect& cell = frame(index);
    // x and y are relative to the frame; anything outside it counts as fully transparent.
    if (x < 0 || y < 0 || x >= cell.w || y >= cell.h) return 0;
    decode();
    if (state_ != Pixels::decoded) return 0;
    // No alpha channel means every pixel is fully opaque.
    if (alpha_.empty()) return 255;
    return alpha_[static_cast<size_t>(cell.y + y) * stripWidth_ + cell.x + x];
}

Uint32 Image::pixelAt(int x, int y) const {
    const SDL_Rect& cell = frames_.front();
    // Only dynamic pictures answer, from the first frame and only with pixels already held; this
    // call never decodes.
    if (!(flags_ & IMG_DYNAMIC) || !pixels_ || x < 0 || y < 0 || x >= cell.w || y >= cell.h) return 0;
    return argbAt(pixels_.get(), cell.x + x, cell.y + y);
}

ImagePtr makeImage(SurfacePtr argb, bool ownAlpha, int cellWidth, int cellHeight, int firstCell,
                   int cellCount, int flags, const std::string& path) {
    if (!argb) return nullptr;
    flags = effectiveFlags(flags);
    // A mask is applied only when the picture has no alpha of its own.
    if ((flags & IMG_MASKED) && !ownAlpha) applyMask(argb.get());
    std::vector<SDL_Rect> frames = cutCells(argb->w, argb->h, cellWidth, cellHeight, firstCell, cellCount);
    if (frames.empty()) return nullptr;
    return std::make_shared<Image>(std::move(argb), std::move(frames), flags, path);
}

SurfacePtr decodePicture(const std::string& path, bool& ownAlpha) {
    bool found = false;
    const std::string bytes = loadBytes(path, &found);
    std::string logLine;
    SurfacePtr argb = decodeFileBytes(bytes, found, path, ownAlpha, logLine);
    if (!argb) debugLog(logLine);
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
    // The path is made absolute while the layout's folder is still current, so a later decode
    // finds the file wherever the current folder has moved.
    return absolutePath(resolvePath(path));
}

// Enough of a picture's file for the size its header declares: a JPEG's frame header may follow
// a few other segments first.
constexpr size_t kHeaderBytes = 64 * 1024;

// The first bytes of a picture's file, or all of it when they declare no size.
std::string headerBytes(const std::string& path, bool& found) {
    std::string head = loadHead(path, kHeaderBytes, &found);
    long width = 0, height = 0;
    // A head shorter than kHeaderBytes is already the whole file. A longer head that declares no
    // size is replaced by the whole file.
    if (!found || head.size() < kHeaderBytes || declaredSize(head, width, height)) return head;
    return loadBytes(path, &found);
}

// A picture loaded while a group collects: its file is read only for its size, and its pixels
// wait until the group is shown. Without a readable size it is decoded at once.
ImagePtr waitingImage(const std::string& path, const Cells& cells, int flags) {
    bool found = false;
    const std::string bytes = headerBytes(path, found);
    long width = 0, height = 0;
    // Any failure here gives null, and waitingOrDecodedImage then decodes the picture at once.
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
    // A whole picture is one cell the size of the picture.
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
    // Outside a collecting group the picture is decoded at once.
    if (!group) return decodedImage(path, cells, flags);
    ImagePtr image = waitingOrDecodedImage(path, cells, flags);
    group->add(image);
    return image;
}

} // namespace

ImagePtr loadImage(const std::string& path, int flags) {
    return loadCells(path, Cells{}, flags);
}

// The picture joins no group; when its size is readable, its pixels wait until first use.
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
    // Integer halves are used: a width of 5 gives a handle of 2.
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
    // Alpha is read from the first frame.
    return image ? image->alphaAt(0, x, y) : 0;
}

unsigned int imagePixel(const ImagePtr& image, int x, int y) {
    return image ? image->pixelAt(x, y) : 0;
}

} // namespace engine
