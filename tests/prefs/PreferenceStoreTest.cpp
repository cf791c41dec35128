/*
 * Exercises a JSON-backed preference store from both ends: through the suite of get, put and
 * remove calls it offers, and through the file it leaves on disk. A typical test opens a store,
 * puts values, flushes, then parses the file or opens a second store over the same path and gets
 * the values back. Puts and removals mark the store dirty and a flush carries them to disk, so the
 * order put, flush, read matters. Tests of damaged or odd files prepare the path before opening,
 * because the store deals with whatever is there while it opens. The store's messages go to a
 * string stream, where they are counted by line.
 */
#include "platform/prefs/PreferenceStore.h"

#include "platform/core/TemporaryFolder.h"

#include "platform/core/SuiteRegistry.h"
#include "tests/support/FileText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::PreferenceStore;

// One test compares this pointer by address, so its table has to use this constant and not a
// second literal with the same text.
constexpr const char* kPrefix = "BrenxOvr";

using test_files::readFile;
using test_files::writeFile;

// Owns the folder, the path, the message stream and the store of one test. A test gets its store
// from open() or reopen(); before the first of these store_ is null.
class Prefs : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.path();
        // An empty path would make file_ relative to the working directory. A fatal failure here
        // keeps the test body from running.
        ASSERT_FALSE(dir_.empty());
        // The folder "ovrettes" is not created here. Tests that place a file first create it
        // themselves; the others leave that to the store's flush.
        file_ = dir_ / "ovrettes" / "preferences.json";
    }

    // A fresh store over the file, as the next run of the host would make.
    const ai::PreferenceSuite& open() {
        // Error counts start again at each open, so errorLines() covers the latest store and not
        // the whole test.
        errors_.str("");
        // The old store is destroyed before the new one is built. Assigning the new store directly
        // would construct it while the old one was still alive on the same path.
        store_.reset();
        store_ = std::make_unique<PreferenceStore>(file_, errors_);
        return *store_->suite();
    }
    // Goes through the disk: whatever the next store returns was written by this flush and parsed
    // again. The check is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    const ai::PreferenceSuite& reopen() {
        EXPECT_TRUE(store_->flush());
        return open();
    }
    std::vector<fs::path> filesInFolder() const {
        std::vector<fs::path> files;
        // The iterator throws if the folder does not exist, so a call needs a folder made by the
        // test or by an earlier flush.
        for (const auto& item : fs::directory_iterator(file_.parent_path()))
            files.push_back(item.path().filename());
        // Directory order is unspecified; sorting makes the result comparable with a fixed list.
        std::sort(files.begin(), files.end());
        return files;
    }
    // Counts newlines, so it equals the number of messages as long as one message takes one line.
    int errorLines() const {
        const std::string text = errors_.str();
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }

    platform::TemporaryFolder folder_{"prefs"};
    fs::path dir_;
    fs::path file_;
    std::ostringstream errors_;
    // Declared last and so destroyed first: the store still writes messages to errors_ after
    // construction, and the stream has to outlive it.
    std::unique_ptr<PreferenceStore> store_;
};

