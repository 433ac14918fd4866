#include "screens/tutorial.h"

int TTutorial::mainloop(TEkran&, int, int) {
    return 0;
}
