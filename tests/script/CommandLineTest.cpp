// `ovrettes jouer`: the session around the script, the journal on standard
// output, the exit status, and the outputs written even after a failing line.

#include "platform/script/CommandLine.h"
#include "ScriptFixture.h"
#include "ovrettes/Version.h"
#include "tests/support/PdfInfo.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <QImage>

#include <clocale>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

namespace script_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Runs `ovrettes jouer` in two ways and checks the exit status, the two output streams and the
// files left behind. CommandLineTest calls platform::runCommandLine inside the test process, with
// string streams and a plug-in entry of its own; ProgramTest launches the built program through
// the shell and reads back its redirected output. A test writes its script into a temporary
// folder, runs it, then compares. Runs within one test share that folder, so a file written by one
// run is still there for the next, while the captured output is replaced.
std::string L(const std::string& text) {
    return logged(text);
}

// A final newline adds no empty element and an empty text gives an empty vector, so the expected
// lists below name just the real lines of the journal.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The command line in this process, with the test plug-in as the default one.
class CommandLineTest : public ::testing::Test {
protected:
    // The folder filled here is the one run() passes as the installation's resources, so this has
    // to come before the first run.
    CommandLineTest() { writeInterface(folder.path()); }

    // "P" stands for the test's preference file: never the user's own.
    int run(std::vector<std::string> args) {
        platform::Installation installation;
        installation.entry = PluginEssaiMain;
        installation.resources = folder.path();
        // Only an argument equal to "P" is replaced, not a P inside a longer one. The list is
        // taken by value, so the caller's copy keeps the short form.
        std::replace(args.begin(), args.end(), std::string("P"),
                     (folder / "preferences.json").string());
        // Emptied before the call, so that after several runs in one test the checks see the last
        // run alone.
        out.str("");
        err.str("");
        return platform::runCommandLine(args, out, err, installation);
    }

