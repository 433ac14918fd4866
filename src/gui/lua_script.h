#pragma once
#include <memory>
#include <string>

struct lua_State;

// The script of a layout: one Lua 5.1 chunk run in an environment table of its own, whose
// `self` is the table itself and `super` an empty host object; names the table lacks are
// read from the Lua globals, names it assigns stay in the table. All scripts share one
// process-wide Lua state with the standard libraries.
class LuaScript {
  public:
    // Reads, compiles and runs the script file, then calls its function "start" when it has
    // one. Nothing when the file is missing or does not compile (the failure is logged).
    static std::shared_ptr<LuaScript> load(const std::string& path);
    // Compiles and runs script text; chunkName names it in Lua's messages.
    static std::shared_ptr<LuaScript> fromText(const std::string& text, const std::string& chunkName);

    // Owns the registry reference of an environment table.
    explicit LuaScript(int environmentRef) : environment(environmentRef) {}
    ~LuaScript();
    LuaScript(const LuaScript&) = delete;
    LuaScript& operator=(const LuaScript&) = delete;

    // Calls a function of the script's environment with no arguments; false when the
    // script has no such function. A run-time error is logged.
    bool call(const std::string& function);
    // Pushes the environment table on the shared state's stack (for inspection).
    void pushEnvironment() const;

  private:
    int environment;
};

// The process-wide Lua state, created with the standard libraries on first use.
lua_State* luaState();
