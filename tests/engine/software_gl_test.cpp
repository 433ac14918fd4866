/*
 * Checks which entry names in a device folder count as a graphics device, using a temporary folder
 * in place of the system one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/software_gl.h"
#include "support/temp_folder.h"

namespace {

TEST(SoftwareGl, AGraphicsDeviceIsACardOrRenderNodeOrTheNvidiaControlNode) {
    struct Case {
        std::vector<std::string> nodes;
        bool device;
    } cases[] = {
        {{}, false},           {{"dri/by-path/pci-0000:00:02.0-card"}, false},
        {{"dri/card0"}, true}, {{"dri/renderD128"}, true},
        {{"nvidiactl"}, true}, {{"null", "zero", "dri/by-path/x"}, false},
    };
    for (const auto& c : cases) {
        sqtest::TempFolder dev;
        // by-path entries and unrelated nodes do not count, even when present.
        for (const auto& node : c.nodes)
            dev.write(node, "");
        EXPECT_EQ(engine::hasGraphicsDevice(dev.path()), c.device) << (c.nodes.empty() ? "" : c.nodes[0]);
    }
    EXPECT_FALSE(engine::hasGraphicsDevice("/no/such/dev/folder"));
}

} // namespace
