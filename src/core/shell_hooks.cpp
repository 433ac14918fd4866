/*
 * One process-wide set of hooks, empty until the shell fills them.
 */
#include "core/shell_hooks.h"

ShellHooks& shellHooks() {
    static ShellHooks hooks;
    return hooks;
}
