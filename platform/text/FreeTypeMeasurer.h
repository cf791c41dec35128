#pragma once
// Text metrics from the fonts of a FontCatalog: FreeType opens the face,
// HarfBuzz shapes the line. Faces stay open and shaped lines are kept, since
// the drawing pass measures the same text many times.

#include "platform/text/FontCatalog.h"
#include "platform/text/TextMeasurer.h"

#include <memory>

namespace platform {

class FreeTypeMeasurer final : public TextMeasurer {
public:
    // The catalog must outlive the measurer.
    explicit FreeTypeMeasurer(const FontCatalog& fonts);
    ~FreeTypeMeasurer() override;
    FreeTypeMeasurer(const FreeTypeMeasurer&) = delete;
    FreeTypeMeasurer& operator=(const FreeTypeMeasurer&) = delete;

    // A font that cannot be opened, or an empty catalog, measures all zeros.
    LineMetrics measure(const std::string& utf8, int fontIndex, double size,
                        double tracking) const override;
    int defaultFont() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