    // Googletest builds a new fixture for each test, so the folder and both streams are not shared
    // between tests.
    TempFolder folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(CommandLineTest, PrintsTheJournalOfTheWholeSessionAndExitsZero) {
    const auto script = folder.write("s.ovr", "outil \"Outil Essai\"\nappuyer 1 2 maj\n");
    // The word "maj" is what gives 0x0200 in the Mouse Down line; the Select line, which has no
    // such word, shows 0x0000.
    EXPECT_EQ(run({"jouer", script.string(), "--polices", OVRETTES_TEST_FONTS, "--prefs", "P"}), 0);
    EXPECT_EQ(err.str(), "");
    // ElementsAre compares count and order as well as text: an extra journal line fails the test.
    // The script's two lines fall between the Started and Shutdown notifiers.
    EXPECT_THAT(lines(out.str()),
                ElementsAre(L("Startup"), L("AI Notify AI Application Started Notifier"),
                            L("AI Select 0 0 0x0000 0"), L("AI Mouse Down 1 2 0x0200 1000"),
                            L("AI Notify AI Application Shutdown Notifier"), L("Shutdown")));
    // The folder held no preference file before the run, so the session has created it.
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json"));
}

TEST_F(CommandLineTest, AFailingLineStopsTheScriptButTheOutputsAreWritten) {
    // The first line takes effect, the second fails, and the third would add a Mouse Down line to
    // the journal if it were still played.
    const auto script = folder.write("s.ovr", "calque \"Fait\" nouveau\nbogus\nappuyer 1 2\n");
    const auto json = folder / "dump.json";
    const auto svg = folder / "dessin.svg";
    EXPECT_EQ(run({"jouer", script.string(), "--json", json.string(), "--svg", svg.string(),
                   "--prefs", "P"}),
              2);
    EXPECT_EQ(err.str(), "ovrettes: " + script.string() + ":2: unknown command \"bogus\"\n");
    EXPECT_THAT(lines(out.str()),
                ElementsAre(L("Startup"), L("AI Notify AI Application Started Notifier"),
                            L("AI Notify AI Application Shutdown Notifier"), L("Shutdown")));
    const nlohmann::json dump = nlohmann::json::parse(readFile(json));
    EXPECT_EQ(dump["currentLayer"], "Fait");
    // The script made one layer, so the other one is not its doing.
    EXPECT_EQ(dump["layers"].size(), 2u);
    EXPECT_THAT(readFile(svg), HasSubstr("inkscape:label=\"Fait\""));
}

TEST_F(CommandLineTest, TheDocumentOptionOpensAFileBeforeThePlugInStarts) {
    const auto first = folder.write("a.ovr", "calque \"Ouvert\" nouveau\n");
    const auto svg = folder / "a.svg";
    // ASSERT, because the SVG written by this run is the input of the next one.
    ASSERT_EQ(run({"jouer", first.string(), "--svg", svg.string(), "--prefs", "P"}), 0)
        << err.str();
    // An empty script creates no layer, so the title found in the second dump can only come from
    // the opened SVG. The test is thus a round trip: title to SVG, SVG to document, document to
    // JSON.
    const auto second = folder.write("b.ovr", "");
    const auto json = folder / "b.json";
    EXPECT_EQ(run({"jouer", second.string(), "--document", svg.string(), "--json", json.string(),
                   "--prefs", "P"}),
              0)
        << err.str();
    EXPECT_EQ(nlohmann::json::parse(readFile(json))["layers"][0]["title"], "Ouvert");
}

// Finds the first text art of a dump.
const nlohmann::json* firstText(const nlohmann::json& art) {
    // The search goes depth first in document order: an element's children are looked through
    // before its next sibling. The pointer returned leads into the caller's JSON, which must
    // outlive it; no text at all gives null.
    if (art.is_array()) {
        for (const nlohmann::json& a : art)
            if (const nlohmann::json* found = firstText(a))
                return found;
        return nullptr;
    }
    // value() supplies "" for an object without a type, so such an object is searched further
    // instead of throwing.
    if (art.value("type", "") == "text")
        return &art;
    // The check for "children" comes first because operator[] on a const JSON object must not be
    // given a missing key.
    return art.contains("children") ? firstText(art["children"]) : nullptr;
}

TEST_F(CommandLineTest, TheDumpNamesTheFontsOfTheFontFolder) {
    const auto script = folder.write("s.ovr", "");
    const auto json = folder / "dump.json";
    ASSERT_EQ(
        run({"jouer", script.string(), "--document", OVRETTES_SOURCE_DIR "/examples/pompe.svg",
             "--polices", OVRETTES_TEST_FONTS, "--json", json.string(), "--prefs", "P"}),
        0)
        << err.str();
    const nlohmann::json dump = nlohmann::json::parse(readFile(json));
    const nlohmann::json* text = nullptr;
    // Once a text is found the remaining layers are skipped, so the result is the first text in
    // layer order.
    for (const nlohmann::json& layer : dump["layers"])
        if (!text)
            text = firstText(layer["art"]);
    // ASSERT stops the test here when there is no text, before the pointer is dereferenced below.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ((*text)["font"], "DejaVu Sans");
}

// One refused command line. The message needs only to be part of standard error, while the usage
// flag is checked both ways: false means the usage text must be absent.
struct Usage {
    std::vector<std::string> args; // "S" stands for a readable script
    int status;
    const char* message;
    bool usage; // the usage text follows the message
};

TEST_F(CommandLineTest, RefusesBadUsageAndSaysWhy) {
    const std::string s = folder.write("s.ovr", "").string();
    const std::string missing = (folder / "absent.ovr").string();
    // Malformed command lines exit 2 and print the usage. The last three are well formed but name
    // a file that cannot be used, so no usage follows: an unreadable script exits 2, a module or
    // document exits 1. The values 9 and 2401 sit just outside the range 10 to 2400, "150dpi" and
    // "1440x878mm" start with a valid number, and a NaN compares false with both bounds, so a
    // plain "below or above" test would let it through.
    const Usage cases[] = {
        {{}, 2, "ovrettes: no command", true},
        {{"lire", "S"}, 2, "ovrettes: unknown command \"lire\"", true},
        {{"jouer"}, 2, "ovrettes: no script", true},
        {{"jouer", "S", "S"}, 2, "one script only", true},
        {{"jouer", "S", "--svg"}, 2, "--svg needs a value", true},
        {{"jouer", "S", "--json", "a", "--json", "b"}, 2, "--json is given twice", true},
        {{"jouer", "S", "--vitesse", "2"}, 2, "unknown option --vitesse", true},
        {{"jouer", "S", "--ecran"}, 2, "--ecran wants WIDTHxHEIGHT", true},
        {{"jouer", "S", "--ecran", "1440"}, 2, "--ecran wants WIDTHxHEIGHT", true},
        {{"jouer", "S", "--ecran", "0x878"}, 2, "--ecran wants WIDTHxHEIGHT", true},
        {{"jouer", "S", "--ecran", "1440x878mm"}, 2, "--ecran wants WIDTHxHEIGHT", true},
        {{"jouer", "S", "--ecran", "infxnan"}, 2, "--ecran wants WIDTHxHEIGHT", true},
        {{"jouer", "S", "--png"}, 2, "--png needs a value", true},
        {{"jouer", "S", "--pdf", "a.pdf", "--pdf", "b.pdf"}, 2, "--pdf is given twice", true},
        {{"jouer", "S", "--png", "a.png", "--resolution"}, 2, "--resolution wants", true},
        {{"jouer", "S", "--png", "a.png", "--resolution", "9"}, 2, "from 10 to 2400", true},
        {{"jouer", "S", "--png", "a.png", "--resolution", "2401"}, 2, "from 10 to 2400", true},
        {{"jouer", "S", "--png", "a.png", "--resolution", "150dpi"}, 2, "from 10 to 2400", true},
        {{"jouer", "S", "--png", "a.png", "--resolution", "nan"}, 2, "from 10 to 2400", true},
        {{"jouer", "S", "--png", "a.png", "--resolution", "72", "--resolution", "72"},
         2,
         "--resolution is given twice",
         true},
        {{"jouer", "S", "--resolution", "150"}, 2, "it needs --png", true},
        {{"jouer", missing}, 2, "cannot read", false},
        {{"jouer", "S", "--module", "/nonexistent/Ovrettes.so", "--prefs", "P"},
         1,
         "cannot load",
         false},
        {{"jouer", "S", "--document", "/nonexistent/a.svg", "--prefs", "P"},
         1,
         "/nonexistent/a.svg",
         false},
    };
    for (const Usage& c : cases) {
        std::vector<std::string> args = c.args;
        // The replacement is made in a copy, so failure messages print the case with its short
        // "S".
        std::replace(args.begin(), args.end(), std::string("S"), s);
        EXPECT_EQ(run(args), c.status) << ::testing::PrintToString(c.args);
        EXPECT_THAT(err.str(), HasSubstr(c.message)) << ::testing::PrintToString(c.args);
        EXPECT_EQ(err.str().find("usage: ovrettes jouer SCRIPT") != std::string::npos, c.usage)
            << ::testing::PrintToString(c.args);
        // No journal line has been printed in any of these cases, even when the module or the
        // document is what fails.
        EXPECT_EQ(out.str(), "") << ::testing::PrintToString(c.args);
    }
}

TEST_F(CommandLineTest, PrintsTheProjectsVersion) {
    EXPECT_EQ(run({"--version"}), 0);
    EXPECT_EQ(out.str(), std::string("ovrettes ") + kVersionOvrettes + "\n");
    // The line above compares with the constant itself; this literal pins its value, and must be
    // changed together with the project's version.
    EXPECT_EQ(std::string(kVersionOvrettes), "6.3"); // CMake's project(VERSION)
}

// A font folder without one usable font would leave every text empty.
TEST_F(CommandLineTest, AFontFolderWithoutFontsIsRefused) {
    const std::string s = folder.write("s.ovr", "").string();
    const std::filesystem::path fonts = folder / "polices";
    std::filesystem::create_directories(fonts);
    // The name has a font's extension but the content is plain text: what counts is a font that
    // can be used, not a file name.
    folder.write("polices/notes.ttf", "not a font");
    // A folder without a usable font and a folder that does not exist get the same message and the
    // same status.
    for (const std::filesystem::path& dir : {fonts, folder / "absent"}) {
        EXPECT_EQ(run({"jouer", s, "--polices", dir.string(), "--prefs", "P"}), 2);
        EXPECT_EQ(err.str(), "ovrettes: no fonts in " + dir.string() + "\n");
        EXPECT_EQ(out.str(), "");
        // The refusal comes before the preferences are written. The folder is shared by both
        // passes, so neither run may have created the file.
        EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json"));
    }
}

// A landscape page of 200 x 100 points: a red square at 20 to 60 points from
// the left and the top, a text in DejaVu Sans below it.
constexpr const char* kPage =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200pt" height="100pt" viewBox="0 0 200 100">
  <rect x="20" y="20" width="40" height="40" fill="#ff0000"/>
  <text x="100" y="80" font-family="DejaVu Sans" font-size="20" fill="#000000">Ovrette</text>
</svg>
)";

