/*
 * Makes the sun of a new system, 700 000 km and 1.9E30 kg.
 */
#include "model/tsun.h"

TSun initialSun()
{
    return TSun{QStringLiteral("Солнце"), 700000.0L, 1.9e30L};
}
