// The desktop's own settings: the recent files of the Fichier menu and the
// key that stands for Option, kept under XDG_CONFIG_HOME across launches.

#include "AtelierFixture.h"

#include <QMenu>

#include <fstream>

namespace atelier_test {
namespace {

// Emits aboutToShow as opening the menu would, so its entries are brought up to date without
// showing it. Code that then reads actions() sees the menu as of the last call here. Separators
// are skipped.
QStringList texts(QMenu* menu) {
    emit menu->aboutToShow();
    QStringList out;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            out << a->text();
    return out;
}

// Saves through the window, not straight to disk, since it is the window's save that puts the file
// on the recent list.
QString saveIn(Session& s, const std::string& name) {
    const QString path = QString::fromStdString((s.folder() / name).string());
    EXPECT_TRUE(s.window().saveFile(path));
    return path;
}

TEST(RecentFiles, OpenedAndSavedFilesComeFirstOnceAndTheOldestGo) {
    Session s;
    EXPECT_EQ(texts(s.window().recentMenu()), QStringList{QStringLiteral("Aucun fichier récent")});
    for (int i = 1; i <= 9; ++i)
        saveIn(s, "dessin" + std::to_string(i) + ".svg");
    // After nine saves the list holds 9 down to 2, as it keeps eight and dessin1 has dropped off.
    // Opening dessin4 moves it to the front without a second entry: 4, 9, 8, 7, 6, 5, 3, 2.
    ASSERT_TRUE(s.window().openFile(QString::fromStdString((s.folder() / "dessin4.svg").string())));
    const QStringList shown = texts(s.window().recentMenu());
    const QStringList expected = {
        QStringLiteral("&1 dessin4.svg"),   QStringLiteral("&2 dessin9.svg"),
        QStringLiteral("&3 dessin8.svg"),   QStringLiteral("&4 dessin7.svg"),
        QStringLiteral("&5 dessin6.svg"),   QStringLiteral("&6 dessin5.svg"),
        QStringLiteral("&7 dessin3.svg"),   QStringLiteral("&8 dessin2.svg"),
        QStringLiteral("&Effacer la liste")};
    EXPECT_EQ(shown, expected);
    // The entry's text has just the file name; the full path is in the tooltip.
    EXPECT_EQ(s.window().recentMenu()->actions().front()->toolTip(),
              QString::fromStdString((s.folder() / "dessin4.svg").string()));
    // The file under the test's XDG_CONFIG_HOME holds them for the next launch.
    EXPECT_EQ(s.settings().file(), s.folder() / "config" / "ovrettes" / "atelier.ini");
    // A second settings object on the same file reads what was really written, not what the first
    // holds in memory.
    const platform::DesktopSettings next(s.settings().file());
    EXPECT_EQ(next.recentFiles().size(), 8);
    EXPECT_TRUE(next.recentFiles().front().endsWith(QStringLiteral("/dessin4.svg")));
}

TEST(RecentFiles, AnEntryOpensItsFileAndAMissingOneIsGreyed) {
    Session s;
    const QString kept = saveIn(s, "garde.svg");
    const QString gone = saveIn(s, "parti.svg");
    std::filesystem::remove(gone.toStdString());
    // Leaves parti.svg, the file last saved, so that the check after the trigger shows the entry
    // did the opening.
    ASSERT_TRUE(s.window().newDocument());
    QMenu* menu = s.window().recentMenu();
    EXPECT_EQ(texts(menu),
              (QStringList{QStringLiteral("&1 parti.svg (introuvable)"),
                           QStringLiteral("&2 garde.svg"), QStringLiteral("&Effacer la liste")}));
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    ASSERT_TRUE(menu->actions()[1]->isEnabled());
    menu->actions()[1]->trigger();
    EXPECT_EQ(s.atelier().file(), kept.toStdString());
    // Clearing the list empties the menu.
    texts(menu);
    // The clearing entry is last, and the menu was refreshed just above, so back() is that entry.
    menu->actions().back()->trigger();
    EXPECT_EQ(texts(menu), QStringList{QStringLiteral("Aucun fichier récent")});
}

TEST(RecentFiles, AFileThatFailedToOpenIsNotListed) {
    Session s;
    const std::filesystem::path broken = s.folder() / "casse.svg";
    // The stream is a temporary, closed and flushed at the end of the statement, before the window
    // reads the file. The group is never closed, so the XML is malformed.
    std::ofstream(broken) << "<svg xmlns=\"http://www.w3.org/2000/svg\"><g>";
    EXPECT_FALSE(s.window().openFile(QString::fromStdString(broken.string())));
    EXPECT_TRUE(s.settings().recentFiles().isEmpty());
}

TEST(OptionKey, TheChoiceIsKeptForTheNextLaunch) {
    const Folder config;
    {
        // The inner block ends the first session before the next one starts, while the folder
        // outlives both, as with two launches.
        Session first(Plugin::Essai, config.path());
        EXPECT_FALSE(first.window().optionKeyToggle()->isChecked());
        first.window().optionKeyToggle()->setChecked(true);
    }
    Session next(Plugin::Essai, config.path());
    EXPECT_TRUE(next.window().optionKeyToggle()->isChecked());
    EXPECT_EQ(next.window().toolkit().optionKey(), platform::OptionKey::Meta);
    next.window().optionKeyToggle()->setChecked(false);
    // Read from disk while the session is still open, so the choice must be written when it
    // changes, not at exit.
    EXPECT_EQ(platform::DesktopSettings(next.settings().file()).optionKey(),
              platform::OptionKey::Alt);
}

} // namespace
} // namespace atelier_test
