/*
 * Turns a document's page into PNG or PDF bytes and hands them to an atomic file write. Both
 * exports paint through DocumentPicture::paintPage, differing in the surface and the scale, and
 * encode into a memory buffer first, so a failed encoding returns its reason before the target
 * file is touched. An empty string means success throughout. A QGuiApplication must exist before
 * either export runs; PaintingApplication supplies one where there is none.
 */
#include "platform/qt/PageExport.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/NumberText.h"
#include "platform/document/Document.h"
#include "platform/qt/DocumentPicture.h"

#include "ovrettes/Version.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <clocale>
#include <cmath>

namespace platform {

namespace {

// The page's length at `dpi`, in whole pixels (may be huge or not a number).
double pixels(double points, double dpi) {
    // A 595 point side at 300 dpi is 2479.17, so 2479 pixels.
    return std::max(1.0, std::round(points * dpi / kPointResolution));
}

std::string written(const std::filesystem::path& file, const QByteArray& bytes) {
    const std::string reason =
        writeFileAtomically(file, std::string_view(bytes.constData(), bytes.size()));
    return reason.empty() ? reason : file.string() + ": cannot be exported: " + reason;
}

} // namespace

QSize pngSize(const Document& doc, double dpi) {
    const double w = pixels(doc.page().width, dpi), h = pixels(doc.page().height, dpi);
    // Checked as doubles, before the casts: both sides are at least 1, so a product within the
    // limit also keeps each side within int. 16384 x 16384 is exactly the limit and passes.
    if (!(w * h <= kMaxPixels))
        return {};
    return {static_cast<int>(w), static_cast<int>(h)};
}

namespace {

// The page at `dpi`; a null image when it would be larger than kMaxPixels
// or memory is short.
QImage pageImage(const Document& doc, const FontCatalog& fonts, double dpi) {
    const QSize size = pngSize(doc, dpi);
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // A new QImage holds uninitialised memory, and paintPage paints no ground.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DocumentPicture::paintPage(painter, doc, fonts, dpi / kPointResolution);
    }
    // Set once painted: the canvas's text sizes do not depend on it.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}

} // namespace

std::string exportPng(const Document& doc, const FontCatalog& fonts,
                      const std::filesystem::path& file, double dpi) {
    const QImage image = pageImage(doc, fonts, dpi);
    if (image.isNull()) {
        // Worked out again as doubles, because pngSize gives no numbers for a size it refuses.
        const double w = pixels(doc.page().width, dpi), h = pixels(doc.page().height, dpi);
        return file.string() + ": cannot be exported: an image of " + shortestText(w) + " x " +
               shortestText(h) + " pixels is too large";
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return file.string() + ": cannot be exported: the PNG could not be made";
    return written(file, bytes);
}

std::string exportPdf(const Document& doc, const FontCatalog& fonts,
                      const std::filesystem::path& file) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter is declared after the writer and so destroyed first, which ends the PDF; the
        // closing brace must come before `bytes` is written out.
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Ovrettes ") + QString::fromUtf8(kVersionOvrettes));
        pdf.setResolution(static_cast<int>(kPdfResolution));
        const Page& page = doc.page();
        // ExactMatch keeps Qt from swapping in a near standard size; without margins the painter's
        // origin is the page's corner.
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(page.width, page.height), QPageSize::Point,
                                                QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf))
            return file.string() + ": cannot be exported: the PDF could not be made";
        DocumentPicture::paintPage(painter, doc, fonts, kPdfResolution / kPointResolution);
    }
    return written(file, bytes);
}

PaintingApplication::PaintingApplication() {
    if (QGuiApplication::instance())
        return;
    // Qt takes the environment's locale for the C library too: the program's
    // own number formatting is given back its locale afterwards.
    locale_ = std::setlocale(LC_ALL, nullptr);
    // QGuiApplication keeps references to argc_ and argv_, so they are members that outlive it.
    application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

PaintingApplication::~PaintingApplication() {
    if (!application_)
        return;
    application_.reset();
    std::setlocale(LC_ALL, locale_.c_str());
}

} // namespace platform
