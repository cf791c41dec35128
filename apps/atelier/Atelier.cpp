/*
 * Keeps one document session: the host owns the document, and this class adds the path it belongs
 * to and whether that file came from an open rather than a save. New and opened documents both go
 * in through replace, which sets document and path together. Opening and saving report failure as
 * a non-empty string and change the session's path and flag on success alone.
 */
#include "apps/atelier/Atelier.h"

#include "platform/core/PathOptions.h"
#include "platform/svg/Svg.h"
#include "platform/text/TextServices.h"

namespace platform {

std::string parseArguments(const std::vector<std::string>& args, AtelierArguments& out) {
    const PathOption options[] = {
        {"--prefs", &out.prefs},
        {"--polices", &out.fonts},
        {"--module", &out.module},
    };
    return parsePathOptions(args, 0, options, out.document, "document");
}

Atelier::Atelier(HostOptions options) : host_(std::move(options)) {}

std::string Atelier::name() const {
    return file_.empty() ? "Sans titre" : file_.filename().string();
}

void Atelier::replace(Document document, const std::filesystem::path& file) {
    host_.replaceDocument(std::move(document));
    file_ = file;
}

void Atelier::newDocument() {
    // The empty path is what makes name() answer "Sans titre" until a save gives the document a
    // file.
    replace(Document(host_.text().measurer(), host_.newDocumentSerial()), {});
}

std::string Atelier::open(const std::filesystem::path& file, std::vector<std::string>* warnings) {
    SvgOpened opened =
        openSvg(file, host_.text().measurer(), host_.text().fonts(), host_.newDocumentSerial());
    // Checked before anything is replaced, so a failed open leaves the current document, its path
    // and the caller's warnings as they were.
    if (!opened.document)
        return opened.error.empty() ? file.string() + ": cannot open" : opened.error;
    if (warnings)
        *warnings = std::move(opened.warnings);
    replace(std::move(*opened.document), file);
    fromElsewhere_ = true;
    return {};
}

std::vector<std::string> Atelier::lostOverItsFile() {
    return fromElsewhere_ ? lostOnSave(host_.document()) : std::vector<std::string>{};
}

std::string Atelier::save(const std::filesystem::path& file) {
    host_.documentWillBeWritten();
    std::string error = saveSvg(host_.document(), file, host_.text().fonts());
    if (error.empty()) {
        // On failure the path, the flag and the saved mark stay put, so the document still counts
        // as unsaved under its former name.
        file_ = file;
        fromElsewhere_ = false;
        host_.history().markSaved();
    }
    return error;
}

} // namespace platform
