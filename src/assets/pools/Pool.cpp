#include "assets/pools/Pool.h"

Pool& Pool::inst() {
    static Pool* instance = new Pool();
    return *instance;
}