TEST_F(Prefs, EachTypeRoundTripsThroughTheFile) {
    platform::SuiteRegistry registry;
    open();
    // This test takes the suite from the registry, as a client would, instead of from open(). The
    // pointer comes from the first store, so reads after the reopen go through the new reference.
    store_->registerInto(registry);
    const ai::PreferenceSuite* prefs = nullptr;
    ASSERT_EQ(ai::AcquireSuite(&registry, &prefs), ai::kNoErr);

    // The two limits are the edges of the 32-bit range, which must still count as integers.
    const ai::int32 ints[] = {0, -3, std::numeric_limits<ai::int32>::min(),
                              std::numeric_limits<ai::int32>::max()};
    // The comparison below is exact, so 0.1 and 1e-7 need enough digits in the file to give back
    // the same double. 150.0 and 1e20 are whole numbers that must not come back as integers.
    const double reals[] = {150.0, -4.5, 1.5, 1e-7, 1e20, 0.1};
    // Quotes and the backslash need escaping in JSON, and the slash shows that a value, unlike a
    // key, is not split into a path.
    const std::string strings[] = {"", "Ovrettes", "Légende « œuvre » — 5 €", "a/b \"c\"\\"};
    ASSERT_EQ(prefs->PutBooleanPreference(kPrefix, "Oui", true), ai::kNoErr);
    ASSERT_EQ(prefs->PutBooleanPreference(kPrefix, "Non", false), ai::kNoErr);
    for (std::size_t i = 0; i < std::size(ints); ++i)
        ASSERT_EQ(prefs->PutIntegerPreference(kPrefix, ("I" + std::to_string(i)).c_str(), ints[i]),
                  ai::kNoErr);
    for (std::size_t i = 0; i < std::size(reals); ++i)
        ASSERT_EQ(prefs->PutRealPreference(kPrefix, ("R" + std::to_string(i)).c_str(), reals[i]),
                  ai::kNoErr);
    for (std::size_t i = 0; i < std::size(strings); ++i)
        ASSERT_EQ(
            prefs->PutStringPreference(kPrefix, ("S" + std::to_string(i)).c_str(), strings[i]),
            ai::kNoErr);

    const ai::PreferenceSuite& again = reopen();
    bool b = false;
    EXPECT_EQ(again.GetBooleanPreference(kPrefix, "Oui", &b), ai::kNoErr);
    EXPECT_TRUE(b);
    // b is still true from the get above, so a get that wrote nothing would be caught here.
    EXPECT_EQ(again.GetBooleanPreference(kPrefix, "Non", &b), ai::kNoErr);
    EXPECT_FALSE(b);
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        // 12345 is not among the stored values, so an output left untouched cannot pass for a
        // correct read.
        ai::int32 v = 12345;
        EXPECT_EQ(again.GetIntegerPreference(kPrefix, ("I" + std::to_string(i)).c_str(), &v),
                  ai::kNoErr);
        EXPECT_EQ(v, ints[i]);
    }
    for (std::size_t i = 0; i < std::size(reals); ++i) {
        double v = 12345;
        EXPECT_EQ(again.GetRealPreference(kPrefix, ("R" + std::to_string(i)).c_str(), &v),
                  ai::kNoErr);
        EXPECT_EQ(v, reals[i]);
    }
    for (std::size_t i = 0; i < std::size(strings); ++i) {
        std::string v = "unchanged";
        EXPECT_EQ(again.GetStringPreference(kPrefix, ("S" + std::to_string(i)).c_str(), &v),
                  ai::kNoErr);
        EXPECT_EQ(v, strings[i]);
    }
}

TEST_F(Prefs, FileIsNestedByThePathOfEachEntry) {
    const ai::PreferenceSuite& prefs = open();
    prefs.PutRealPreference(kPrefix, "Zoom", 150.0);
    prefs.PutBooleanPreference(kPrefix, "PanneauVisible", true);
    prefs.PutIntegerPreference(kPrefix, "RadioFleche", 2);
    prefs.PutStringPreference(kPrefix, "NomCalque", "Légendes");
    // With a null prefix the suffix is the whole path: "Grid" becomes a top-level group, holding
    // "Color", then "Lite", then the value "r".
    prefs.PutRealPreference(nullptr, "Grid/Color/Lite/r", 0.5);
    ASSERT_TRUE(store_->flush());

    const json written = json::parse(readFile(file_));
    const json expected = {
        {"Zoom", 150.0}, {"PanneauVisible", true}, {"RadioFleche", 2}, {"NomCalque", "Légendes"}};
    // The JSON library compares numbers by value, so 150 would equal 150.0 here. That is why the
    // stored number types are checked separately below.
    EXPECT_EQ(written.at(kPrefix), expected);
    // Parsed back, a real is still a real: it was written with a decimal point.
    EXPECT_TRUE(written.at(kPrefix).at("Zoom").is_number_float());
    EXPECT_TRUE(written.at(kPrefix).at("RadioFleche").is_number_integer());
    EXPECT_EQ(written.at("Grid").at("Color").at("Lite").at("r"), 0.5);
    EXPECT_EQ(written.size(), 3u); // BrenxOvr, Grid, snapomatic
}

