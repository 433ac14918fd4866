#pragma once
#include <map>
#include <memory>
#include <vector>

#include "support/state_script.h"

class TStoryPart;

// The steps a player takes on the screens between the menu and a level, for whole runs that
// pass through them on the way to what they test.
namespace sqtest {

// The main menu has faded in and takes clicks.
bool menuReady();

// The map has faded in and no tip is over it.
bool mapReady();

// A player with a quest under way: START on the menu, then RESUME on the continue panel.
void resumeTheQuest(StateScript& script, const std::string& name = "menu");

// A new player's first visit of the map shows its tip: once it is up, OK.
void closeTheMapTip(StateScript& script);

// Once the map is ready, CONTINUE.
void continueOnTheMap(StateScript& script, const std::string& name = "map");

// Turns every story page once it has fully appeared, so a whole run passes through the stories
// the quest tells; counts the pages shown of each story by its number.
class StoryReader {
  public:
    explicit StoryReader(Harness& harness);

    const std::map<int, int>& pagesShown() const { return pagesShown_; }

  private:
    void read();

    Harness& h_;
    std::shared_ptr<TStoryPart> lastTurned_;
    std::map<int, int> pagesShown_;
};

// Closes every tip with OK once it is up; keeps the ids of the tips closed, in order.
class TipCloser {
  public:
    explicit TipCloser(Harness& harness);

    const std::vector<int>& tipsClosed() const { return tipsClosed_; }

  private:
    void close();

    Harness& h_;
    std::vector<int> tipsClosed_;
    long busyUntil_ = 0;
};

} // namespace sqtest
