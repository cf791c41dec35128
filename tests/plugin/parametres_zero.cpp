// Before the settings are read every parameter is zero or empty, whatever the
// memory held before: no field may be left without an initial value.

#include "Source/Parametres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>

namespace {

TEST(Parametres, ToutEstNulALaConstruction) {
    alignas(Parametres) unsigned char memoire[sizeof(Parametres)];
    std::memset(memoire, 0xA5, sizeof memoire);
    Parametres* p = new (memoire) Parametres; // default-initialised, as the context holds it
    EXPECT_TRUE(*p == Parametres{});
    EXPECT_FALSE(p->PtrTexteLibre.has_value());
    std::destroy_at(p);
}

} // namespace
