/*
 * Creates the single registry on the first call to instance().
 */
#include "app/pointercenter.h"

PointerCenter *PointerCenter::instance()
{
    static PointerCenter center;
    return &center;
}
