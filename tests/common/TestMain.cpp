// Shared main of every GoogleTest executable: creates the Qt application object so that
// the main thread has a dispatcher. "--no-app" runs the tests without one.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    bool withApp = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-app") == 0)
            withApp = false;
    }
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QGuiApplication> app;
    if (withApp) {
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    return RUN_ALL_TESTS();
}
