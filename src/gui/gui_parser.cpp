#include <string>
#include <unordered_map>

#include "datafile/strings.h"
#include "engine/log.h"
#include "engine/text.h"
#include "gui/gui.h"
#include "gui/lua_script.h"

// Reading a layout file: tokens, declarations and the bodies of blocks.

void guiError(const std::string& message) {
    engine::debugLog("ERROR: " + message);
}

void TGui::parseTokens(const std::string& text) {
    tokens.clear();
    txt.clear();
    line = 1;
    quote = 0;
    for (char c : text) {
        switch (c) {
        case ' ':
            if (quote)
                txt.push_back(c);
            else
                AddToken();
            break;
        case '\n':
            // Inside quotes the line break is dropped and the value goes on.
            if (!quote) AddToken();
            ++line;
            break;
        case ';':
            if (!quote) AddToken();
            break;
        case '"':
            quote = 1 - quote;
            break;
        default:
            txt.push_back(c);
        }
    }
}

void TGui::AddToken() {
    std::string trimmed = engine::trim(txt);
    if (trimmed.empty() || quote != 0) return;
    tokens.push_back(TGuiTOken{line, std::move(trimmed)});
    txt.clear();
}

namespace {
TGuiTOken takeToken(std::deque<TGuiTOken>& tokens) {
    TGuiTOken token = std::move(tokens.front());
    tokens.pop_front();
    return token;
}
} // namespace

void TGui::readObjects() {
    while (!tokens.empty()) {
        std::string keyword = engine::upper(takeToken(tokens).txt);
        if (keyword == "OBJECT")
            addObject();
        else if (keyword == "PROPCLASS")
            addPropClass();
        else if (keyword == "LUASCRIPT")
            addScript();
    }
    CheckObjectsPins();
    CheckObjectsDims();
}

// The body of a block is read without recursion, one level of nested blocks per entry of
// `levels`, so that a hostile file nesting blocks without limit cannot exhaust the stack.
// The messages are those of a recursive reader: a failed nested block reports the line of
// its "{" at every enclosing level.
std::optional<GuiEntries> TGui::readEntrys() {
    struct Level {
        GuiEntries entries;
        int state = 0;
        std::string name;
        int openLine = 0;
    };
    std::vector<Level> levels(1);
    auto fail = [&]() -> std::optional<GuiEntries> {
        for (size_t i = levels.size() - 1; i > 0; --i)
            guiError("Not enough tokens in line " + std::to_string(levels[i].openLine) + "!");
        return std::nullopt;
    };
    while (!tokens.empty()) {
        TGuiTOken token = takeToken(tokens);
        Level& level = levels.back();
        if (token.txt == "}") {
            if (levels.size() == 1) return std::move(level.entries);
            GuiEntries blockEntries = std::move(level.entries);
            levels.pop_back();
            Level& parent = levels.back();
            parent.entries.push_back(std::make_shared<TGuiBlock>(parent.name, std::move(blockEntries)));
            parent.state = 0;
            continue;
        }
        if (level.state == 0) {
            level.name = engine::upper(token.txt);
            level.state = 1;
        } else if (level.state == 2) {
            level.entries.push_back(std::make_shared<TGuiEntry>(level.name, token.txt));
            level.state = 0;
        } else if (token.txt == "=") {
            level.state = 2;
        } else if (token.txt == "{") {
            levels.push_back(Level{});
            levels.back().openLine = token.line;
        } else {
            guiError("Expected '=' or '{' but " + token.txt + " found in line " + std::to_string(token.line) +
                     "!");
            return fail();
        }
    }
    return fail();
}

void TGui::addObject() {
    if (tokens.size() < 3) {
        guiError("Not enough tokens in object declaration!");
        return;
    }
    std::string objectId = engine::upper(takeToken(tokens).txt);
    takeToken(tokens); // the opening brace, whatever it reads
    std::optional<GuiEntries> entries = readEntrys();
    if (!entries) {
        guiError("No data for object '" + objectId + "'!");
        return;
    }
    std::vector<PropertiesPtr> sets = ReadProperties(*entries, "");
    PropertiesPtr standard = sets.front();
    CheckStandardData(*standard);
    std::vector<PropertiesPtr> states(sets.begin() + 1, sets.end());
    objects.append(TGuiObject::create(standard, std::move(states), objectId));
}

void TGui::addPropClass() {
    if (tokens.size() < 3) return;
    std::string name = takeToken(tokens).txt;
    takeToken(tokens);
    std::optional<GuiEntries> entries = readEntrys();
    if (!entries) return;
    // A class keeps only its standard set; its state sets are read and dropped.
    PropertiesPtr propClass = ReadProperties(*entries, "STANDARD").front();
    propClass->id = name;
    propClasses.append(propClass);
    classIndex.try_emplace(engine::upper(name), propClass);
}

void TGui::addScript() {
    if (tokens.size() <= 2) return;
    luaObject = LuaScript::load(datafile::stripQuotes(takeToken(tokens).txt));
}

void TGui::CheckObjectsPins() {
    // The first element of each id, as GetObject finds it, indexed once for the whole pass.
    std::unordered_map<std::string, GuiObjectPtr> firstById;
    for (const GuiObjectPtr& object : objects.members())
        firstById.try_emplace(object->id, object);
    for (const GuiObjectPtr& object : objects.members()) {
        const std::string& target = object->standardProps->pinToString;
        if (target.empty()) continue;
        auto parent = firstById.find(engine::upper(target));
        if (parent != firstById.end()) object->PinMeTo(parent->second);
    }
}

void TGui::CheckObjectsDims() {
    objects.forEach([](const GuiObjectPtr& object) { object->InitObject(); });
}
