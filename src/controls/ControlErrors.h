#pragma once

#include "foundation/infrastructure/Exceptions.h"

namespace Qorvalynx::Controls {

// The controls raise the foundation's error kinds.
using InvalidOperationError = Infrastructure::InvalidOperationException;
using ArgumentError = Infrastructure::ArgumentException;

} // namespace Qorvalynx::Controls
