// Documents: new, open and save SVG; the title shows the file and unsaved
// changes; a broken file or a failed save says so and loses nothing.

#include "AtelierFixture.h"
#include "tests/support/FileText.h"

#include <QCloseEvent>

#include <fstream>

namespace atelier_test {
namespace {

using test_files::readFile;

// Goes round the whole cycle of draw, save, clear and reopen, and compares dumps instead of file
// text, so what counts is the art and layers that come back. The modified mark is followed at each
// stage.
TEST(Documents, ASavedDocumentOpensAsItWas) {
    Session s;
    s.drawLabel(QPoint(250, 250), QPoint(350, 200));
    EXPECT_TRUE(s.window().isWindowModified());
    const std::filesystem::path file = s.folder() / "dessin.svg";
    ASSERT_TRUE(s.window().saveFile(QString::fromStdString(file.string())));
    EXPECT_FALSE(s.window().isWindowModified());
    EXPECT_TRUE(s.window().windowTitle().startsWith(QStringLiteral("dessin.svg")));
    const nlohmann::json saved = s.dump();
    // The label has just been saved, so nothing unsaved stands in the way of a new document.
    // Emptying the canvas first proves that the art seen later comes from the file.
    ASSERT_TRUE(s.window().newDocument());
    EXPECT_EQ(s.dump()["layers"][0]["art"].size(), 0u);
    ASSERT_TRUE(s.window().openFile(QString::fromStdString(file.string())));
    EXPECT_EQ(s.dump(), saved);
    // Opening is not a step that can be undone: the history starts empty with the opened document.
    EXPECT_FALSE(s.atelier().history().canUndo());
    // The opened document is drawn on as any other: the canvas follows it.
    s.drawLabel(QPoint(300, 400), QPoint(420, 380));
    // One label from the file and one drawn now.
    EXPECT_EQ(s.dump()["layers"][0]["art"].size(), 2u);
    EXPECT_TRUE(s.window().isWindowModified());
}

TEST(Documents, ABrokenFileIsReportedAndTheDocumentKept) {
    Session s;
    s.drawLabel(QPoint(250, 250), QPoint(350, 200));
    const nlohmann::json kept = s.dump();
    const std::filesystem::path file = s.folder() / "casse.svg";
    // Neither the group nor the root element is closed, so the file is not well-formed XML. The
    // temporary stream closes at the end of the statement, which puts the text on disk before
    // openFile reads it.
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\"><g>";
    EXPECT_FALSE(s.window().openFile(QString::fromStdString(file.string())));
    ASSERT_FALSE(s.window().messages().isEmpty());
    EXPECT_TRUE(s.window().messages().back().contains(QStringLiteral("casse.svg")));
    // The failed opening must leave both the unsaved label and its modified mark, or the work
    // could later be closed without a question.
    EXPECT_EQ(s.dump(), kept);
    EXPECT_TRUE(s.window().isWindowModified());
}

TEST(Documents, AFailedSaveSaysSoAndLeavesThePreviousFile) {
    Session s;
    const std::filesystem::path file = s.folder() / "dessin.svg";
    ASSERT_TRUE(s.window().saveFile(QString::fromStdString(file.string())));
    // Taken before the label is drawn, so a save that wrote to the old file by mistake would show
    // as a difference.
    const std::string before = readFile(file);
    s.drawLabel(QPoint(250, 250), QPoint(350, 200));
    // A folder stands where the file would go.
    const std::filesystem::path blocked = s.folder() / "dossier.svg";
    // A folder cannot be opened for writing as a file, so this save fails whatever rights the user
    // running the tests has.
    std::filesystem::create_directory(blocked);
    EXPECT_FALSE(s.window().saveFile(QString::fromStdString(blocked.string())));
    ASSERT_FALSE(s.window().messages().isEmpty());
    EXPECT_TRUE(s.window().messages().back().contains(QStringLiteral("dossier.svg")));
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    EXPECT_TRUE(s.window().isWindowModified());
    EXPECT_EQ(readFile(file), before);
    // The document keeps the path of its last successful save, so a later plain save does not go
    // to the blocked one.
    EXPECT_EQ(s.atelier().file(), file);
}

// A text of two parts made elsewhere, changed: saved over its file it
// would lose its parts, so saving asks first; elsewhere it does not.
TEST(Documents, SavingOverADrawingMadeElsewhereWithLessAsksFirst) {
    Session s;
    const std::filesystem::path file = s.folder() / "dessin.svg";
    // The second part is shifted down by dy, so the text has a structure that one plain string
    // cannot carry.
    const std::string original = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" "
                                 "height=\"200\"><text x=\"10\" y=\"20\"><tspan>Un</tspan>"
                                 "<tspan dy=\"5\">deux</tspan></text></svg>";
    std::ofstream(file) << original;
    ASSERT_TRUE(s.window().openFile(QString::fromStdString(file.string())));
    platform::Document& doc = s.atelier().host().document();
    // Replaces the contents of the first object in the layer, the text just read from the file.
    doc.setTextContents(doc.children(doc.layerAt(0).group)[0], "Un deux trois");
    QStringList asked;
    // The handler below holds this variable by reference, so changing it later changes the user's
    // answer without installing another handler.
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    s.window().askToSaveLosing = [&](const QStringList& lost) {
        asked = lost;
        return answer;
    };
    // Cancel makes the save fail, and the file must keep its text unchanged, character for
    // character.
    EXPECT_FALSE(s.window().save());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("<tspan>")));
    EXPECT_EQ(readFile(file), original);

