/*
 * Checks how a plug-in reaches its own resources, with real files in a temporary folder. The
 * fixture creates the folder, enters the plug-in in the table with that folder as its resource
 * location, and registers the table and the data filter service built on it. Tests write files
 * there, then read them in blocks through a data filter or ask for their paths. They also cover
 * the plug-in options kept in the same table.
 */
#include "ShellFakes.h"

#include "platform/shell/DataFilters.h"
#include "platform/shell/Plugins.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A plug-in with a resource folder of its own, removed after the test.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named after the suite and the test, so tests running at the same time do
        // not delete each other's files.
        folder = fs::path(::testing::TempDir()) /
                 (std::string("shell-") + info->test_suite_name() + "-" + info->name());
        // Clears what an interrupted earlier run may have left, since a stale file could make a
        // missing resource seem present.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The library path is only text to be handed back; no such file is created. The last value
        // gives the plug-in options of 0.
        plugin = plugins.add({"Ovrettes", "/opt/ovrettes/Ovrettes.so", folder.string(), 0});
        plugins.registerInto(registry);
        filters.registerInto(registry);
        dataFilter = acquire<ai::DataFilterSuite>(registry);
    }
    ~ResourcesTest() override { fs::remove_all(folder); }

    std::vector<ai::uint8> writeResource(const std::string& file, std::size_t size) {
        std::vector<ai::uint8> bytes(size);
        // The second term shifts the pattern every 256 bytes: byte 0 is 0, byte 256 is 1 and byte
        // 1024 is 4. Blocks that were swapped or read twice would therefore not match.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<ai::uint8>(i * 7 + i / 256);
        // The stream is a temporary, closed at the end of the statement, so the data is in the
        // file before a test reads it.
        std::ofstream(folder / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }

    fs::path folder;
    platform::PluginTable plugins;
    platform::DataFilterService filters{plugins};
    platform::SuiteRegistry registry;
    const ai::DataFilterSuite* dataFilter = nullptr;
    ai::PluginRef plugin = nullptr;
};

TEST_F(ResourcesTest, AResourceIsReadInBlocksUntilAShortOne) {
    struct Case {
        std::size_t size;
        std::vector<ai::int32> blocks;
    };
    // 2500 bytes end with a short block of 452. 2048 bytes fill two blocks exactly, so a third
    // read giving 0 is needed to see the end; an empty file gives that 0 at once.
    const Case cases[] = {
        {2500, {1024, 1024, 452}},
        {2048, {1024, 1024, 0}},
        {0, {0}},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file. The request below leaves out the ".png" ending,
        // which the service adds for this resource type.
        const std::vector<ai::uint8> bytes = writeResource("OvrettePanneauReduitIcone.png", c.size);
        ai::DataFilterRef f = nullptr;
        ASSERT_EQ(dataFilter->NewResourceDataFilter(plugin, ai::kPNGImageResourceType, 0,
                                                    "OvrettePanneauReduitIcone", &f),
                  ai::kNoErr);
        std::vector<ai::uint8> read;
        std::vector<ai::int32> blocks;
        ai::uint8 block[1024];
        ai::int32 n = 0;
        do {
            // n carries the buffer's capacity in and the number of bytes read out, so it has to be
            // reset before every read.
            n = 1024;
            ASSERT_EQ(dataFilter->ReadDataFilter(f, block, &n), ai::kNoErr);
            blocks.push_back(n);
            read.insert(read.end(), block, block + n);
        } while (n == 1024);
        EXPECT_EQ(blocks, c.blocks) << c.size;
        EXPECT_EQ(read, bytes) << c.size;
        EXPECT_EQ(dataFilter->UnlinkDataFilter(f), ai::kNoErr);
        // Once unlinked, the handle is unknown to the service, and a read is refused rather than
        // served from a closed filter.
        EXPECT_EQ(dataFilter->ReadDataFilter(f, block, &n), ai::kNoSuchObjectErr);
    }
    EXPECT_EQ(filters.openCount(), 0u);
}

TEST_F(ResourcesTest, MissingResourcesAndBadRequestsOpenNothing) {
    // The file exists, so the rows that name it can fail only because of the type or the plug-in.
    writeResource("Icone.png", 10);
    struct Case {
        ai::PluginRef plugin;
        ai::int32 type;
        const char* name;
        ai::Err expected;
    };
    const Case cases[] = {
        {plugin, ai::kPNGImageResourceType, "Absente", ai::kNotFoundErr},
        {plugin, ai::fourCC("TEXT"), "Icone", ai::kBadParameterErr},
        {plugin, ai::kPNGImageResourceType, nullptr, ai::kBadParameterErr},
        {fakePlugin(0x999), ai::kPNGImageResourceType, "Icone", ai::kNoSuchObjectErr},
    };
    for (const Case& c : cases) {
        // Begins non-null to show that each refused request clears the output.
        ai::DataFilterRef f = reinterpret_cast<ai::DataFilterRef>(1);
        EXPECT_EQ(dataFilter->NewResourceDataFilter(c.plugin, c.type, 0, c.name, &f), c.expected);
        EXPECT_EQ(f, nullptr);
    }
    EXPECT_EQ(filters.openCount(), 0u);
}

TEST_F(ResourcesTest, ThePluginFindsItsOwnFiles) {
    writeResource("Pop.aiff", 3);
    const ai::SPAccessSuite* access = acquire<ai::SPAccessSuite>(registry);
    std::string path = "stale";
    ASSERT_EQ(access->GetPluginResourcePath(plugin, "Pop.aiff", &path), ai::kNoErr);
    EXPECT_EQ(fs::path(path), folder / "Pop.aiff");
    // The lookup checks that the file exists instead of merely joining the names. On failure the
    // path from the previous call is emptied, so a caller cannot use it by mistake.
    EXPECT_EQ(access->GetPluginResourcePath(plugin, "Tink.aiff", &path), ai::kNotFoundErr);
    EXPECT_EQ(path, "");
    ASSERT_EQ(access->GetPluginResourceFolder(plugin, &path), ai::kNoErr);
    EXPECT_EQ(fs::path(path), folder);
    EXPECT_EQ(access->GetPluginResourceFolder(fakePlugin(0x999), &path), ai::kNoSuchObjectErr);

    ASSERT_EQ(acquire<ai::SPPluginsSuite>(registry)->GetPluginFilePath(plugin, &path), ai::kNoErr);
    EXPECT_EQ(path, "/opt/ovrettes/Ovrettes.so");
}

// The new value is built from the old one, as a plug-in adding an option would do. Both the named
// option and the extra bit 0x100 must come back, so the table may not mask bits it does not use.
TEST_F(ResourcesTest, PluginOptionsKeepEveryBitSet) {
    const ai::PluginSuite* suite = acquire<ai::PluginSuite>(registry);
    ai::int32 options = -1;
    ASSERT_EQ(suite->GetPluginOptions(plugin, &options), ai::kNoErr);
    EXPECT_EQ(options, 0);
    ASSERT_EQ(suite->SetPluginOptions(plugin, options | ai::kPluginStaysLoadedOption | 0x100),
              ai::kNoErr);
    ASSERT_EQ(suite->GetPluginOptions(plugin, &options), ai::kNoErr);
    EXPECT_EQ(options, ai::kPluginStaysLoadedOption | 0x100);
    std::string name;
    ASSERT_EQ(suite->GetPluginName(plugin, &name), ai::kNoErr);
    EXPECT_EQ(name, "Ovrettes");
    EXPECT_EQ(suite->SetPluginOptions(fakePlugin(0x999), 4), ai::kNoSuchObjectErr);
}

} // namespace