TEST_F(Prefs, ANewFileHoldsTheHostsOwnDefaults) {
    open();
    // No put comes before this flush: a store over a missing file already has its defaults to
    // write.
    ASSERT_TRUE(store_->flush());
    const json written = json::parse(readFile(file_));
    const json& snap = written.at("snapomatic").at("Color");
    const json& grid = written.at("Grid").at("Color").at("Lite");
    for (const json* colour : {&snap, &grid}) {
        EXPECT_EQ(colour->size(), 3u);
        for (const auto& [channel, value] : colour->items()) {
            SCOPED_TRACE(channel);
            EXPECT_TRUE(value.is_number_float());
            EXPECT_GE(value.get<double>(), 0.0);
            EXPECT_LE(value.get<double>(), 1.0);
        }
    }
    // A null and an empty prefix both name the host's own entries.
    const ai::PreferenceSuite& prefs = open();
    // The two start values differ, so two gets that both wrote nothing would not compare equal.
    double withNull = -1, withEmpty = -2;
    EXPECT_EQ(prefs.GetRealPreference(nullptr, "snapomatic/Color/red", &withNull), ai::kNoErr);
    EXPECT_EQ(prefs.GetRealPreference("", "snapomatic/Color/red", &withEmpty), ai::kNoErr);
    EXPECT_EQ(withNull, withEmpty);
    EXPECT_EQ(withNull, snap.at("red").get<double>());
}

// Runs four getters over eleven keys, 44 gets in all, of which four succeed: each getter on the
// key that holds its own type.
TEST_F(Prefs, AGetOfAnythingButItsOwnTypeFailsAndChangesNothing) {
    const ai::PreferenceSuite& prefs = open();
    prefs.PutBooleanPreference(kPrefix, "Bool", true);
    prefs.PutIntegerPreference(kPrefix, "Int", 3);
    // 3, 3.0 and "3" are the same number in three types, so a get that converted between types
    // would succeed where it must fail.
    prefs.PutRealPreference(kPrefix, "Real", 3.0);
    prefs.PutStringPreference(kPrefix, "String", "3");
    // The types under test are those parsed back from the file, where the decimal point is what
    // keeps 3.0 apart from 3.
    reopen();
    const ai::PreferenceSuite& p = *store_->suite();

    struct Getter {
        const char* holds; // the one key this getter reads
        std::function<ai::Err(const char*, const char*, bool* changed)> get;
    };
    const Getter getters[] = {
        {"Bool",
         [&](const char* pre, const char* suf, bool* changed) {
             // Each getter starts from a value other than the stored one; here true is stored, so
             // false shows whether the output was written.
             bool v = false;
             ai::Err e = p.GetBooleanPreference(pre, suf, &v);
             *changed = v != false;
             return e;
         }},
        {"Int",
         [&](const char* pre, const char* suf, bool* changed) {
             ai::int32 v = -77;
             ai::Err e = p.GetIntegerPreference(pre, suf, &v);
             *changed = v != -77;
             return e;
         }},
        {"Real",
         [&](const char* pre, const char* suf, bool* changed) {
             double v = -77;
             ai::Err e = p.GetRealPreference(pre, suf, &v);
             *changed = v != -77;
             return e;
         }},
        {"String",
         [&](const char* pre, const char* suf, bool* changed) {
             std::string v = "unchanged";
             ai::Err e = p.GetStringPreference(pre, suf, &v);
             *changed = v != "unchanged";
             return e;
         }},
    };
    struct Key {
        const char* prefix;
        const char* suffix;
    };
    // After the four real entries come an absent key, an unknown prefix, a path that names a
    // group, a path that continues below a value, and three malformed suffixes. A get answers not
    // found even for the malformed ones, while a put refuses them as bad parameters.
    const Key keys[] = {
        {kPrefix, "Bool"},   {kPrefix, "Int"}, {kPrefix, "Real"}, {kPrefix, "String"},
        {kPrefix, "Absent"}, {"Autre", "Int"}, {nullptr, "Grid"}, {kPrefix, "Int/deep"},
        {kPrefix, nullptr},  {kPrefix, ""},    {kPrefix, "/Int"},
    };
    for (const Getter& g : getters) {
        for (const Key& k : keys) {
            SCOPED_TRACE(std::string(g.holds) + " from " + (k.prefix ? k.prefix : "(null)") + "/" +
                         (k.suffix ? k.suffix : "(null)"));
            bool changed = false;
            // Compares the prefix by address, which works because the table uses kPrefix itself;
            // {"Autre", "Int"} is thus not taken for the getter's own key.
            const bool own = k.prefix == kPrefix && k.suffix && std::string(k.suffix) == g.holds;
            const ai::Err e = g.get(k.prefix, k.suffix, &changed);
            EXPECT_EQ(e, own ? ai::kNoErr : ai::kNotFoundErr);
            EXPECT_EQ(changed, own);
        }
    }
}

