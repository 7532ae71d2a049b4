#include "viewmodels/ViewModelsRegistration.h"

#include "foundation/infrastructure/IoC.h"

#include <gtest/gtest.h>

using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::ViewModels::ViewModelsRegistration;

TEST(ViewModelsRegistrationTest, RegistersWithoutResolvingAnything)
{
    IoC::Reset();
    ViewModelsRegistration::RegisterViewModels();
    IoC::Reset();
}
