// Replacing files atomically: what interrupted saves left is cleared at the
// next save of the same file, links stay links, and the document dump is
// written the same way.

#include "platform/core/AtomicFile.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/document/Dump.h"
#include "tests/document/FakeMeasurer.h"
#include "tests/support/FileText.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

using test_files::readFile;
using test_files::writeFile;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class AtomicFileTest : public ::testing::Test {
protected:
    TemporaryFolder folder{"ovrettes-atomic"};
};

TEST_F(AtomicFileTest, WhatInterruptedSavesOfTheFileLeftIsRemoved) {
    const fs::path file = folder / "dessin.svg";
    writeFile(file, "old");
    // Left by saves killed half-way, and files that only look alike.
    for (const char* name : {"dessin.svg.tmp-123", "dessin.svg.tmp-987654321"})
        writeFile(folder / name, std::string(4096, 'x'));
    for (const char* name : {"autre.svg.tmp-5", "dessin.svg.tmp-12a", "dessin.svg.tmp-",
                             "dessin.svg.tmp-7.bak", "notes.txt"})
        writeFile(folder / name, "not ours");
    ASSERT_EQ(writeFileAtomically(file, "new"), "");
    EXPECT_EQ(readFile(file), "new");
    EXPECT_THAT(namesIn(folder.path()),
                ::testing::ElementsAre("autre.svg.tmp-5", "dessin.svg", "dessin.svg.tmp-",
                                       "dessin.svg.tmp-12a", "dessin.svg.tmp-7.bak", "notes.txt"));
}

// A save under way holds its temporary file locked: another save of the same
// file leaves it alone.
TEST_F(AtomicFileTest, ATemporaryFileInUseIsLeftAlone) {
    const fs::path file = folder / "dessin.svg";
    const fs::path busy = folder / "dessin.svg.tmp-42";
    writeFile(busy, "being written");
    const int fd = ::open(busy.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(writeFileAtomically(file, "new"), "");
    EXPECT_TRUE(fs::exists(busy));
    ::close(fd);
}

TEST_F(AtomicFileTest, SavingOverALinkWritesItsTarget) {
    fs::create_directories(folder / "vrais");
    const fs::path target = folder / "vrais" / "dessin.svg";
    writeFile(target, "old");
    fs::create_symlink("vrais/dessin.svg", folder / "lien.svg");
    fs::create_symlink(folder / "lien.svg", folder / "lien-du-lien.svg");
    ASSERT_EQ(writeFileAtomically(folder / "lien-du-lien.svg", "new"), "");
    EXPECT_TRUE(fs::is_symlink(folder / "lien.svg"));
    EXPECT_TRUE(fs::is_symlink(folder / "lien-du-lien.svg"));
    EXPECT_EQ(readFile(target), "new");
    EXPECT_THAT(namesIn(folder / "vrais"), ::testing::ElementsAre("dessin.svg"));

    // A link to nothing yet makes its target.
    fs::create_symlink("vrais/nouveau.svg", folder / "attente.svg");
    ASSERT_EQ(writeFileAtomically(folder / "attente.svg", "made"), "");
    EXPECT_TRUE(fs::is_symlink(folder / "attente.svg"));
    EXPECT_EQ(readFile(folder / "vrais" / "nouveau.svg"), "made");
}

// The dump replaces the file whole or not at all: a write that fails half
// way (here: a file size limit, as a full disk would) leaves the previous one.
TEST_F(AtomicFileTest, TheDumpIsWrittenAtomically) {
    testing::FakeMeasurer measurer;
    Document doc(measurer);
    const fs::path file = folder / "dump.json";
    writeFile(file, "previous");

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(writeDocumentDump(doc, file), std::runtime_error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(readFile(file), "previous");
    EXPECT_THAT(namesIn(folder.path()), ::testing::ElementsAre("dump.json"));

    writeDocumentDump(doc, file);
    EXPECT_EQ(nlohmann::json::parse(readFile(file)), dumpDocument(doc));
}

} // namespace
} // namespace platform
