#pragma once
#include <memory>
#include <string>

#include "core/delta_time.h"
#include "core/mouse.h"
#include "engine/font.h"
#include "engine/image.h"

// The shell's global state: asset and user folders, developer flags, the frame timer and mouse,
// the active profile and one long-lived object per screen. Every screen reads and writes these.

class TProfile;
class TLoadingScreen;
class TOptions;
class TProfileManager;
class TMainMenu;
class TMainGame;
class TEnterText;
class TPopUp;
class TStoryScreen;
class TMapScreen;
class TLevelSummary;
class TContinueQuest;
class TCredits;
class TTutorial;
class TShowLevels;
class TSplash;
class TArtifactScreen;
class TGiveArtefact;
class TArtPuzzle;
class TPuzzlePicker;
class TMiniPuzzle;
class TMiniWin;
class TLogo;
class TGlobalSnd;

extern std::string gameDir;
// Defined beside the text files, which substitute it for "#LANG#".
extern std::string language;
extern std::string productName;
extern std::string userDir;

extern int cheatsEnabled;
extern int noSound;
extern int noTutorial;
extern int noLogo;
extern int noStory;

extern float frameDelta;
extern std::shared_ptr<TDeltaTime> frameTimer;
extern TMouse mouse;
extern std::shared_ptr<TGlobalSnd> sound;
extern std::shared_ptr<TProfile> currentProfile;

extern engine::ImagePtr cursorImage;
extern engine::ImagePtr pointImage;
extern engine::FontPtr pauseFont;
extern std::string pauseText;

// The title logo, made by the loading screen and shown by the main menu.
extern std::shared_ptr<TLogo> logo;

extern std::shared_ptr<TLoadingScreen> loadingScreen;
extern std::shared_ptr<TOptions> options;
extern std::shared_ptr<TProfileManager> profileManager;
extern std::shared_ptr<TMainMenu> mainMenu;
extern std::shared_ptr<TMainGame> mainGame;
extern std::shared_ptr<TEnterText> enterText;
extern std::shared_ptr<TPopUp> popUp;
extern std::shared_ptr<TStoryScreen> storyScreen;
extern std::shared_ptr<TMapScreen> mapScreen;
extern std::shared_ptr<TLevelSummary> levelSummary;
extern std::shared_ptr<TContinueQuest> continueQuest;
extern std::shared_ptr<TCredits> credits;
extern std::shared_ptr<TTutorial> tutorial;
extern std::shared_ptr<TShowLevels> showLevels;
extern std::shared_ptr<TSplash> splash;
extern std::shared_ptr<TArtifactScreen> artifactScreen;
extern std::shared_ptr<TGiveArtefact> giveArtefact;
extern std::shared_ptr<TArtPuzzle> artPuzzle;
extern std::shared_ptr<TPuzzlePicker> puzzlePicker;
extern std::shared_ptr<TMiniPuzzle> miniPuzzle;
extern std::shared_ptr<TMiniWin> miniWin;
