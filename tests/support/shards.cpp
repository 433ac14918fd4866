/*
 * Replaces the profile's shards with the given ids in order. An id missing from the catalogue
 * fails the test, but collection still goes on.
 */
#include "support/shards.h"

#include <gtest/gtest.h>

#include "puzzles/artifact.h"
#include "screens/profile.h"

namespace sqtest {

void holdShards(TProfile& profile, std::initializer_list<int> ids) {
    profile.artifacts.clear();
    for (int id : ids) {
        EXPECT_TRUE(findArtifact(id)) << "the catalogue has no shard " << id;
        profile.collectArtifact(id);
    }
}

} // namespace sqtest
