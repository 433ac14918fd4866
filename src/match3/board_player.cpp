/*
 * Adds to or takes from the cash, holding it at the int limits instead of wrapping.
 */
#include "match3/board_player.h"

#include <climits>

void BoardPlayer::addCash(int amount) {
    if (amount > 0 && cash > INT_MAX - amount)
        cash = INT_MAX;
    else if (amount < 0 && cash < INT_MIN - amount)
        cash = INT_MIN;
    else
        cash += amount;
}