    // Cleared so that a list left from the first question cannot be taken for a second one.
    asked.clear();
    const std::filesystem::path other = s.folder() / "autre.svg";
    // Writing elsewhere leaves the original intact, so no question is due. It also makes the new
    // path the document's file, which the plain save below then uses.
    EXPECT_TRUE(s.window().saveFile(QString::fromStdString(other.string())));
    EXPECT_TRUE(asked.isEmpty());

    // The document's own file now: saving over it again loses nothing more.
    EXPECT_TRUE(s.window().save());
    EXPECT_TRUE(asked.isEmpty());

    // Reopened and changed, the drawing is saved anyway when the user says so.
    ASSERT_TRUE(s.window().openFile(QString::fromStdString(file.string())));
    // Fetched again after the opening, so that the edit goes to the document the host has now.
    platform::Document& again = s.atelier().host().document();
    again.setTextContents(again.children(again.layerAt(0).group)[0], "Trois");
    answer = QMessageBox::Ignore;
    EXPECT_TRUE(s.window().save());
    EXPECT_EQ(asked.size(), 1);
    // The two files show where each save went: reopening brought plain saves back to the first
    // file, and the copy still holds the earlier text.
    EXPECT_NE(readFile(file).find("Trois"), std::string::npos);
    EXPECT_NE(readFile(other).find("Un deux trois"), std::string::npos);
}

struct CloseCase {
    QMessageBox::StandardButton answer;
    bool closes;
};

class ClosingUnsavedWork : public ::testing::TestWithParam<CloseCase> {};

// The closing event is sent directly, and sendEvent returns only after the window has handled it,
// so the count and the accepted flag can be read at once.
TEST_P(ClosingUnsavedWork, AsksFirst) {
    Session s;
    s.drawLabel(QPoint(250, 250), QPoint(350, 200));
    int asked = 0;
    s.window().askToSave = [&] {
        ++asked;
        return GetParam().answer;
    };
    QCloseEvent close;
    QApplication::sendEvent(&s.window(), &close);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(close.isAccepted(), GetParam().closes);
    // A new document asks the same question.
    if (!GetParam().closes) {
        // Tried only after Cancel, where the label is still unsaved; the refusal has to come back
        // as false.
        EXPECT_FALSE(s.window().newDocument());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ClosingUnsavedWork,
                         ::testing::Values(CloseCase{QMessageBox::Cancel, false},
                                           CloseCase{QMessageBox::Discard, true}));

// The parser returns the problem as text, empty when there is none, and what it read before the
// problem stays in the arguments: with "a.svg" and "b.svg" it complains of the second and keeps
// the first. A repeated --prefs likewise keeps its first value, "a".
TEST(Documents, ArgumentsAreTheCommandLinesOnes) {
    struct Case {
        std::vector<std::string> words;
        std::string problem;
        const char* document;
        const char* prefs;
    };
    const Case cases[] = {
        {{}, "", "", ""},
        {{"plan.svg", "--prefs", "p.json", "--polices", "f"}, "", "plan.svg", "p.json"},
        {{"a.svg", "b.svg"}, "one document only (\"b.svg\")", "a.svg", ""},
        {{"--prefs"}, "--prefs needs a value", "", ""},
        {{"--prefs", "a", "--prefs", "b"}, "--prefs is given twice", "", "a"},
        {{"--document", "x"}, "unknown option --document", "", ""},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that no value carries over from the one before.
        platform::AtelierArguments args;
        EXPECT_EQ(platform::parseArguments(c.words, args), c.problem);
        EXPECT_EQ(args.document, c.document);
        EXPECT_EQ(args.prefs, c.prefs);
    }
}

} // namespace
} // namespace atelier_test
