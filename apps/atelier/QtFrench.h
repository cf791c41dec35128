#pragma once
// Qt's own texts — the standard buttons of message boxes and dialogs, the
// file and colour dialogs, the context menus of text fields — in French, as
// the rest of the interface: the translations of Debian's
// qt6-translations-l10n, from Qt's translations folder.

#include <QTranslator>

namespace platform {

class QtFrench {
public:
    // Installs the translations into the running application; without the
    // files Qt's texts stay in English.
    QtFrench();
    ~QtFrench();
    QtFrench(const QtFrench&) = delete;
    QtFrench& operator=(const QtFrench&) = delete;

    bool loaded() const { return loaded_; }

private:
    QTranslator qtbase_;
    bool loaded_ = false;
};

} // namespace platform
