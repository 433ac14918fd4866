/*
 * Turns the entries of a parsed declaration into property sets. ReadProperties makes the first set
 * from the plain entries, then adds one state set for each nested block and for each OVER, CLICK
 * or UNACTIVE entry naming a class, and tags each state set with its action code.
 * ReadPropertiesOnly applies entries in order: PROPCLASS copies a named class in, other known keys
 * go to a reader from a fixed table, and unknown keys are ignored. Each reader assigns its field,
 * so a later key for the same field replaces an earlier one. Classes are found by upper-case name
 * through classIndex.
 */
#include <functional>
#include <unordered_map>

#include "datafile/strings.h"
#include "datafile/txt_file.h"
#include "engine/image.h"
#include "engine/text.h"
#include "gui/gui.h"
#include "gui/my_font.h"

// Turning the entries of a declaration into property sets.

namespace {
using KeyReader = std::function<void(const TGui&, TProperties&, const std::string&)>;

const std::unordered_map<std::string, KeyReader>& keyReaders() {
    // The table is built once, on first use. Keys must match exactly in upper case, as the parser
    // upper-cases entry names.
    static const std::unordered_map<std::string, KeyReader> readers = {
        {"GFX", [](const TGui& gui, TProperties& p, const std::string& v) { p.img = gui.GetObjectGFX(v); }},
        {"POSITION",
         [](const TGui& gui, TProperties& p, const std::string& v) { p.dim = gui.GetObjectDim(v); }},
        {"ADDDIM",
         [](const TGui& gui, TProperties& p, const std::string& v) { p.addDim = gui.GetObjectDim(v); }},
        {"TEXTADDDIM",
         [](const TGui& gui, TProperties& p, const std::string& v) { p.textAddDim = gui.GetObjectDim(v); }},
        {"RGB", [](const TGui& gui, TProperties& p, const std::string& v) { p.rgb = gui.GetObjectRGB(v); }},
        {"TEXTRGB",
         [](const TGui& gui, TProperties& p, const std::string& v) { p.tRgb = gui.GetObjectRGB(v); }},
        {"TEXTOUTLINE",
         [](const TGui& gui, TProperties& p, const std::string& v) { p.outRgb = gui.GetObjectRGB(v); }},
        {"ALPHA",
         [](const TGui&, TProperties& p, const std::string& v) { p.alpha = newAlpha(engine::toFloat(v)); }},
        {"TEXTALPHA",
         [](const TGui&, TProperties& p, const std::string& v) { p.tAlpha = newAlpha(engine::toFloat(v)); }},
        {"SCALE",
         [](const TGui& gui, TProperties& p, const std::string& v) { gui.GetObjectScaleData(p, v); }},
        {"TEXTSCALE",
         [](const TGui& gui, TProperties& p, const std::string& v) { gui.GetTextScaleData(p, v); }},
        {"TXT", [](const TGui& gui, TProperties& p, const std::string& v) { gui.GetObjectTextData(p, v); }},
        {"FONT", [](const TGui& gui, TProperties& p, const std::string& v) { gui.GetObjectFontData(p, v); }},
        {"ALIGN",
         [](const TGui& gui, TProperties& p, const std::string& v) { p.dimAlign = gui.GetObjectAlign(v); }},
        {"PINTO", [](const TGui&, TProperties& p, const std::string& v) { p.pinToString = v; }},
        {"STEPDELTA",
         [](const TGui&, TProperties& p, const std::string& v) { p.stepP = engine::toFloat(v); }},
        {"LUAONCLICK", [](const TGui&, TProperties& p, const std::string& v) { p.onClick = v; }},
        {"LUAONOVER", [](const TGui&, TProperties& p, const std::string& v) { p.onOver = v; }},
    };
    return readers;
}

int stateCode(const std::string& name) {
    if (name == "OVER") return ACTION_OVER;
    if (name == "CLICK") return ACTION_CLICK;
    if (name == "UNACTIVE") return ACTION_UNACTIVE;
    // Any other name gives ACTION_NONE, meaning the entry is not a state.
    return ACTION_NONE;
}

bool isBlock(const GuiEntryPtr& entry) {
    return dynamic_cast<const TGuiBlock*>(entry.get()) != nullptr;
}

std::vector<std::string> numberList(const std::string& value) {
    return datafile::splitString(value, " ");
}

float floatAt(const std::vector<std::string>& pieces, size_t i) {
    // A missing number reads as 0.
    return i < pieces.size() ? static_cast<float>(engine::toFloat(pieces[i])) : 0.0f;
}

ScalePtr readScale(const std::string& value) {
    std::vector<std::string> pieces = numberList(value);
    // A scale needs two numbers. "2" alone gives null, so the readers keep the previous scale; in
    // "2 3 4" the third number is ignored.
    if (pieces.size() < 2) return nullptr;
    return newScale(floatAt(pieces, 0), floatAt(pieces, 1));
}

void couldNotFindClass(const std::string& name) {
    guiError("Couldn't find properties class '" + name + "'!");
}
} // namespace

