#include "support/shards.h"

#include <gtest/gtest.h>

#include "puzzles/artifact.h"
#include "screens/profile.h"

namespace sqtest {

void holdShards(TProfile& profile, std::initializer_list<int> ids) {
    profile.artifacts.clear();
    for (int id : ids) {
        const auto shard = findArtifact(id);
        EXPECT_TRUE(shard) << "the catalogue has no shard " << id;
        profile.collectArtifact(shard);
    }
}

} // namespace sqtest
