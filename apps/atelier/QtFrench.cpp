#include "apps/atelier/QtFrench.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace platform {

QtFrench::QtFrench() {
    // qtbase holds every text of the widgets the application uses.
    loaded_ =
        qtbase_.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(&qtbase_);
}

QtFrench::~QtFrench() {
    if (loaded_)
        QCoreApplication::removeTranslator(&qtbase_);
}

} // namespace platform