// The page, as the desktop paints it, at the end of the script.
TEST_F(CommandLineTest, ThePngOptionWritesThePageAtTheResolutionAsked) {
    const auto script = folder.write("s.ovr", "");
    const auto document = folder.write("page.svg", kPage);
    struct Case {
        const char* resolution; // none: the default
        QSize size;
    };
    // Without the option the image has one pixel per point, that is 72 per inch. At 144 the factor
    // is 144/72 = 2, giving 400 x 200; at 36 it is 0.5, giving 100 x 50.
    const Case cases[] = {{nullptr, {200, 100}}, {"144", {400, 200}}, {"36", {100, 50}}};
    for (const Case& c : cases) {
        const auto png = folder / "page.png";
        std::vector<std::string> args = {"jouer",      script.string(),
                                         "--document", document.string(),
                                         "--polices",  OVRETTES_TEST_FONTS,
                                         "--png",      png.string(),
                                         "--prefs",    "P"};
        if (c.resolution)
            args.insert(args.end(), {"--resolution", c.resolution});
        ASSERT_EQ(run(args), 0) << err.str();
        // A file that cannot be loaded gives a null image of size 0 x 0, so the size check below
        // also catches a missing or broken PNG before its pixels are read.
        const QImage image(QString::fromStdString(png.string()));
        ASSERT_EQ(image.size(), c.size) << c.resolution;
        // Pixels per point: points of the page are multiplied by it to find their pixel. At 144
        // per inch it is 400/200 = 2, and the point (40, 40) is read at pixel (80, 80).
        const double scale = c.size.width() / 200.0;
        // The centre of the square, well away from its edges, where smoothing could mix red with
        // white.
        EXPECT_EQ(image.pixelColor(QPoint(40, 40) * scale), QColor(Qt::red)) << c.resolution;
        // Right of the square, which ends at 60, and left of the text, which starts at 100: bare
        // page, painted white rather than left transparent.
        EXPECT_EQ(image.pixelColor(QPoint(80, 40) * scale), QColor(Qt::white)) << c.resolution;
        // PNG stores whole dots per metre, hence the tolerance: 144 per inch is 5669.29 per metre,
        // kept as 5669, which reads back as about 143.99.
        EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 72 * scale, 0.5) << c.resolution;
        // Some of the text's pixels are dark.
        int dark = 0;
        // Scans one row of pixels 5 points above the baseline at 80, so through the letters. At
        // scale 2 that is row 150, from x = 200 to 379.
        for (int x = 100 * scale; x < 190 * scale; ++x)
            dark += qGray(image.pixel(x, 75 * scale)) < 100;
        EXPECT_GT(dark, 0) << c.resolution;
    }
}