TEST_F(Prefs, AnIntegerBeyond32BitsIsNoInteger) {
    fs::create_directories(file_.parent_path());
    // 3000000000 lies above the 32-bit maximum of 2147483647 and -3000000000 below the minimum of
    // -2147483648. A narrowing cast would return a wrong number instead of not found.
    writeFile(file_, R"({"BrenxOvr": {"Big": 3000000000, "Small": -3000000000, "Ok": 7}})");
    const ai::PreferenceSuite& prefs = open();
    ai::int32 v = 1;
    EXPECT_EQ(prefs.GetIntegerPreference(kPrefix, "Big", &v), ai::kNotFoundErr);
    EXPECT_EQ(prefs.GetIntegerPreference(kPrefix, "Small", &v), ai::kNotFoundErr);
    // One check covers both failed gets: v keeps its 1 until the get of "Ok" succeeds.
    EXPECT_EQ(v, 1);
    EXPECT_EQ(prefs.GetIntegerPreference(kPrefix, "Ok", &v), ai::kNoErr);
    EXPECT_EQ(v, 7);
}

TEST_F(Prefs, APutNeverDropsWhatIsStoredUnderAPath) {
    fs::create_directories(file_.parent_path());
    writeFile(file_, R"({"Grid": {"Color": 5}, "BrenxOvr": {"Zoom": 150, "Pts": {"X0": 1.5}}})");
    const ai::PreferenceSuite& prefs = open();
    // "Color" holds the value 5, so the path cannot go on below it without replacing that value by
    // a group.
    EXPECT_EQ(prefs.PutRealPreference(nullptr, "Grid/Color/Lite/r", 0.5), ai::kWrongTypeErr);
    // The opposite case: "Pts" is a group, and a real put in its place would lose "X0".
    EXPECT_EQ(prefs.PutRealPreference(kPrefix, "Pts", 2.0), ai::kWrongTypeErr);
    // A value of another type is an ordinary change of that entry.
    EXPECT_EQ(prefs.PutRealPreference(kPrefix, "Zoom", 200.0), ai::kNoErr);

    const ai::PreferenceSuite& again = reopen();
    const json written = json::parse(readFile(file_));
    EXPECT_EQ(written.at("Grid").at("Color"), 5);
    EXPECT_EQ(written.at(kPrefix).at("Pts").at("X0"), 1.5);
    double zoom = 0;
    ai::int32 n = 0;
    EXPECT_EQ(again.GetRealPreference(kPrefix, "Zoom", &zoom), ai::kNoErr);
    EXPECT_EQ(zoom, 200.0);
    // The file started with 150, an integer. The put made the entry a real, so an integer get no
    // longer finds it although 200.0 is whole.
    EXPECT_EQ(again.GetIntegerPreference(kPrefix, "Zoom", &n), ai::kNotFoundErr);
}

TEST_F(Prefs, RefusesWhatTheFileCouldNotHold) {
    const ai::PreferenceSuite& prefs = open();
    // JSON has no notation for NaN or infinity, so neither could be read back as a real.
    EXPECT_EQ(prefs.PutRealPreference(kPrefix, "Nan", std::numeric_limits<double>::quiet_NaN()),
              ai::kBadParameterErr);
    EXPECT_EQ(prefs.PutRealPreference(kPrefix, "Inf", std::numeric_limits<double>::infinity()),
              ai::kBadParameterErr);
    // 0x8E is a UTF-8 continuation byte with no lead byte before it, which makes the string
    // invalid as JSON text. The escape ends before "g", which is not a hex digit.
    EXPECT_EQ(prefs.PutStringPreference(kPrefix, "Roman", "L\x8Egende"), ai::kBadParameterErr);
    // Each of these has an empty segment once split at the slashes: "a//b" gives "a", "" and "b".
    for (const char* bad : {"", "a//b", "a/", "/a"})
        EXPECT_EQ(prefs.PutBooleanPreference(kPrefix, bad, true), ai::kBadParameterErr) << bad;
    EXPECT_EQ(prefs.PutBooleanPreference(kPrefix, nullptr, true), ai::kBadParameterErr);

    const ai::PreferenceSuite& again = reopen();
    // A refused put must leave no trace at all, not even an empty group for its prefix.
    EXPECT_FALSE(json::parse(readFile(file_)).contains(kPrefix));
    double v = 0;
    EXPECT_EQ(again.GetRealPreference(kPrefix, "Nan", &v), ai::kNotFoundErr);
}

