#pragma once
#include <memory>
#include <string>

#include "engine/font.h"
#include "gui/img.h"
#include "gui/records.h"

// State codes of a property set.
enum GuiAction { ACTION_NONE = 0, ACTION_OVER = 1, ACTION_CLICK = 2, ACTION_UNACTIVE = 3 };

// Alignment codes of an element against the element it is pinned to.
enum GuiAlign { ALIGN_NONE = 0, ALIGN_LEFT = 1, ALIGN_UP = 2, ALIGN_DOWN = 3, ALIGN_RIGHT = 4 };

// One property set of a layout: the standard look of an element, the look of one of its
// states, a named set, or a property class that other sets inherit from.
struct TProperties {
    std::string id;
    int action = ACTION_NONE;
    int visible = 0;
    int active = 0;
    DimPtr dim = std::make_shared<TDim>();
    int dimAlign = ALIGN_NONE;
    DimPtr addDim;
    AlphaPtr alpha;
    ShadowPtr shadow;
    ScalePtr scale;
    ImgPtr img;
    RGBPtr rgb;
    std::string txt;
    AlphaPtr tAlpha;
    ShadowPtr tShadow;
    ScalePtr tScale;
    RGBPtr tRgb;
    engine::FontPtr font;
    RGBPtr outRgb;
    DimPtr textAddDim;
    std::string onClick;
    std::string onOver;
    std::string pinToString;
    std::string url;
    std::string fontUrl;
    float stepP = 1.0f;

    // Inherits from a class: the state code, flags, urls and step speed always; the looks
    // only where this set has none yet. The position, offset, pin, id and scripts stay.
    void copyFromProperties(const TProperties& source);
};

using PropertiesPtr = std::shared_ptr<TProperties>;

// A new set inheriting everything a class passes on; empty for an empty source.
PropertiesPtr cloneProperties(const PropertiesPtr& source);