// Qt sets the C library's locale from the environment; the program's own
// number formatting stays as it was.
TEST_F(CommandLineTest, AnExportLeavesTheProgramsLocale) {
    const auto script = folder.write("s.ovr", "");
    // A null second argument asks for the locale without changing it. The answer is copied because
    // later setlocale calls may overwrite the returned text.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    // EXPECT rather than ASSERT, so that a failed run still reaches the unsetenv below and the
    // variable does not leak into later tests.
    EXPECT_EQ(
        run({"jouer", script.string(), "--png", (folder / "page.png").string(), "--prefs", "P"}), 0)
        << err.str();
    ::unsetenv("LC_ALL");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST_F(CommandLineTest, ThePdfOptionWritesOnePageOfThePagesSizeWithTheDocumentsFonts) {
    const auto script = folder.write("s.ovr", "");
    const auto document = folder.write("page.svg", kPage);
    const auto pdf = folder / "page.pdf";
    ASSERT_EQ(run({"jouer", script.string(), "--document", document.string(), "--polices",
                   OVRETTES_TEST_FONTS, "--pdf", pdf.string(), "--prefs", "P"}),
              0)
        << err.str();
    const std::optional<pdf_info::Info> info = pdf_info::read(pdf);
    // ASSERT, since the fields below are read through the optional, which must hold a value.
    ASSERT_TRUE(info) << "pdfinfo does not open " << pdf;
    EXPECT_EQ(info->pages, 1);
    EXPECT_EQ(info->width, 200);
    EXPECT_EQ(info->height, 100);
    // The pattern asks for a TrueType font with Identity-H encoding and a first "yes", the
    // embedded column in the pdffonts listing. The repeated spaces allow for its column widths.
    EXPECT_THAT(info->fonts, ::testing::ContainsRegex("DejaVuSans +CID TrueType +Identity-H +yes"));
}

// Whatever else was written, a failed export exits 1, says why and leaves
// no file, not even a temporary one.
TEST_F(CommandLineTest, AnExportThatCannotBeWrittenSaysSoAndLeavesNoFile) {
    const auto script = folder.write("s.ovr", "");
    const std::filesystem::path locked = folder / "verrouille";
    std::filesystem::create_directories(locked);
    // Write permission is missing, so no file can be created there. Read and execute stay because
    // the directory walk below has to list and enter this folder.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    // Root writes into a folder without write permission: a path under a
    // regular file fails for everyone.
    std::vector<std::filesystem::path> folders = {folder / "s.ovr"};
    if (::geteuid() != 0)
        folders.push_back(locked);
    for (const std::filesystem::path& into : folders)
        for (const char* option : {"--png", "--pdf"}) {
            // The fourth character tells the two options apart: 'n' in "--png", 'd' in "--pdf".
            const auto file = into / (std::string("page") + (option[3] == 'n' ? ".png" : ".pdf"));
            const auto json = folder / "dump.json";
            EXPECT_EQ(run({"jouer", script.string(), option, file.string(), "--json", json.string(),
                           "--prefs", "P"}),
                      1);
            EXPECT_THAT(err.str(),
                        HasSubstr("ovrettes: " + file.string() + ": cannot be exported: "));
            EXPECT_TRUE(std::filesystem::exists(json)) << option;
            // Removed so that the next pass proves that its own run wrote the dump, not an earlier
            // one.
            std::filesystem::remove(json);
            // rfind with position 0 tests for a prefix, so a leftover such as "page.png" followed
            // by a temporary suffix is caught too, wherever it lies in the folder.
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
                EXPECT_EQ(entry.path().filename().string().rfind("page", 0), std::string::npos)
                    << entry.path();
        }
    // Write permission is given back so that the folder can be deleted with its content.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

// The installed program itself.
class ProgramTest : public ::testing::Test {
protected:
    // A status of -1 means that the command did not end by a normal exit.
    struct Result {
        int status = -1;
        std::string out;
        std::string err;
    };

    // The arguments are pasted into a shell command without quotes, so paths given here must hold
    // no spaces or shell characters. The names "out" and "err" in the folder are taken by the
    // redirections and overwritten by each run.
    Result run(const std::string& args) {
        const std::string command = std::string(OVRETTES_BINARY_DIR) + "/apps/ovrettes " + args +
                                    " > " + (folder / "out").string() + " 2> " +
                                    (folder / "err").string();
        const int raw = std::system(command.c_str());
        Result r;
        // system() returns a wait status, not an exit code; WEXITSTATUS has a meaning only when
        // WIFEXITED is true.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = readFile(folder / "out");
        r.err = readFile(folder / "err");
        return r;
    }

    TempFolder folder;
};

TEST_F(ProgramTest, WithoutArgumentsPrintsTheUsage) {
    const Result r = run("");
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, HasSubstr("usage: ovrettes jouer SCRIPT"));
    EXPECT_EQ(r.out, "");
}

// No display is needed: Qt paints offscreen, whatever platform the
// environment names.
TEST_F(ProgramTest, ExportsWithoutADisplay) {
    const auto script = folder.write("s.ovr", "");
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    const auto png = folder / "page.png";
    const auto pdf = folder / "page.pdf";
    // The variables set above reach the program because a child process inherits the environment.
    // With "xcb" and no display, Qt could not start on the platform named there.
    const Result r =
        run("jouer " + script.string() + " --png " + png.string() + " --pdf " + pdf.string() +
            " --prefs " + (folder / "p.json").string() + " --polices " + OVRETTES_TEST_FONTS);
    ::unsetenv("QT_QPA_PLATFORM");
    EXPECT_EQ(r.status, 0) << r.err;
    // No document is given, so this is the default page: A4, 595.28 x 841.89 points, at one pixel
    // per point.
    EXPECT_EQ(QImage(QString::fromStdString(png.string())).size(), QSize(595, 842));
    EXPECT_THAT(readFile(pdf), ::testing::StartsWith("%PDF-"));
}

TEST_F(ProgramTest, AModuleThatDoesNotLoadExitsOne) {
    // The script itself is valid, so the status 1 comes from the module; a failing script line
    // would give 2.
    const auto script = folder.write("s.ovr", "attendre 1\n");
    const Result r = run("jouer " + script.string() + " --module /nonexistent/x.so --prefs " +
                         (folder / "p.json").string());
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("ovrettes: cannot load /nonexistent/x.so"));
}

