/*
 * Checks LuaScript: fromText compiles a chunk into its own environment table, runs it and then
 * calls start if it exists. luaField reads a field of that environment, and globalField reads the
 * shared globals. Errors are captured by LogCapture as separate log lines.
 */
#include <gtest/gtest.h>

#include "gui/lua_script.h"
#include "gui_test_support.h"
#include "lua_probe.h"

namespace {

std::string globalField(const char* name) {
    lua_State* L = luaState();
    lua_getglobal(L, name);
    // Only nil or not matters here: it shows whether a script leaked into the globals.
    std::string value = lua_isnil(L, -1) ? "nil" : "set";
    lua_pop(L, 1);
    return value;
}

TEST(GuiLua, EachScriptHasItsOwnEnvironmentWithGlobalsBehindIt) {
    LogCapture log;
    // math is found through the globals behind the environment: y = 1 + floor(1.5) = 2. b's start
    // sees nil for x because a's x lives only in a's environment.
    auto a = LuaScript::fromText("x = 1\nfunction start() y = x + math.floor(1.5) end", "a");
    auto b = LuaScript::fromText("function start() seen = x; started = true end", "b");
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(luaField(*a, "x"), "1");
    EXPECT_EQ(luaField(*a, "y"), "2");
    EXPECT_EQ(luaField(*b, "seen"), "nil");
    EXPECT_EQ(luaField(*b, "started"), "true");
    EXPECT_EQ(globalField("x"), "nil");
    EXPECT_EQ(globalField("start"), "nil");
    EXPECT_TRUE(log.text().empty()) << log.text();
}

TEST(GuiLua, SelfIsTheEnvironmentAndSuperIsAnEmptyHostObject) {
    // getfenv(1) returns the running chunk's environment, so self is that environment, and super
    // is an empty table.
    auto script = LuaScript::fromText("same = rawequal(self, getfenv(1))\n"
                                      "superType = type(super)\n"
                                      "superEmpty = next(super) == nil\n"
                                      "self.viaSelf = 5",
                                      "selfcheck");
    ASSERT_TRUE(script);
    EXPECT_EQ(luaField(*script, "same"), "true");
    EXPECT_EQ(luaField(*script, "superType"), "table");
    EXPECT_EQ(luaField(*script, "superEmpty"), "true");
    EXPECT_EQ(luaField(*script, "viaSelf"), "5");
}

TEST(GuiLua, AScriptWithoutStartRunsItsChunkOnly) {
    LogCapture log;
    auto script = LuaScript::fromText("value = 42", "nostart");
    ASSERT_TRUE(script);
    EXPECT_EQ(luaField(*script, "value"), "42");
    // call returns false for a function that does not exist, and logs nothing.
    EXPECT_FALSE(script->call("start"));
    EXPECT_TRUE(log.text().empty());
}

TEST(GuiLua, ErrorsAreReportedInTheGamesWords) {
    struct Case {
        const char* text;
        std::vector<std::string> log;
        bool created;
    } cases[] = {
        {"x = = 1", {"Error loading script :", "bad.lua:1: unexpected symbol near '='", ""}, false},
        {"x = nil + 1", {"ERROR", "", "bad.lua:1: attempt to perform arithmetic on a nil value"}, true},
        {"function start() error('boom') end", {"ERROR", "", "bad.lua:1: boom"}, true},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto script = LuaScript::fromText(c.text, "@bad.lua");
        EXPECT_EQ(static_cast<bool>(script), c.created) << c.text;
        EXPECT_EQ(log.lines(), c.log) << c.text;
    }
}

TEST(GuiLua, AMissingScriptReportsLikeACompileFailure) {
    LogCapture log;
    // A file that cannot be opened is logged in the same three lines as a compile failure.
    EXPECT_FALSE(LuaScript::load("no/such/script.lua"));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"Error loading script :", "cannot open no/such/script.lua", ""}));
}

} // namespace
