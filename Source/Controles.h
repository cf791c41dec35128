#pragma once
// The panel's controls that code outside the dialog controller reaches,
// published when the panel is created ("G" + the outlet's name without its
// dialog prefix). Null until then: every user checks.

#include "host/ui/Control.h"

struct Controles {
    ui::Control* GzoneTexteAvant = nullptr;
    ui::Control* GzoneTexteAuto = nullptr;
    ui::Control* GzoneTexteApres = nullptr;
    ui::Control* GzoneAttache = nullptr;
    ui::Control* GzoneLongueurHampe = nullptr;
    ui::Control* GzoneAngleHampe = nullptr;
};
