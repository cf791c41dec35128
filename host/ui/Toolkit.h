#pragma once
// The interface toolkit as the plug-in reaches it: one suite of the host's
// registry, "Platform Toolkit Suite" 1, whose toolkit object offers every
// area (interface files, modal runs and windows, images, cursors, services).
//
// Every call is made on the main thread. The objects it hands out (windows,
// views, images, cursors) stay valid for the life of the toolkit, or of their
// interface for what an interface file created.

#include "host/BasicSuite.h"
#include "host/ui/Cursor.h"
#include "host/ui/Drawing.h"
#include "host/ui/Interface.h"
#include "host/ui/Services.h"
#include "host/ui/Window.h"

namespace ui {

class Toolkit : public InterfaceLoader,
                public Application,
                public Images,
                public Cursors,
                public Services {
protected:
    ~Toolkit() = default;
};

struct ToolkitSuite {
    static constexpr const char* kName = "Platform Toolkit Suite";
    static constexpr ai::int32 kVersion = 1;

    virtual Toolkit& toolkit() const = 0;

protected:
    ~ToolkitSuite() = default;
};

} // namespace ui