// With the plug-in installed beside the program.
TEST_F(ProgramTest, AFailingLineExitsTwoAfterWritingTheOutputs) {
    const auto script = folder.write("s.ovr", "attendre 1\ncalque \"Fait\" nouveau\nbogus 3\n");
    const auto json = folder / "dump.json";
    const Result r = run("jouer " + script.string() + " --json " + json.string() + " --prefs " +
                         (folder / "p.json").string() + " --polices " + OVRETTES_TEST_FONTS);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_THAT(r.err, HasSubstr("ovrettes: " + script.string() + ":3: unknown command \"bogus\""));
    // ASSERT, so that a missing dump is reported as such and not as a parse error.
    ASSERT_TRUE(std::filesystem::exists(json));
    EXPECT_EQ(nlohmann::json::parse(readFile(json))["currentLayer"], "Fait");
}

// The plug-in's own alert gives only an error code: the host names what is
// missing or broken.
TEST_F(ProgramTest, AMissingOrBrokenResourceIsNamed) {
    const auto script = folder.write("s.ovr", "attendre 1\n");
    const std::filesystem::path broken = folder / "ressources";
    std::filesystem::create_directories(broken);
    // The object is cut off after its first key, so the file exists and can be read but is not
    // valid JSON.
    folder.write("ressources/OvrettesDialogue.json", "{\"panel\": ");
    struct Case {
        std::filesystem::path resources;
        std::vector<std::string> said;
    };
    // A missing folder is reported twice, for itself and for the dialogue file looked for inside
    // it; a broken file gets one message with its path.
    const Case cases[] = {
        {folder / "nulle-part",
         {"ovrettes: the resources folder " + (folder / "nulle-part").string() + " does not exist",
          (folder / "nulle-part" / "OvrettesDialogue.json").string() +
              ": cannot be read: no such file"}},
        {broken, {(broken / "OvrettesDialogue.json").string() + ": not JSON"}},
    };
    for (const Case& c : cases) {
        ::setenv("OVRETTES_RESOURCES", c.resources.c_str(), 1);
        // The program inherits the variable set just above, which is removed before any check, so
        // a failing case does not affect the next one.
        const Result r = run("jouer " + script.string() + " --prefs " +
                             (folder / "p.json").string() + " --polices " + OVRETTES_TEST_FONTS);
        ::unsetenv("OVRETTES_RESOURCES");
        for (const std::string& said : c.said)
            EXPECT_THAT(r.err, HasSubstr(said));
    }
}

} // namespace
} // namespace script_test
