// Feeds arbitrary bytes to the shard catalogue as "data/artifacts.txt": the catalogue is read as
// the loading screen reads it, every shard looked up by its id, its flight started and its
// glitter sampled from its picture, as the award and the collection do. Nothing may crash, hang
// or read outside a picture, whatever ids, counts, paths and numbers the file holds.
#include <cstdint>

#include "core/game_file.h"
#include "effects/particle.h"
#include "game_state.h"
#include "puzzles/artifact.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    prepareGame("artifacts");
    // One real picture, so that entries naming it have pixels to glitter on.
    writeSmallPicture("game/" + gameFiles::shardPicture(1));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeFile(gameFile(gameFiles::artifactCatalogue), bytesOf(data, size));
    TArtifact::Setup();
    const auto glitter = std::make_shared<ParticleList>();
    for (const ArtifactPtr& shard : catalogue().members()) {
        if (findArtifact(shard->id) == nullptr) std::abort(); // every catalogued id must be found
        shard->ResetStart();
        const TDim slot = TArtifact::slotOf(shard->id);
        for (int attempt = 0; attempt < 25; ++attempt)
            glitterOnShard(*shard, static_cast<float>(slot.x), static_cast<float>(slot.y), 50, glitter);
    }
    ClearParticles(glitter);
    return 0;
}
