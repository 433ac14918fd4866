#pragma once
#include <lua.hpp>

#include <string>

#include "gui/lua_script.h"

// A field of a script's environment as text: "nil", "true", "false", or Lua's tostring.
inline std::string luaField(const LuaScript& script, const char* name) {
    lua_State* L = luaState();
    script.pushEnvironment();
    lua_getfield(L, -1, name);
    std::string value;
    if (lua_isnil(L, -1))
        value = "nil";
    else if (lua_isboolean(L, -1))
        value = lua_toboolean(L, -1) ? "true" : "false";
    else if (const char* text = lua_tostring(L, -1))
        value = text;
    else
        value = lua_typename(L, lua_type(L, -1));
    lua_pop(L, 2);
    return value;
}
