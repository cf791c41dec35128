// ovrettes-atelier: the stand-in host as a desktop application. The default
// plug-in is the module beside this executable; the resources folder is the
// one the build names, or $OVRETTES_RESOURCES.

#include "apps/atelier/Atelier.h"
#include "apps/atelier/DesktopSettings.h"
#include "apps/atelier/MainWindow.h"
#include "apps/atelier/QtFrench.h"
#include "platform/core/Installation.h"
#include "platform/prefs/PreferenceStore.h"

#include "ovrettes/Version.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>
#include <sstream>

namespace {

// The host's error stream: standard error, and a copy the window can show.
class CopyingBuffer final : public std::streambuf {
public:
    std::string text;

protected:
    int overflow(int c) override {
        if (c != traits_type::eof()) {
            text += static_cast<char>(c);
            std::cerr.put(static_cast<char>(c));
        }
        return c;
    }
};

} // namespace

int main(int argc, char** argv) {
    // Help and the version need no display.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << platform::kAtelierUsage << platform::kAtelierHelp;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "ovrettes-atelier " << kVersionOvrettes << "\n";
            return 0;
        }
    }
    // Qt takes its own options (-platform …) out of argv.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ovrettes Atelier"));
    QApplication::setQuitOnLastWindowClosed(false);
    const platform::QtFrench french;
    if (!french.loaded())
        std::cerr << "ovrettes-atelier: Qt's French translations are missing "
                     "(qt6-translations-l10n): its own buttons stay in English\n";

    platform::AtelierArguments args;
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (const std::string problem = platform::parseArguments(words, args); !problem.empty()) {
        std::cerr << "ovrettes-atelier: " << problem << "\n" << platform::kAtelierUsage;
        return 2;
    }

    CopyingBuffer copy;
    std::ostream errors(&copy);
    platform::RealClock clock;
    platform::HostOptions options;
    options.preferences = args.prefs.empty() ? platform::defaultPreferencePath() : args.prefs;
    if (!args.fonts.empty()) {
        options.fontList.emplace(args.fonts);
        if (options.fontList->size() == 0) {
            std::cerr << "ovrettes-atelier: no fonts in " << args.fonts.string() << "\n";
            return 2;
        }
    }
    const platform::Installation installation =
        platform::findInstallation(argv[0], OVRETTES_DEFAULT_RESOURCES);
    options.resources = installation.resources;
    options.errors = &errors;
    options.clock = &clock;

    platform::Atelier atelier(options);
    platform::DesktopSettings settings;
    auto window = std::make_unique<platform::MainWindow>(atelier, settings);
    const std::filesystem::path module = args.module.empty() ? installation.module : args.module;
    if (atelier.host().loadPlugin(module, "Ovrettes") != ai::kNoErr) {
        QMessageBox::warning(window.get(), QStringLiteral("Ovrettes Atelier"),
                             QObject::tr("Le module n'a pas été chargé :\n\n%1")
                                 .arg(QString::fromStdString(copy.text)));
        copy.text.clear();
    }
    atelier.host().start();
    // A missing resources folder, a broken interface file or image: the
    // plug-in's own alert gives only an error code.
    if (!copy.text.empty())
        QMessageBox::warning(
            window.get(), QStringLiteral("Ovrettes Atelier"),
            QObject::tr("Au démarrage :\n\n%1").arg(QString::fromStdString(copy.text)));
    window->pluginsStarted();
    window->show();
    if (!args.document.empty())
        window->openFile(QString::fromStdString(args.document.string()));
    const int status = QApplication::exec();
    // The windows follow the toolkit model: they go before the plug-ins.
    window.reset();
    atelier.host().shutdown();
    return status;
}
