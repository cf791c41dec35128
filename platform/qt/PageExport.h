#pragma once
// The document's page as a PNG image or a one-page PDF file, painted by the
// picture the canvas paints with (DocumentPicture::paintPage): the same
// paths, the same texts in the document's own fonts, what librsvg draws for
// art made elsewhere; nothing of the host's overlay (hover marks, selection
// bounds). Art outside the page is cut off. Files are written atomically:
// a failed export leaves no file, and an older file at that name as it was.
//
// The PNG has a white ground, as the page shows on the canvas, and says its
// resolution. The PDF's page is the document's page rounded to whole points
// (as Qt's PDF writer keeps page sizes); its paths and texts stay vectors
// with the fonts embedded, and what librsvg draws is an image of
// kPdfResolution dots an inch.

#include <QSize>

#include <filesystem>
#include <memory>
#include <string>

class QGuiApplication;

namespace platform {

class Document;
class FontCatalog;

// PNG resolutions, dots an inch.
inline constexpr double kPointResolution = 72; // a pixel a point, as the canvas at 100 %
inline constexpr double kMinResolution = 10;
inline constexpr double kMaxResolution = 2400;
inline constexpr double kPdfResolution = 300;
// The largest image made, in pixels (a GiB of memory).
inline constexpr double kMaxPixels = 268435456;

// The PNG's size in pixels at `dpi`: the page's points at 72 an inch, each
// side rounded, at least one pixel.
QSize pngSize(const Document& doc, double dpi);

// Each returns an empty string when written, else the reason.
std::string exportPng(const Document& doc, const FontCatalog& fonts,
                      const std::filesystem::path& file, double dpi);
std::string exportPdf(const Document& doc, const FontCatalog& fonts,
                      const std::filesystem::path& file);

// Qt paints only once a QGuiApplication exists. A program without one (the
// command line) holds this while it exports: an application on Qt's
// offscreen platform, which needs no display. Nothing where one exists.
class PaintingApplication {
public:
    PaintingApplication();
    ~PaintingApplication();
    PaintingApplication(const PaintingApplication&) = delete;
    PaintingApplication& operator=(const PaintingApplication&) = delete;

private:
    char name_[9] = "ovrettes";
    char option_[10] = "-platform";
    char platform_[10] = "offscreen";
    char* argv_[4] = {name_, option_, platform_, nullptr};
    int argc_ = 3;
    std::string locale_; // the C library's, before Qt set its own
    std::unique_ptr<QGuiApplication> application_;
};

} // namespace platform
