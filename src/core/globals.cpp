/*
 * Defines the shell's shared state: the game folder, the developer flags starting off, and every
 * profile, sound and screen pointer starting empty until code creates its object.
 */
#include "core/globals.h"

// Ends in a slash because gameFile joins it to relative paths by plain concatenation: "game/" +
// "data/tips.txt".
std::string gameDir = "game/";
std::string productName;
std::string userDir;

int cheatsEnabled = 0;
int noSound = 0;
int noTutorial = 0;
int noLogo = 0;
int noStory = 0;

// One target frame, so easeToward moves by exactly speed per step until frameDelta is next set.
float frameDelta = 1.0f;
std::shared_ptr<TDeltaTime> frameTimer;
TMouse mouse;
std::shared_ptr<TGlobalSnd> sound;
std::shared_ptr<TProfile> currentProfile;

engine::ImagePtr cursorImage;
engine::ImagePtr pointImage;
engine::FontPtr pauseFont;
std::string pauseText;

std::shared_ptr<TLogo> logo;

std::shared_ptr<TLoadingScreen> loadingScreen;
std::shared_ptr<TOptions> options;
std::shared_ptr<TProfileManager> profileManager;
std::shared_ptr<TMainMenu> mainMenu;
std::shared_ptr<TMainGame> mainGame;
std::shared_ptr<TEnterText> enterText;
std::shared_ptr<TPopUp> popUp;
std::shared_ptr<TStoryScreen> storyScreen;
std::shared_ptr<TMapScreen> mapScreen;
std::shared_ptr<TLevelSummary> levelSummary;
std::shared_ptr<TContinueQuest> continueQuest;
std::shared_ptr<TCredits> credits;
std::shared_ptr<TTutorial> tutorial;
std::shared_ptr<TShowLevels> showLevels;
std::shared_ptr<TSplash> splash;
std::shared_ptr<TArtifactScreen> artifactScreen;
std::shared_ptr<TGiveArtefact> giveArtefact;
std::shared_ptr<TArtPuzzle> artPuzzle;
std::shared_ptr<TPuzzlePicker> puzzlePicker;
std::shared_ptr<TMiniPuzzle> miniPuzzle;
std::shared_ptr<TMiniWin> miniWin;