TEST_F(Prefs, RemovedEntriesAreGone) {
    const ai::PreferenceSuite& prefs = open();
    prefs.PutIntegerPreference(kPrefix, "Ovrette", 1);
    EXPECT_EQ(prefs.RemovePreference(kPrefix, "Ovrette"), ai::kNoErr);
    EXPECT_EQ(prefs.RemovePreference(kPrefix, "Ovrette"), ai::kNotFoundErr);
    // Here the group itself is missing, not just the last entry; the answer is the same.
    EXPECT_EQ(prefs.RemovePreference(kPrefix, "Absent/Deeper"), ai::kNotFoundErr);
    const ai::PreferenceSuite& again = reopen();
    ai::int32 v = 9;
    EXPECT_EQ(again.GetIntegerPreference(kPrefix, "Ovrette", &v), ai::kNotFoundErr);
    EXPECT_EQ(v, 9);
}

TEST_F(Prefs, ARemovalWrittenOnItsOwnIsOnDiskAfterAFlush) {
    const ai::PreferenceSuite& prefs = open();
    prefs.PutIntegerPreference(kPrefix, "Ovrette", 1);
    prefs.PutIntegerPreference(kPrefix, "Magnetisme", 4);
    // Flushing between the put and the removal matters: otherwise the entry would not have reached
    // the disk, and its absence later would prove nothing.
    ASSERT_TRUE(store_->flush());
    ASSERT_TRUE(json::parse(readFile(file_)).at(kPrefix).contains("Ovrette"));

    ASSERT_EQ(prefs.RemovePreference(kPrefix, "Ovrette"), ai::kNoErr);
    // The removal is the sole change since the flush, so it has to mark the store dirty by itself.
    EXPECT_TRUE(store_->dirty());
    ASSERT_TRUE(store_->flush());
    const json written = json::parse(readFile(file_)).at(kPrefix);
    EXPECT_FALSE(written.contains("Ovrette"));
    EXPECT_EQ(written.at("Magnetisme"), 4);
}

TEST_F(Prefs, WritesAtomicallyAndOnlyWhenChanged) {
    const ai::PreferenceSuite& prefs = open();
    EXPECT_TRUE(store_->dirty()); // the defaults of a new file
    ASSERT_TRUE(store_->flush());
    EXPECT_FALSE(store_->dirty());
    // A leftover temporary file from the write would show up as a second name.
    EXPECT_EQ(filesInFolder(), std::vector<fs::path>{"preferences.json"});

    // Unchanged, the file is not written again.
    writeFile(file_, "{}");
    double red = 0;
    prefs.GetRealPreference(nullptr, "snapomatic/Color/red", &red);
    // Putting back the value just read is no change. The "{}" written behind the store's back
    // would be replaced if the flush wrote anything.
    prefs.PutRealPreference(nullptr, "snapomatic/Color/red", red);
    EXPECT_FALSE(store_->dirty());
    EXPECT_TRUE(store_->flush());
    EXPECT_EQ(readFile(file_), "{}");

    for (int i = 0; i < 3; ++i) {
        prefs.PutIntegerPreference(kPrefix, "Magnetisme", i);
        EXPECT_TRUE(store_->dirty());
        ASSERT_TRUE(store_->flush());
    }
    EXPECT_EQ(filesInFolder(), std::vector<fs::path>{"preferences.json"});
    EXPECT_EQ(json::parse(readFile(file_)).at(kPrefix).at("Magnetisme"), 2);
    EXPECT_EQ(errors_.str(), "");
}

TEST_F(Prefs, AFailedWriteIsReportedAndKeptForTheNextTry) {
    // A plain file takes the name of the parent folder, so the folder cannot be created and the
    // flush fails.
    writeFile(dir_ / "ovrettes", "a file where the folder should be");
    const ai::PreferenceSuite& prefs = open();
    prefs.PutIntegerPreference(kPrefix, "Magnetisme", 8);
    EXPECT_FALSE(store_->flush());
    EXPECT_EQ(errorLines(), 1);
    EXPECT_TRUE(store_->dirty());

    // With the obstacle gone the same store can flush; the 8 must have stayed in memory, since
    // nothing is put again.
    fs::remove(dir_ / "ovrettes");
    EXPECT_TRUE(store_->flush());
    EXPECT_EQ(json::parse(readFile(file_)).at(kPrefix).at("Magnetisme"), 8);
}

