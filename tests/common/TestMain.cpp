// Shared main of every GoogleTest executable: creates the Qt application object so that
// the main thread has a dispatcher. "--no-app" runs the tests without one; "--guarded-app" makes it
// the program's own application object, which reports exceptions that escape an event.
#include <gtest/gtest.h>

#include "foundation/infrastructure/GuardedApplication.h"

#include <QGuiApplication>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    bool withApp = true;
    bool guarded = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-app") == 0)
            withApp = false;
        if (std::strcmp(argv[i], "--guarded-app") == 0)
            guarded = true;
    }
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QGuiApplication> app;
    if (withApp) {
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
        if (guarded)
            app = std::make_unique<Qorvalynx::Infrastructure::GuardedApplication>(argc, argv);
        else
            app = std::make_unique<QGuiApplication>(argc, argv);
    }
    return RUN_ALL_TESTS();
}
