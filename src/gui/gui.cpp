/*
 * Loads a screen's layout from a file. Each frame it refreshes the elements, records which one the
 * mouse is over and which was clicked, and draws them. LoadMe reads the file, switches into the
 * file's folder so that relative paths resolve there, and then runs the tokenizer and the object
 * reader. A guard object returns to the earlier directory afterwards. Lookups compare ids in upper
 * case, so callers may pass any case.
 */
#include "gui/gui.h"

#include "datafile/txt_file.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"
#include "gui/lua_script.h"

TGui::TGui() = default;
TGui::~TGui() = default;

GuiPtr loadGui(const std::string& path) {
    auto gui = std::make_shared<TGui>();
    gui->LoadMe(path);
    return gui;
}

namespace {
// Returns to a directory when it goes out of scope, also when loading ends the program.
class DirectoryReturn {
  public:
    explicit DirectoryReturn(std::string dir) : dir_(std::move(dir)) {}
    ~DirectoryReturn() { engine::changeDir(dir_); }
    DirectoryReturn(const DirectoryReturn&) = delete;
    DirectoryReturn& operator=(const DirectoryReturn&) = delete;

  private:
    std::string dir_;
};
} // namespace

void TGui::LoadMe(const std::string& path) {
    std::string filePath = engine::replaceAll(path, "#LANG#", language);
    myPath = filePath;
    bool ok = false;
    std::string text = engine::loadText(filePath, &ok);
    if (!ok) {
        guiError("Couldn't find gui file '" + filePath + "'!");
        return;
    }
    remPath = engine::absolutePath(engine::currentDir());
    // The guard is created only after the file was read, so a missing file leaves the directory
    // untouched. Its destructor restores remPath however parsing exits.
    DirectoryReturn back(remPath);
    std::string folder = engine::folderPart(filePath);
    if (!folder.empty()) engine::changeDir(folder);
    parseTokens(text);
    readObjects();
}

void TGui::update() {
    if (visible == 0) return;
    // Hover, click and hold are cleared every frame before the lock check, so a locked layout
    // reports none of them while its elements keep their last state.
    over = nullptr;
    click = nullptr;
    holded = nullptr;
    if (locked != 0) return;
    objects.forEach([this](const GuiObjectPtr& object) {
        object->update();
        if (object->over == 1) over = object;
        if (object->clicked == 1) click = object;
    });
    // A keyboard activation overrides any mouse click found in the same frame.
    if (GuiObjectPtr pressed = keys.update(objects.members())) click = pressed;
}

void TGui::draw() {
    if (visible != 1) return;
    objects.forEach([](const GuiObjectPtr& object) { object->draw(); });
    keys.draw(objects.members());
}

int TGui::clickedItem(const std::string& objectId) const {
    return click && click->id == engine::upper(objectId) ? 1 : 0;
}

int TGui::overItem(const std::string& objectId) const {
    return over && over->id == engine::upper(objectId) ? 1 : 0;
}

GuiObjectPtr TGui::GetObject(const std::string& objectId) const {
    std::string wanted = engine::upper(objectId);
    for (const GuiObjectPtr& object : objects.members())
        if (object->id == wanted) return object;
    return nullptr;
}

void TGui::show() {
    visible = 1;
}
void TGui::hide() {
    visible = 0;
}
void TGui::Lock() {
    locked = 1;
}
void TGui::Unlock() {
    locked = 0;
}

void TGui::setGuiAlpha(float a) {
    // Sets each element's own alpha; the layout stores no alpha of its own.
    objects.forEach([a](const GuiObjectPtr& object) { object->alpha = a; });
}

void TGui::setLuaUpdate(int flag) {
    mustUpdateLua = flag;
}

void TGui::VectorMe(float dx, float dy, float t) {
    objects.forEach([=](const GuiObjectPtr& object) { object->VectorMe(dx, dy, t); });
}

void TGui::printObjects() const {
    for (const GuiObjectPtr& object : objects.members())
        engine::debugLog("ob.id = " + object->id);
}
