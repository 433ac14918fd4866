#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/list.h"
#include "gui/gui_entry.h"
#include "gui/gui_object.h"
#include "gui/key_focus.h"
#include "gui/properties.h"

class LuaScript;

// A screen's layout, read from a ".gui" file: its elements in declaration order, the
// property classes they inherit from, and an optional Lua script. Updated and drawn once
// per frame; the screen asks it which element the mouse is over and which was clicked.
class TGui {
  public:
    engine::List<TGuiObject> objects;
    engine::List<TProperties> propClasses;
    GuiObjectPtr over;
    GuiObjectPtr click;
    GuiObjectPtr holded;
    int visible = 1;
    std::string id;
    // Parser state.
    std::deque<TGuiTOken> tokens;
    std::string txt;
    int line = 0;
    int quote = 0;
    std::string myPath;
    int mustUpdateLua = 0;
    std::shared_ptr<LuaScript> luaObject;
    int locked = 0;
    std::string remPath;
    // The keyboard's way through the buttons; a key's press is reported like a click.
    KeyFocus keys;

    TGui();
    ~TGui();

    // Reads the layout file (with "#LANG#" replaced by the language); relative paths inside
    // it resolve against the folder of the file.
    void LoadMe(const std::string& path);

    // ---- per frame ----
    void update();
    void draw();
    int clickedItem(const std::string& objectId) const;
    int overItem(const std::string& objectId) const;
    GuiObjectPtr GetObject(const std::string& objectId) const;
    void show();
    void hide();
    void Lock();
    void Unlock();
    void setGuiAlpha(float a);
    void setLuaUpdate(int flag);
    void VectorMe(float dx, float dy, float t);
    void printObjects() const;

    // ---- parsing ----
    void parseTokens(const std::string& text);
    void readObjects();
    // The entries up to the closing "}", or nothing when the tokens run out or on an error.
    std::optional<GuiEntries> readEntrys();
    void addObject();
    void addPropClass();
    void addScript();
    std::vector<PropertiesPtr> ReadProperties(const GuiEntries& entries, const std::string& setId);
    PropertiesPtr ReadPropertiesOnly(const GuiEntries& entries, const std::string& setId);
    PropertiesPtr GetPropertiesClass(const std::string& name) const;
    void CheckStandardData(TProperties& props) const;
    void CheckObjectsPins();
    void CheckObjectsDims();

    // ---- value readers ----
    int GetObjectAlign(const std::string& value) const;
    ImgPtr GetObjectGFX(const std::string& value) const;
    DimPtr GetObjectDim(const std::string& value) const;
    RGBPtr GetObjectRGB(const std::string& value) const;
    void GetObjectScaleData(TProperties& props, const std::string& value) const;
    void GetTextScaleData(TProperties& props, const std::string& value) const;
    void GetObjectTextData(TProperties& props, const std::string& value) const;
    void GetObjectFontData(TProperties& props, const std::string& value) const;

  private:
    void AddToken();
    void inheritClass(TProperties& props, const std::string& className) const;

    // The first class of each upper-case name, so that lookups stay fast in big files.
    std::unordered_map<std::string, PropertiesPtr> classIndex;
};

using GuiPtr = std::shared_ptr<TGui>;

// A new layout read from a file; a missing file gives an empty layout and a log line.
GuiPtr loadGui(const std::string& path);

// One parser message line: "ERROR: " + message.
void guiError(const std::string& message);
