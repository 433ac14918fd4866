#pragma once
#include <initializer_list>

class TProfile;

namespace sqtest {

// Gives the profile the catalogue's shards of these ids, in this order, in place of the ones it
// held; the catalogue (TArtifact::Setup) must have been read.
void holdShards(TProfile& profile, std::initializer_list<int> ids);

} // namespace sqtest
