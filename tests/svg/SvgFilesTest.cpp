/*
 * Checks how SVG files are opened, refused and saved on a real file system, and how stored colours
 * turn into screen RGB. The file tests put bytes into a scratch folder, hand the path to openSvg
 * or saveSvg, then compare the error text and what is left on disk. An empty string from saveSvg
 * means success, while opening succeeds when a document is present. The failing write runs in a
 * forked child, because the limit that provokes it applies to a whole process. The colour test
 * needs no files.
 */
#include "platform/svg/ScreenColor.h"
#include "tests/svg/SvgTestSupport.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

using namespace platform::testing;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Binary mode keeps the bytes as they are on disk, so comparisons are exact. A file that cannot be
// opened gives an empty string, the same as an empty file.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), {});
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller's next step reads it.
void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

class SvgFilesTest : public ::testing::Test {
protected:
    FakeMeasurer measurer;
    ScratchFolder folder;
};

struct BrokenCase {
    const char* name;
    std::string content;
    const char* reason;
};

TEST_F(SvgFilesTest, BrokenFilesAreRefusedWithTheFileAndTheReason) {
    // Contents with zero bytes pass an explicit length, since a plain C string would stop at the
    // first one: "<svg\0\0\0" with 7 is four characters and three zeros.
    const BrokenCase cases[] = {
        {"empty.svg", "", "the file is empty"},
        {"blank.svg", " \n\t\n", "the file is empty"},
        {"text.svg", "ceci n'est pas un dessin", "not well-formed XML at line 1"},
        {"truncated.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\">\n  <g>\n    <path d=\"M 0 0",
         "not well-formed XML at line 3"},
        {"html.svg", "<?xml version=\"1.0\"?>\n<html><body/></html>",
         "not an SVG document: the root element is <html>"},
        {"image.svg", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "it is a PNG image"},
        {"zeros.svg", std::string("<svg\0\0\0", 7), "it is binary data, not text"},
        {"damaged.svgz", std::string("\x1f\x8b\x08\0\0\0\0\0\0\x03\xff\xff\xff\xff", 14),
         "it is a damaged gzip file"},
        {"cut.svgz", std::string("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10), "cut short"},
        {"othernamespace.svg", "<s:svg xmlns:s=\"urn:other\"/>", "not in the SVG namespace"},
    };
    for (const BrokenCase& c : cases) {
        const std::filesystem::path file = folder.path() / c.name;
        write(file, c.content);
        SvgOpened opened = openSvg(file, measurer, testFonts());
        EXPECT_FALSE(opened.document) << c.name;
        EXPECT_THAT(opened.error, StartsWith(file.string() + ": ")) << c.name;
        EXPECT_THAT(opened.error, HasSubstr(c.reason)) << c.name;
    }
}

TEST_F(SvgFilesTest, MissingAndUnreadableFilesAreRefused) {
    SvgOpened missing = openSvg(folder.path() / "absent.svg", measurer, testFonts());
    EXPECT_FALSE(missing.document);
    EXPECT_EQ(missing.error, (folder.path() / "absent.svg").string() +
                                 ": cannot be read: No such file or directory");
    // A folder exists, so it fails with a different system error from the missing file above.
    SvgOpened folderItself = openSvg(folder.path(), measurer, testFonts());
    EXPECT_FALSE(folderItself.document);
    EXPECT_THAT(folderItself.error, HasSubstr("cannot be read: Is a directory"));
}

TEST_F(SvgFilesTest, TheSVGNamespaceMayHaveAPrefix) {
    SvgOpened opened = readSvg("<s:svg xmlns:s='http://www.w3.org/2000/svg'><s:rect width='1' "
                               "height='1'/><rect width='1' height='1'/></s:svg>",
                               "prefix.svg", measurer, testFonts());
    ASSERT_TRUE(opened.document) << opened.error;
    // No default namespace is declared, so the unprefixed rect is not an SVG element and just the
    // s:rect is counted.
    EXPECT_EQ(opened.document->children(opened.document->layerAt(0).group).size(), 1u);
}

TEST_F(SvgFilesTest, SavingReplacesTheFileAndKeepsItsPermissions) {
    Document doc(measurer);
    const auto file = folder.path() / "dessin.svg";
    write(file, "ancien");
    ::chmod(file.c_str(), 0640);
    ASSERT_EQ(saveSvg(doc, file, testFonts()), "");
    EXPECT_EQ(contentsOf(file), svgText(doc, testFonts()));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits. 0640 differs from the 0644 a new file gets under the
    // common umask 022, so a replacement with default permissions would show here.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(SvgFilesTest, SavingWhereNoFileCanBeMadeFails) {
    Document doc(measurer);
    const auto notAFolder = folder.path() / "fichier";
    write(notAFolder, "x");
    // The path runs through a regular file, which fails whoever runs the test; a folder without
    // write permission would not stop root.
    const auto file = notAFolder / "dessin.svg";
    EXPECT_EQ(saveSvg(doc, file, testFonts()),
              file.string() + ": cannot be saved: Not a directory");
    EXPECT_EQ(contentsOf(notAFolder), "x");
}

// A write that fails half-way (here the file size limit, as a full disk
// would) leaves the previous file whole and no temporary file behind.
TEST_F(SvgFilesTest, AFailedWriteLeavesThePreviousFileIntact) {
    Document doc(measurer);
    const auto file = folder.path() / "dessin.svg";
    const std::string previous = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    write(file, previous);
    // The pipe brings the child's error text back, as memory is no longer shared after the fork.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must leave through _exit: returning would run the rest of the test suite a second
    // time.
    if (child == 0) {
        ::close(fds[0]);
        // By default this signal kills the process. Ignored, it lets the write fail with EFBIG,
        // which saveSvg can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // 100 bytes for both the soft and the hard limit. It applies to files and not to pipes, so
        // the message below still gets through.
        struct rlimit limit {
            100, 100
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string error = saveSvg(doc, file, testFonts());
        ssize_t written = ::write(fds[1], error.data(), error.size());
        ::_exit(written == static_cast<ssize_t>(error.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string error;
    char buffer[256];
    // Read returns 0 once no write end is open, which is why the parent closes its own copy first;
    // otherwise this loop would wait forever.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        error.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(error, file.string() + ": cannot be saved: File too large");
    EXPECT_EQ(contentsOf(file), previous);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(ScreenColorTest, ConvertsEveryKindAsThePreviewsDo) {
    struct Case {
        ai::Color color;
        Rgb screen;
    };
    // Gray and the four-part colours count ink, so gray 0.25 gives 0.75. The fourth ink multiplies
    // the others: 0.5 and 0.5 give (1 - 0.5) * (1 - 0.5) = 0.25, where adding them would give 0.
    const Case cases[] = {
        {{ai::ColorTag::Gray, {0}, {}, {}}, {1, 1, 1}},
        {{ai::ColorTag::Gray, {1}, {}, {}}, {0, 0, 0}},
        {{ai::ColorTag::Gray, {0.25f}, {}, {}}, {0.75f, 0.75f, 0.75f}},
        {{ai::ColorTag::Three, {}, {}, {1, 0.5f, 0}}, {1, 0.5f, 0}},
        {{ai::ColorTag::Four, {}, {0, 0, 0, 1}, {}}, {0, 0, 0}},
        {{ai::ColorTag::Four, {}, {1, 0, 0, 0}, {}}, {0, 1, 1}},
        {{ai::ColorTag::Four, {}, {0.5f, 0, 0, 0.5f}, {}}, {0.25f, 0.5f, 0.5f}},
        {{ai::ColorTag::Four, {}, {0.2f, 0.4f, 0.6f, 0}, {}}, {0.8f, 0.6f, 0.4f}},
    };
    for (const Case& c : cases) {
        const Rgb s = toScreenRgb(c.color);
        EXPECT_NEAR(s.red, c.screen.red, 1e-6);
        EXPECT_NEAR(s.green, c.screen.green, 1e-6);
        EXPECT_NEAR(s.blue, c.screen.blue, 1e-6);
    }
}

} // namespace
} // namespace platform
