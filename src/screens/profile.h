#pragma once

// A player profile and the state of its quest.
class TProfile {
  public:
    // Current quest level number, 1-based.
    int questLevelId = 0;
    // The level piece of music last played, 1 to 3 (0 before the first level).
    int musicN = 0;
};
