#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gui/properties.h"

// One button, label or picture of a layout. It takes its size from its image or text, its
// place from its declared position, alignment and pin, follows the mouse every frame
// (normal, hover, pressed, inactive), eases between its standard look and the look of its
// state, and draws its image and its text.
class TGuiObject : public std::enable_shared_from_this<TGuiObject> {
  public:
    PropertiesPtr standardProps;
    PropertiesPtr actProps;
    PropertiesPtr docProps;
    std::vector<PropertiesPtr> properties;
    TDim dim;
    float per = 0.0f;
    float dPer = 0.0f;
    float stepPer = 0.0f;
    float stepDelta = 1.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    std::string id;
    int visible = 1;
    int active = 1;
    float alpha = 1.0f;
    // Pins refer to elements the layout owns; they own nothing, so no pin can form a cycle.
    std::vector<std::weak_ptr<TGuiObject>> objects;
    std::weak_ptr<TGuiObject> pinTo;
    int over = 0;
    int clicked = 0;
    int holded = 0;
    int lastAction = 0;
    int wasRemembered = 0;
    float startCX = 0.0f, startCY = 0.0f;

    // A new element of a layout; its size is computed at once.
    static std::shared_ptr<TGuiObject> create(const PropertiesPtr& standard,
                                              std::vector<PropertiesPtr> states, const std::string& objectId);

    // Draws the element displaced by (dx, dy) x (1 - t) from its rest centre; the mouse
    // rectangle stays where it is.
    void VectorMe(float dx, float dy, float t);
    void SetState(int isVisible, int isActive);

    void InitDim();
    void InitObject();
    void PinMeTo(const std::shared_ptr<TGuiObject>& parent);

    PropertiesPtr GetPropertiesByAction(int action) const;
    PropertiesPtr GetPropertiesById(const std::string& setId) const;

    void update();
    void draw();

  private:
    void _InitPosition();
    void _InitPosByAlign(const TGuiObject& parent);
    void _InitDimByImg();
    void _InitDimByTxt();
    void _updateOver();
    void _updatePer();

    void _drawImage();
    void _drawOnlyProps(const TProperties& set);
    void _drawNormalImages();
    void _drawImageStep();
    float CountXStep() const;
    float CountYStep() const;

    void _drawText();
    void _drawMyText(const std::string& text, float x, float y) const;
    void _drawTextProps(const TProperties& set, float factor);
    void _drawTextPropsOutline(const TProperties& set, float offsetX, float offsetY);
    void _drawNormalTexts();
    void _drawTextStep();
};

using GuiObjectPtr = std::shared_ptr<TGuiObject>;
