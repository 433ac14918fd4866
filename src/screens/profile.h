#pragma once

// A player profile and the state of its quest.
class TProfile {
  public:
    // Current quest level number, 1-based.
    int questLevelId = 0;
};
