#pragma once
// The SVG reader's and writer's notes — what opening a drawing made elsewhere
// kept as it was, what saving it would lose — in the desktop application's
// language. The host writes them in English for the command line, a
// developer's tool; the phrases it uses are a closed set, so they are
// translated phrase by phrase, and what is not one of them (counts, names of
// elements and fonts) comes through as it is.

#include <QString>

#include <string>

namespace platform {

QString frenchSvgNote(const std::string& note);

} // namespace platform
