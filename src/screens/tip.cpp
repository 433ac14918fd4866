#include "screens/tip.h"

#include "core/globals.h"
#include "datafile/rcm_file.h"
#include "datafile/txt_file.h"
#include "datafile/whole_number.h"
#include "engine/log.h"
#include "screens/picture_set.h"

namespace {

// The game's tips file holds 10 tips of at most 2 pictures and 3 text blocks each; these bounds
// leave five times that room and hold a damaged file to a few hundred entries.
constexpr int maxTips = 50;
constexpr int maxTipPictures = 8;
constexpr int maxTipTexts = 8;

TTipImg loadTipImage(const TRCMFile& file, const std::string& key, PictureSet& pictures) {
    TTipImg picture;
    picture.img = pictures.get(gameDir + file.getString(key));
    picture.x = readWholeNumber(file, key, 1);
    picture.y = readWholeNumber(file, key, 2);
    return picture;
}

TTipText loadTipText(const TRCMFile& file, const std::string& key, int k, const TTxtFile& texts,
                     const engine::FontPtr& font, const engine::FontPtr& font2) {
    const std::string block = key + "txt" + std::to_string(k);
    TTipText text;
    text.f = readWholeNumber(file, key + "txtFont" + std::to_string(k));
    const std::string words = getTextLine(texts, readWholeNumber(file, block));
    text.txt = createFormattedText(words, text.f == 0 ? font : font2, readWholeNumber(file, block, 3), 0);
    text.x = readWholeNumber(file, block, 1);
    text.y = readWholeNumber(file, block, 2);
    return text;
}

// How many of the count entries "name1", "name2", ... the tip holds: a damaged count stops at the
// last one written.
int entriesPresent(const TRCMGroup& group, int t, const std::string& name, int count) {
    for (int k = 1; k <= count; ++k)
        if (!group.getEntry(name + std::to_string(k))) {
            engine::debugLog("Tip " + std::to_string(t) + " has no " + name + std::to_string(k));
            return k - 1;
        }
    return count;
}

TipPtr loadTip(const TRCMFile& file, const TRCMGroup& group, int t, const TTxtFile& texts,
               const engine::FontPtr& font, const engine::FontPtr& font2, PictureSet& pictureSet) {
    const std::string key = "tips::tip" + std::to_string(t) + "::";
    auto tip = std::make_shared<TTip>();
    tip->id = t;
    tip->title = getTextLine(texts, readWholeNumber(file, key + "title"));
    const int pictures = entriesPresent(group, t, "img", readCount(file, key + "images", maxTipPictures));
    for (int k = 1; k <= pictures; ++k)
        tip->images.push_back(loadTipImage(file, key + "img" + std::to_string(k), pictureSet));
    const int blocks = entriesPresent(group, t, "txt", readCount(file, key + "texts", maxTipTexts));
    for (int k = 1; k <= blocks; ++k)
        tip->texts.push_back(loadTipText(file, key, k, texts, font, font2));
    return tip;
}

} // namespace

std::vector<TipPtr> loadTips(const std::string& path, const TTxtFile& texts, const engine::FontPtr& font,
                             const engine::FontPtr& font2) {
    const auto file = loadDataFile(path);
    std::vector<TipPtr> tips;
    PictureSet pictures("The tips file");
    const int count = readCount(*file, "tips::i", maxTips);
    for (int t = 1; t <= count; ++t) {
        // A count larger than the tips written (a damaged file) stops at the last tip there is.
        const auto group = file->getGroup({"tips", "tip" + std::to_string(t), ""});
        if (!group) {
            engine::debugLog("The tips file has no tip " + std::to_string(t));
            break;
        }
        tips.push_back(loadTip(*file, *group, t, texts, font, font2, pictures));
    }
    return tips;
}
