// The desktop application's tests run real Qt widgets, on the offscreen
// platform unless another one is asked for.

#include "platform/core/TemporaryFolder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Nothing a test runs may write into the user's configuration.
    const platform::TemporaryFolder config("ovrettes-config");
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
