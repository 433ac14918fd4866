#pragma once
#include "asset_sink.h"

// Each group of assets, drawn or synthesised into the sink. Every function
// seeds its own random generator, so the groups can run in any order or thread.
void makeChips(AssetSink& sink);
void makeBoard(AssetSink& sink);
void makeFramePieces(AssetSink& sink);
void makeBackgrounds(AssetSink& sink);
void makeParticles(AssetSink& sink);
void makeCaptions(AssetSink& sink);
void makeBranding(AssetSink& sink);
void makeGameScreen(AssetSink& sink);
void makeOptions(AssetSink& sink);
void makeMainMenu(AssetSink& sink);
void makeDialogs(AssetSink& sink);
void makeQuestPanels(AssetSink& sink);
void makeMapPicture(AssetSink& sink);
void makeMapMarkers(AssetSink& sink);
void makeMapFrames(AssetSink& sink);
void makeSoundEffects(AssetSink& sink);
void makeStoryPrologue(AssetSink& sink); // the story's chapter 0
void makeStoryMeadow(AssetSink& sink);   // chapters 1 and 2
void makeStoryLake(AssetSink& sink);     // chapters 3 and 4
void makeStoryDunes(AssetSink& sink);    // chapters 5 and 6
void makeStoryCaves(AssetSink& sink);    // chapters 7 and 8
void makeStoryHeights(AssetSink& sink);  // chapters 9 and 10
void makeStoryEnding(AssetSink& sink);   // chapter 11
void makeStoryScreen(AssetSink& sink);
void makeTips(AssetSink& sink);
void makeArtifacts(AssetSink& sink);      // the Sunstone's shards and the screens around them
void makePuzzlePictures(AssetSink& sink); // the ten pictures of the pairs puzzle and their thumbnails
void makePuzzleScreens(AssetSink& sink);  // the picker, the puzzle's backdrop and its popup
int musicPieceCount();
void makeMusicPiece(AssetSink& sink, int index);