// One content the store cannot use. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct Unreadable {
    const char* name;
    std::string contents;
};

class UnreadableFile : public Prefs, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableFile, IsKeptAsideReportedAndReplacedByDefaults) {
    fs::create_directories(file_.parent_path());
    writeFile(file_, GetParam().contents);
    const ai::PreferenceSuite& prefs = open();

    // Listed before any flush: the bad file has been renamed and no new one written yet, so the
    // single name found is the copy kept aside.
    const std::vector<fs::path> files = filesInFolder();
    ASSERT_EQ(files.size(), 1u);
    const fs::path aside = file_.parent_path() / files[0];
    EXPECT_EQ(readFile(aside), GetParam().contents);
    EXPECT_EQ(errorLines(), 1);
    EXPECT_NE(errors_.str().find(aside.string()), std::string::npos) << errors_.str();

    double zoom = -1, red = -1;
    EXPECT_EQ(prefs.GetRealPreference(kPrefix, "Zoom", &zoom), ai::kNotFoundErr);
    EXPECT_EQ(zoom, -1);
    EXPECT_EQ(prefs.GetRealPreference(nullptr, "snapomatic/Color/red", &red), ai::kNoErr);

    ASSERT_TRUE(store_->flush());
    // Writing the defaults must leave the kept copy as it was.
    EXPECT_EQ(readFile(aside), GetParam().contents);
    EXPECT_TRUE(json::parse(readFile(file_)).contains("Grid"));
}

// The cases fail for different reasons. 1e400 is beyond the largest double, about 1.8e308; 0xE9
// opens a three-byte UTF-8 sequence that the quote cuts short; "prefixNotAGroup" is valid JSON
// with a plain value at the top level; "tooLarge" is well formed but holds a string of 5242880
// characters.
INSTANTIATE_TEST_SUITE_P(
    Prefs, UnreadableFile,
    ::testing::Values(Unreadable{"garbage", "Zoom = 150\n\x01\xFF"}, Unreadable{"empty", ""},
                      Unreadable{"truncated", R"({"BrenxOvr": {"Zoom": 150.0, "Po)"},
                      Unreadable{"array", "[1, 2, 3]"},
                      Unreadable{"invalidUtf8", "{\"BrenxOvr\": {\"Nom\": \"\xE9\"}}"},
                      Unreadable{"numberOutOfRange", R"({"BrenxOvr": {"Epaisseur": 1e400}})"},
                      Unreadable{"prefixNotAGroup", R"({"BrenxOvr": 5})"},
                      Unreadable{"nestedTooDeep", std::string(40, '[') + std::string(40, ']')},
                      Unreadable{"deepGroups", "{\"a\": " + std::string(20000, '[') +
                                                   std::string(20000, ']') + "}"},
                      Unreadable{"tooLarge", "{\"BrenxOvr\": {\"Nom\": \"" +
                                                 std::string(5u << 20, 'x') + "\"}}"}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither blocks the start nor is read for ever; the file's place is freed.
TEST_F(Prefs, AFifoOrADeviceInPlaceOfTheFileIsKeptAside) {
    fs::create_directories(file_.parent_path());
    // Both passes use the same path, so each ends by removing the file; otherwise the symlink
    // could not be created on the second pass.
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "fifo" : "link to /dev/zero");
        if (fifo)
            ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0);
        else
            fs::create_symlink("/dev/zero", file_);
        // Opening a fifo for reading normally waits for a writer, and /dev/zero has no end, so a
        // store that simply read the path would hang here.
        open();
        EXPECT_EQ(errorLines(), 1);
        EXPECT_NE(errors_.str().find("not a regular file"), std::string::npos) << errors_.str();
        // symlink_status looks at the link itself. A plain exists() would follow it to the device.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file_)));
        EXPECT_TRUE(store_->flush());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
        fs::remove(file_);
    }
}

