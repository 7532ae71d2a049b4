/*
 * Gives random integers from Qt's global generator.
 */
#include "foundation/infrastructure/DefaultRandom.h"

#include <QRandomGenerator>

namespace Qorvalynx::Infrastructure {

int DefaultRandom::Next(int minValue, int maxValue)
{
    // An empty or reversed range gives minValue. Otherwise maxValue is excluded: (1, 3) yields 1
    // or 2.
    if (maxValue <= minValue)
        return minValue;
    return QRandomGenerator::global()->bounded(minValue, maxValue);
}

std::shared_ptr<IRandom> DefaultRandom::Instance()
{
    static const std::shared_ptr<IRandom> instance = std::make_shared<DefaultRandom>();
    return instance;
}

} // namespace Qorvalynx::Infrastructure
