/*
 * Each count doubles as the highest picture id of its kind; an int outside the enum gives 0.
 */
#include "games/fruit/pairs/PicData.h"

int PicData::PoolSize(int picType) {
    switch (picType) {
        case static_cast<int>(PicType::Pic): return 20;
        case static_cast<int>(PicType::Number): return 40;
        case static_cast<int>(PicType::Animal): return 12;
        default: return 0;
    }
}
