/*
 * Runs layout scripts in one shared Lua state, each chunk in an environment table of its own, kept
 * alive by a registry reference that a LuaScript owns and releases when destroyed. fromText
 * compiles the chunk, gives it that table and runs its body once, so top-level assignments land in
 * the table, then calls start. call later finds functions in that table only. Compile and run
 * errors are logged, not thrown.
 */
#include "gui/lua_script.h"

#include <lua.hpp>

#include "engine/files.h"
#include "engine/log.h"

lua_State* luaState() {
    static lua_State* state = [] {
        lua_State* created = luaL_newstate();
        luaL_openlibs(created);
        return created;
    }();
    return state;
}

namespace {
// Pops the error value Lua left on top, keeping the stack balanced after a failed load or call; a
// non-string error gets a fixed text.
std::string popMessage(lua_State* L) {
    const char* text = lua_tostring(L, -1);
    std::string message = text ? text : "(error object is not a string)";
    lua_pop(L, 1);
    return message;
}

void reportCompileError(const std::string& message) {
    engine::debugLog("Error loading script :\n" + message + "\n");
}

void reportRunError(const std::string& message) {
    engine::debugLog("ERROR\n");
    engine::debugLog(message);
}

// A table with self = itself, super = an empty host object, and the globals behind it.
void pushNewEnvironment(lua_State* L) {
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "self");
    lua_newtable(L);
    lua_setfield(L, -2, "super");
    lua_newtable(L);
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
}
} // namespace

std::shared_ptr<LuaScript> LuaScript::load(const std::string& path) {
    bool ok = false;
    std::string text = engine::loadBytes(path, &ok);
    if (!ok) {
        reportCompileError("cannot open " + path);
        return nullptr;
    }
    return fromText(text, "@" + path);
}

std::shared_ptr<LuaScript> LuaScript::fromText(const std::string& text, const std::string& chunkName) {
    lua_State* L = luaState();
    if (luaL_loadbuffer(L, text.data(), text.size(), chunkName.c_str()) != 0) {
        reportCompileError(popMessage(L));
        return nullptr;
    }
    pushNewEnvironment(L);
    // The stack is now chunk, environment; luaL_ref consumes this copy, then lua_setfenv pops the
    // environment into the chunk, leaving the chunk for lua_pcall.
    lua_pushvalue(L, -1);
    auto script = std::make_shared<LuaScript>(luaL_ref(L, LUA_REGISTRYINDEX));
    lua_setfenv(L, -2);
    // A failing body is only logged: the script is still returned and start is still tried.
    if (lua_pcall(L, 0, 0, 0) != 0) reportRunError(popMessage(L));
    script->call("start");
    return script;
}

LuaScript::~LuaScript() {
    luaL_unref(luaState(), LUA_REGISTRYINDEX, environment);
}

void LuaScript::pushEnvironment() const {
    lua_rawgeti(luaState(), LUA_REGISTRYINDEX, environment);
}

bool LuaScript::call(const std::string& function) {
    lua_State* L = luaState();
    pushEnvironment();
    // Only the script's own functions count, not globals of the same name.
    lua_pushstring(L, function.c_str());
    lua_rawget(L, -2);
    lua_remove(L, -2);
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        return false;
    }
    // True even when the call fails; false means only that no function was found.
    if (lua_pcall(L, 0, 0, 0) != 0) reportRunError(popMessage(L));
    return true;
}
