/*
 * Gives access to the one shared Pool, which RunInstance creates and keeps.
 */
#include "assets/pools/Pool.h"
#include "engine/RunInstances.h"

Pool& Pool::inst() {
    return engine::RunInstance<Pool>();
}
