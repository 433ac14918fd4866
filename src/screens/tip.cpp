#include "screens/tip.h"

#include "core/globals.h"
#include "datafile/rcm_file.h"
#include "datafile/txt_file.h"
#include "datafile/whole_number.h"
#include "engine/files.h"
#include "engine/log.h"

namespace {

TTipImg loadTipImage(const TRCMFile& file, const std::string& key) {
    TTipImg picture;
    const std::string path = gameDir + file.getString(key);
    picture.img = engine::loadImage(path);
    if (!picture.img)
        engine::messageBox("img: " + path + "     FILETYPE: " + std::to_string(engine::fileType(path)));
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
               const engine::FontPtr& font, const engine::FontPtr& font2) {
    const std::string key = "tips::tip" + std::to_string(t) + "::";
    auto tip = std::make_shared<TTip>();
    tip->id = t;
    tip->title = getTextLine(texts, readWholeNumber(file, key + "title"));
    const int pictures = entriesPresent(group, t, "img", readWholeNumber(file, key + "images"));
    for (int k = 1; k <= pictures; ++k)
        tip->images.push_back(loadTipImage(file, key + "img" + std::to_string(k)));
    const int blocks = entriesPresent(group, t, "txt", readWholeNumber(file, key + "texts"));
    for (int k = 1; k <= blocks; ++k)
        tip->texts.push_back(loadTipText(file, key, k, texts, font, font2));
    return tip;
}

} // namespace

std::vector<TipPtr> loadTips(const std::string& path, const TTxtFile& texts, const engine::FontPtr& font,
                             const engine::FontPtr& font2) {
    const auto file = loadDataFile(path);
    std::vector<TipPtr> tips;
    const int count = readWholeNumber(*file, "tips::i");
    for (int t = 1; t <= count; ++t) {
        // A count larger than the tips written (a damaged file) stops at the last tip there is.
        const auto group = file->getGroup({"tips", "tip" + std::to_string(t), ""});
        if (!group) {
            engine::debugLog("The tips file has no tip " + std::to_string(t));
            break;
        }
        tips.push_back(loadTip(*file, *group, t, texts, font, font2));
    }
    return tips;
}