// A linked file is read and written through the link.
TEST_F(Prefs, ALinkToARegularFileIsFollowed) {
    fs::create_directories(file_.parent_path());
    const fs::path target = dir_ / "dotfiles-preferences.json";
    writeFile(target, R"({"BrenxOvr": {"Zoom": 125.0}})");
    fs::create_symlink(target, file_);
    const ai::PreferenceSuite& prefs = open();
    double zoom = 0;
    EXPECT_EQ(prefs.GetRealPreference(kPrefix, "Zoom", &zoom), ai::kNoErr);
    EXPECT_EQ(zoom, 125.0);
    EXPECT_EQ(errors_.str(), "");
}

// An entry outside every group would make the file unreadable at the next start.
TEST_F(Prefs, AnEntryOutsideAGroupIsRefused) {
    const ai::PreferenceSuite& prefs = open();
    // With no prefix "Seul" is a path of one segment and would sit at the top level; under
    // kPrefix, below, the same suffix has a group around it.
    EXPECT_EQ(prefs.PutIntegerPreference(nullptr, "Seul", 1), ai::kBadParameterErr);
    EXPECT_EQ(prefs.PutIntegerPreference("", "Seul", 1), ai::kBadParameterErr);
    EXPECT_EQ(prefs.PutIntegerPreference(kPrefix, "Seul", 1), ai::kNoErr);
    open();
    EXPECT_EQ(errors_.str(), "");
}

TEST_F(Prefs, ARunOfFailedWritesIsReportedOnce) {
    writeFile(dir_ / "ovrettes", "a file where the folder should be");
    const ai::PreferenceSuite& prefs = open();
    // The value changes on each pass and the store stays dirty, so there are five real attempts to
    // write and still one message.
    for (int i = 0; i < 5; ++i) {
        prefs.PutIntegerPreference(kPrefix, "Magnetisme", i);
        EXPECT_FALSE(store_->flush());
    }
    EXPECT_EQ(errorLines(), 1);

    // After a write succeeds, a new failure is news again.
    fs::remove(dir_ / "ovrettes");
    EXPECT_TRUE(store_->flush());
    // The successful flush made "ovrettes" a folder with a file in it, so it takes remove_all to
    // free the name for the next obstacle.
    fs::remove_all(dir_ / "ovrettes");
    writeFile(dir_ / "ovrettes", "again");
    prefs.PutIntegerPreference(kPrefix, "Magnetisme", 9);
    EXPECT_FALSE(store_->flush());
    EXPECT_EQ(errorLines(), 2);
}

TEST_F(Prefs, EarlierKeptAsideFilesAreNeverOverwritten) {
    fs::create_directories(file_.parent_path());
    const std::string contents[] = {"first {", "second {", "third {"};
    // Each pass puts a broken file at the same path and opens a store that moves it aside. The
    // file is written before open() destroys the previous store, so a store that wrote on
    // destruction would replace it unread.
    for (const std::string& c : contents) {
        writeFile(file_, c);
        open();
    }
    std::vector<std::string> kept;
    for (const fs::path& f : filesInFolder())
        kept.push_back(readFile(file_.parent_path() / f));
    // The names of the kept files are left open, so they are matched by content. The three texts
    // are already in alphabetical order, which lets the sorted list be compared with the array.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, std::vector<std::string>(std::begin(contents), std::end(contents)));
}

TEST_F(Prefs, AFolderInPlaceOfTheFileIsKeptAside) {
    // Creates a folder under the name of the file itself. It must be moved whole, with its
    // contents, to make room for a regular file.
    fs::create_directories(file_);
    writeFile(file_ / "inside", "kept");
    open();
    EXPECT_EQ(errorLines(), 1);
    const std::vector<fs::path> files = filesInFolder();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(readFile(file_.parent_path() / files[0] / "inside"), "kept");
    EXPECT_TRUE(store_->flush());
    EXPECT_TRUE(fs::is_regular_file(file_));
}

// The two directories are passed as arguments, so the rule is tested without touching the process
// environment. An absolute first path is used as it is; an empty or relative one gives way to
// ".config" under the home folder.
TEST(PreferencePath, FollowsTheXdgRule) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/config", "/home/ana", "/srv/config/ovrettes/preferences.json"},
        {"", "/home/ana", "/home/ana/.config/ovrettes/preferences.json"},
        {"relative/config", "/home/ana", "/home/ana/.config/ovrettes/preferences.json"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::preferencePathFor(c.xdg, c.home), fs::path(c.expected)) << c.xdg;
}

} // namespace
