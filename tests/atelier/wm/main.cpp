// The desktop application under a real window manager: an X server of its
// own (Xvfb) with openbox, and Qt's xcb platform. Both are started here,
// before Qt, and stopped at the end; when either cannot start, the test
// fails saying which.

#include "tests/atelier/wm/Display.h"

#include "platform/core/TemporaryFolder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

// Qt's xcb platform reaches the session bus through libdbus, which keeps a
// buffer for the whole program; the leak checker of the sanitizer build is
// told so (nothing of ours is hidden).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const platform::TemporaryFolder config("ovrettes-config");
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    wm_test::Display display;
    if (const std::string problem = display.start(); !problem.empty()) {
        std::cerr << "test_atelier_wm: " << problem << "\n";
        return 1;
    }
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int status = 0;
    {
        QApplication app(argc, argv);
        status = RUN_ALL_TESTS();
    }
    display.stop();
    return status;
}