std::vector<PropertiesPtr> TGui::ReadProperties(const GuiEntries& entries, const std::string& setId) {
    // The base set always comes first, so callers can take front() as the standard set.
    std::vector<PropertiesPtr> sets{ReadPropertiesOnly(entries, setId)};
    for (const GuiEntryPtr& entry : entries) {
        if (auto* block = dynamic_cast<const TGuiBlock*>(entry.get())) {
            PropertiesPtr state = ReadPropertiesOnly(block->entrys, block->name);
            // A block named OVER becomes ACTION_OVER. A block with any other name gets ACTION_NONE
            // but is still added.
            state->action = stateCode(state->id);
            sets.push_back(state);
            continue;
        }
        // A plain entry such as "OVER = Bright" becomes a state built from class Bright. Other
        // plain entries were already applied to the base set and are skipped here.
        int code = stateCode(entry->name);
        if (code == ACTION_NONE) continue;
        PropertiesPtr stateClass = GetPropertiesClass(entry->value);
        if (!stateClass) {
            couldNotFindClass(entry->value);
            continue;
        }
        PropertiesPtr state = cloneProperties(stateClass);
        state->action = code;
        sets.push_back(state);
    }
    return sets;
}

PropertiesPtr TGui::ReadPropertiesOnly(const GuiEntries& entries, const std::string& setId) {
    auto props = std::make_shared<TProperties>();
    // The id is kept in upper case, so stateCode can compare it directly.
    props->id = engine::upper(setId);
    for (const GuiEntryPtr& entry : entries) {
        // Blocks are skipped here; ReadProperties turns them into state sets.
        if (isBlock(entry)) continue;
        if (entry->name == "PROPCLASS") {
            // The class is applied where it stands among the entries, so keys after it are applied
            // after the class's values.
            inheritClass(*props, entry->value);
            continue;
        }
        auto reader = keyReaders().find(entry->name);
        if (reader != keyReaders().end()) reader->second(*this, *props, entry->value);
    }
    return props;
}

void TGui::inheritClass(TProperties& props, const std::string& className) const {
    PropertiesPtr propClass = GetPropertiesClass(className);
    if (propClass)
        props.copyFromProperties(*propClass);
    else
        couldNotFindClass(className);
}

PropertiesPtr TGui::GetPropertiesClass(const std::string& name) const {
    // The lookup ignores case, because classes are indexed under upper-case names.
    auto found = classIndex.find(engine::upper(name));
    return found == classIndex.end() ? nullptr : found->second;
}

void TGui::CheckStandardData(TProperties& props) const {
    // The standard set gets white, 1 x 1, opaque and zero offset for whatever it lacks, so state
    // sets can always fall back to it.
    if (!props.rgb) props.rgb = newRGB(255, 255, 255);
    if (!props.scale) props.scale = newScale(1, 1);
    if (!props.alpha) props.alpha = newAlpha(1);
    if (!props.addDim) props.addDim = newDim(0, 0);
    // Text records get defaults only when the standard set has text.
    if (props.txt.empty()) return;
    if (!props.tScale) props.tScale = newScale(1, 1);
    if (!props.tAlpha) props.tAlpha = newAlpha(1);
    if (!props.tRgb) props.tRgb = newRGB(255, 255, 255);
}

int TGui::GetObjectAlign(const std::string& value) const {
    std::string word = engine::upper(value);
    if (word == "LEFT") return ALIGN_LEFT;
    if (word == "UP") return ALIGN_UP;
    if (word == "DOWN") return ALIGN_DOWN;
    if (word == "RIGHT") return ALIGN_RIGHT;
    // The value is upper-cased first, so case does not matter; any other word gives ALIGN_NONE.
    return ALIGN_NONE;
}

ImgPtr TGui::GetObjectGFX(const std::string& value) const {
    ImgPtr image = getGuiImage(value, engine::IMG_DEFAULT);
    // The handle is put in the centre so the image draws centred on the element's position.
    centreGuiImage(image);
    return image;
}

DimPtr TGui::GetObjectDim(const std::string& value) const {
    std::vector<std::string> pieces = numberList(value);
    // For example, "10 20" gives x 10, y 20, w 0 and h 0.
    auto dim = newDim(floatAt(pieces, 0), floatAt(pieces, 1));
    dim->w = floatAt(pieces, 2);
    dim->h = floatAt(pieces, 3);
    return dim;
}

RGBPtr TGui::GetObjectRGB(const std::string& value) const {
    std::vector<std::string> pieces = numberList(value);
    auto channel = [&](size_t i) {
        // A missing channel is full; for example, "128" gives 128, 255, 255.
        return i < pieces.size() ? static_cast<float>(engine::toInt(pieces[i])) : 255.0f;
    };
    return newRGB(channel(0), channel(1), channel(2));
}

void TGui::GetObjectScaleData(TProperties& props, const std::string& value) const {
    if (ScalePtr scale = readScale(value)) props.scale = scale;
}

void TGui::GetTextScaleData(TProperties& props, const std::string& value) const {
    if (ScalePtr scale = readScale(value)) props.tScale = scale;
}

void TGui::GetObjectTextData(TProperties& props, const std::string& value) const {
    // A reference must be in brackets and longer than five characters; "[ab]" stays plain text.
    // The #LANG# placeholder is replaced with the current language before lookup.
    bool reference = value.size() > 5 && value.front() == '[' && value.back() == ']';
    if (!reference) {
        props.txt = value;
        return;
    }
    props.txt = resolveTextRef(engine::replaceAll(value, "#LANG#", language));
}

void TGui::GetObjectFontData(TProperties& props, const std::string& value) const {
    // A font needs its file and a pixel size; anything less names no font.
    std::vector<std::string> pieces = datafile::splitString(value, "|");
    // "arial.ttf" without a size, or a size of 0 or less, sets no font and keeps any earlier one.
    if (pieces.size() < 2) return;
    int size = engine::toInt(pieces[1]);
    if (size <= 0) return;
    props.font = getFont(pieces[0], size);
}
