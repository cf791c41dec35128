// One language in the desktop application: Qt's own buttons and the host's
// palette speak French, as the plug-in does.

#include "AtelierFixture.h"

#include "apps/atelier/QtFrench.h"
#include "apps/atelier/SvgNotesFrench.h"
#include "platform/shell/Tools.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>

#include <algorithm>

namespace atelier_test {
namespace {

// The text without its mnemonic: whether a button has one depends on the platform.
QString shown(const QAbstractButton* button) {
    return button->text().remove(QLatin1Char('&'));
}

TEST(Language, QtsStandardButtonsReadInFrench) {
    const platform::QtFrench french;
    ASSERT_TRUE(french.loaded()) << "qt6-translations-l10n is not installed";
    const struct {
        QDialogButtonBox::StandardButton button;
        const char* text;
    } cases[] = {
        {QDialogButtonBox::Cancel, "Annuler"}, {QDialogButtonBox::Save, "Enregistrer"},
        {QDialogButtonBox::Yes, "Oui"},        {QDialogButtonBox::No, "Non"},
        {QDialogButtonBox::Close, "Fermer"},
    };
    QDialogButtonBox box;
    for (const auto& c : cases)
        EXPECT_EQ(shown(box.addButton(c.button)), QString::fromUtf8(c.text)) << c.text;
    // A message box's buttons too, made after the translations were installed.
    QMessageBox message(QMessageBox::Question, QStringLiteral("Ovrettes Atelier"),
                        QStringLiteral("?"), QMessageBox::Discard | QMessageBox::Cancel);
    EXPECT_EQ(shown(message.button(QMessageBox::Cancel)), QStringLiteral("Annuler"));
}

TEST(Language, WithoutTheTranslationsQtsButtonsReadInEnglish) {
    QDialogButtonBox box;
    EXPECT_EQ(shown(box.addButton(QDialogButtonBox::Cancel)), QStringLiteral("Cancel"));
}

TEST(Language, ThePalettesTooltipsAreFrench) {
    Session s;
    QStringList tips;
    for (QAction* a : s.window().toolPalette()->actions())
        if (!a->isSeparator())
            tips << a->toolTip();
    for (const char* tip : {"Sélection", "Main", "Zoom"})
        EXPECT_TRUE(tips.contains(QString::fromUtf8(tip))) << tip;
    // The host's other tools are not in the palette (tests/atelier/ChromeTest.cpp), but
    // their records carry French tooltips too.
    const platform::ToolService& tools = s.host().tools();
    const std::vector<ai::ToolHandle> all = tools.tools();
    for (const char* tip : {"Sélection directe", "Plume", "Pipette"})
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](ai::ToolHandle t) {
            return tools.tool(t)->record.tooltip == tip;
        })) << tip;
}

// The host's notes in English, as the command line prints them, and as the
// window shows them.
TEST(Language, TheSvgNotesReadInFrench) {
    const struct {
        const char* english;
        const char* french;
    } cases[] = {
        {"kept as in the file, not editable: clones (<use>): 3",
         "gardé tel qu'il est, non modifiable : clones (<use>): 3"},
        {"kept as in the file, not editable: fill and stroke opacity: 2",
         "gardé tel qu'il est, non modifiable : opacité du fond et du contour: 2"},
        {"kept as in the file, not editable: paths of more than 100000 points: 1",
         "gardé tel qu'il est, non modifiable : tracés de plus de 100000 points: 1"},
        {"replaced fonts missing from the font list by DejaVu Sans: Helvetica, Courier",
         "polices absentes de la liste des polices remplacées par DejaVu Sans: Helvetica, Courier"},
        {"the parts of a text (<tspan>)", "les parties d'un texte (<tspan>)"},
        {"the gradient or pattern of a shape given another style",
         "le dégradé ou le motif d'une forme dont le style a changé"},
        {"a note the window does not know", "a note the window does not know"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::frenchSvgNote(c.english).toStdString(), c.french);
}

TEST(Language, OpeningADrawingMadeElsewhereSaysWhatItKeepsInFrench) {
    Session s;
    ASSERT_TRUE(s.window().openFile(QStringLiteral(OVRETTES_SOURCE_DIR) +
                                    QStringLiteral("/tests/svg/files/kept/clone.svg")));
    ASSERT_FALSE(s.window().messages().isEmpty());
    EXPECT_TRUE(s.window().messages().back().contains(
        QStringLiteral("gardé tel qu'il est, non modifiable : clones (<use>)")))
        << s.window().messages().back().toStdString();
}

} // namespace
} // namespace atelier_test
