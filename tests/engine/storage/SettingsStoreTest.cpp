/*
 * Checks that the settings store keeps its values through kills, damage, full locks and files
 * replaced under it. Tests that need a sudden end run their part in a child process, which dies by
 * SIGKILL so that no destructor can save anything, and the parent then opens the same scratch
 * folder to see what reached the disk. Other tests spoil the file or block it, then look at the
 * values, the log and the troubles told to the listener. The store retries on the game's clock,
 * which `play` moves forward.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "support/StoreWriter.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::Optional;

// Used as user and as group, for tests that are started by root.
constexpr uid_t kNobody = 65534;

/// Runs a statement of SQLite on the file, as another program would.
void runOn(const std::filesystem::path& file, const char* statement) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    sqlite3_exec(connection, statement, nullptr, nullptr, nullptr);
    sqlite3_close(connection);
}

using Trouble = SettingsStore::Trouble;

class SettingsStoreTest : public testing::Test {
protected:
    // Each call is a store of its own on the same folder. As a temporary it is closed at the end
    // of its statement, so the next one has to read from the files.
    SettingsStore open() const { return SettingsStore(_folder.path()); }
    std::filesystem::path file() const { return _folder.path() / SettingsStore::kFileName; }

    /// What the store tells from now on goes to `_told`.
    void listenTo(SettingsStore& store) {
        // Must come before the listener is set, because a store that already has a trouble tells
        // it right then.
        _told.clear();
        store.setTroubleListener([this](Trouble trouble) { _told.push_back(trouble); });
    }

    std::vector<std::string> keptValues() const {
        std::vector<std::string> values;
        for (const auto& entry : open().kept("kept")) values.push_back(entry.second);
        return values;
    }

    std::string contentOf(const std::string& name) const {
        std::ostringstream bytes;
        // A missing file gives an empty string, just as an empty one does.
        bytes << std::ifstream(_folder.path() / name, std::ios::binary).rdbuf();
        return bytes.str();
    }

    LogCapture _log;
    ScratchFolder _folder;
    std::vector<Trouble> _told;
};

/// As many frames of the game as make that many seconds.
void play(SettingsStore& store, float seconds) {
    constexpr float kFrame = 1.0F / 60;
    // Three seconds come to about 180 calls.
    for (float played = 0; played < seconds; played += kFrame) store.advance(kFrame);
}

/// A few seconds of the game's clock.
constexpr float kAFewSeconds = 3;

TEST_F(SettingsStoreTest, ValuesOfEveryTypeSurviveAKill) {
    // The length has to be given, since the text starts with a zero byte and would otherwise end
    // there. The quotes and dashes would break a statement that had the text pasted into it.
    const std::string everyKindOfByte("\0\x01\r\n'\"; --\x7f\xff\0", 13);
    const auto setAndDie = [&] {
        SettingsStore store = open();
        store.setInt("gold", 1);
        store.setInt("gold", -2'000'000'000);
        store.setFloat("volume", 0.1F);
        store.setBool("music", false);
        store.setString(everyKindOfByte, everyKindOfByte);
        store.setString("empty", "");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(setAndDie(), testing::KilledBySignal(SIGKILL), "");

    SettingsStore store = open();
    EXPECT_EQ(store.getInt("gold", 0), -2'000'000'000);
    // Compared exactly: the float must come back bit for bit, not by way of rounded text.
    EXPECT_EQ(store.getFloat("volume", 0), 0.1F);
    EXPECT_FALSE(store.getBool("music", true));
    EXPECT_EQ(store.getString(everyKindOfByte), everyKindOfByte);
    // An empty string is a stored value and must not be taken for an unset key.
    EXPECT_EQ(store.getString("empty", "unset"), "");
    EXPECT_EQ(store.getInt("unset", 7), 7);
    // Stored as a bool, so reading it as an int gives the fallback.
    EXPECT_EQ(store.getInt("music", 7), 7);
    EXPECT_THAT(_log.take(), ElementsAre());
}

TEST_F(SettingsStoreTest, ABatchSurvivesAKillWholeOrNotAtAll) {
    const auto payAndDie = [&](bool beforeTheEnd) {
        SettingsStore store = open();
        {
            const SettingsStore::Batch outer(store);
            store.setInt("gems", 49);
            {
                // The end of this inner batch must not store anything yet; only the end of the
                // outer one does.
                const SettingsStore::Batch inner(store);
                store.setInt("gold", 11'000);
            }
            // Values set within an open batch can be read before it is stored.
            EXPECT_EQ(store.getInt("gold", 0), 11'000);
            // Dies with the outer batch still open, so gems must stay at 50 and gold unset. The
            // other kill comes after its end, and both values must be there.
            if (beforeTheEnd) std::raise(SIGKILL);
        }
        std::raise(SIGKILL);
    };
    open().setInt("gems", 50);

    EXPECT_EXIT(payAndDie(true), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(open().getInt("gems", 0), 50);
    EXPECT_EQ(open().getInt("gold", 0), 0);

    EXPECT_EXIT(payAndDie(false), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(open().getInt("gems", 0), 49);
    EXPECT_EQ(open().getInt("gold", 0), 11'000);
}

TEST_F(SettingsStoreTest, WhatAnotherThreadKeepsOutlastsAKillInTheMiddleOfABatch) {
    const auto keepAndDie = [&] {
        SettingsStore store = open();
        // Still open at the kill, so its 130 gems are lost, while the two products kept by the
        // other thread must be on disk.
        const SettingsStore::Batch heldBack(store);
        store.setInt("gems", 130);
        std::thread([] {
            for (const char* product : {"gems80", "moves"}) {
                // Ends the child with another signal than SIGKILL, so that the check outside
                // fails.
                if (!SettingsStore::keepFromAnyThread("kept", product)) std::abort();
            }
        }).join();
        std::raise(SIGKILL);
    };
    open().setInt("gems", 50);
    EXPECT_EXIT(keepAndDie(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(open().getInt("gems", 0), 50);
    EXPECT_THAT(keptValues(), ElementsAre("gems80", "moves"));
    {
        SettingsStore store = open();
        // Paying out and erasing the entry go in one batch. A kill between the two could otherwise
        // pay twice or not at all.
        const SettingsStore::Batch together(store);
        store.setInt("gems", 130);
        store.erase(store.kept("kept").begin()->first);
    }
    EXPECT_EQ(open().getInt("gems", 0), 130);
    EXPECT_THAT(keptValues(), ElementsAre("moves"));

    // A key is never used again.
    const std::string last = open().kept("kept").begin()->first;
    open().erase(last);
    // The list is empty by now, so the new key cannot be worked out from the entries left. It must
    // still sort after the last one, as keys give the order.
    EXPECT_THAT(SettingsStore::keepFromAnyThread("kept", "gems25"), Optional(Gt(last)));
    EXPECT_THAT(keptValues(), ElementsAre("gems25"));
    EXPECT_THAT(_log.take(), ElementsAre());
}

TEST_F(SettingsStoreTest, AnUnreadableStoreIsMovedAsideAndNeverOverwritten) {
    open().setInt("gold", 1);
    const std::string whole = contentOf(SettingsStore::kFileName);
    // Spoils 64 bytes from the start of the second page and leaves the first page whole, so the
    // file still looks like a database.
    const std::string damagedWithin = std::string(whole).replace(4096, 64, 64, 'x');
    // Cut short inside its last page, which SQLite reads as a page of nothing but its quick check does not.
    const std::string cutShort = whole.substr(0, 5000);
    const std::string damages[] = {"no database at all", damagedWithin, cutShort};

    for (const std::string& bytes : damages) {
        _folder.write(SettingsStore::kFileName, bytes);
        {
            SettingsStore store = open();
            EXPECT_EQ(store.getInt("gold", 7), 7);
            listenTo(store);
        }
        EXPECT_THAT(_log.take(), ElementsAre(HasSubstr("moved aside")));
        // Emptied along the way, so the next round starts with nothing told.
        EXPECT_THAT(std::exchange(_told, {}), ElementsAre(Trouble::KeptAside));
        // A fresh file has taken the place of the damaged one and can be written and read again.
        open().setInt("gold", 2);
        EXPECT_EQ(open().getInt("gold", 7), 2);
    }
    // Every damaged file gets the next number and keeps its bytes; a later one does not replace an
    // earlier one.
    EXPECT_EQ(contentOf("settings.db.damaged-1"), damages[0]);
    EXPECT_EQ(contentOf("settings.db.damaged-2"), damages[1]);
    EXPECT_EQ(contentOf("settings.db.damaged-3"), damages[2]);
}

TEST_F(SettingsStoreTest, OfASaveCutShortWhatCouldBeReadStays) {
    constexpr int kValues = 400;
    {
        SettingsStore store = open();
        const SettingsStore::Batch together(store);
        for (int value = 0; value < kValues; ++value) store.setInt(formatted("value %03d", value), value);
    }
    const std::string whole = contentOf(SettingsStore::kFileName);
    // Makes sure that the 3000 bytes cut off are a small part, leaving whole pages to read values
    // from.
    ASSERT_GT(whole.size(), 3 * 4096);
    _folder.write(SettingsStore::kFileName, whole.substr(0, whole.size() - 3000));

    // This first opening finds the damage and saves what it can; the store below reads the result,
    // which is why the log has one line.
    EXPECT_EQ(open().getInt("value 000", -1), 0);
    SettingsStore store = open();
    int kept = 0;
    // Adds one for each value that came back right; a lost one reads as -1, which matches none.
    for (int value = 0; value < kValues; ++value) kept += store.getInt(formatted("value %03d", value), -1) == value;
    EXPECT_THAT(kept, testing::AllOf(Gt(0), testing::Lt(kValues)));
    EXPECT_THAT(_log.take(), ElementsAre(HasSubstr("moved aside")));
    EXPECT_EQ(contentOf("settings.db.damaged-1"), whole.substr(0, whole.size() - 3000));
}

// Only SQLite's word that a file is not a database or is corrupt moves it aside.
TEST_F(SettingsStoreTest, ASaveThatCannotBeOpenedNowIsLeftAsItIs) {
    // Within this test the name stands for this struct and hides the alias above.
    struct Trouble {
        const char* name;
        std::function<void()> make;
        /// For the time that the store is open.
        std::function<void()> during;
        int goldRead;
        int goldReadAfter;
        /// Whether the player hears at once that progress cannot be saved, or only when a write fails.
        bool isToldAtOnce;
    };
    rlimit files{};
    // Remembered so that the limit can be raised again while the store is still open.
    getrlimit(RLIMIT_NOFILE, &files);
    const auto file = [this](const char* name) { return _folder.path() / name; };
    // In the first case the save can be read, so gold is 1 and the trouble shows at the first
    // write. The other two give the fallback 7 and are told at once. The last one gives 7 later
    // too, because its statement has dropped the old table.
    const Trouble troubles[] = {
        {"a folder in the place of the log", [&] { create_directory(file("settings.db-wal")); }, [] {}, 1, 1, false},
        {"no file descriptor left", [] {},
         [&files] {
             // Only standard input, output and error.
             const rlimit none{.rlim_cur = 3, .rlim_max = files.rlim_max};
             // Descriptors already open go on working, but no new one can be had. The hard limit
             // stays as it was, or the old limit could not be restored.
             setrlimit(RLIMIT_NOFILE, &none);
         },
         7, 1, true},
        {"a table of another shape",
         [&] { runOn(file("settings.db"), "DROP TABLE settings; CREATE TABLE settings (name TEXT, later TEXT)"); },
         [] {}, 7, 7, true},
    };
    for (const Trouble& trouble : troubles) {
        std::filesystem::remove_all(_folder.path());
        open().setInt("gold", 1);
        trouble.make();
        // Read before the trouble that lasts while the store is open, since reading needs a
        // descriptor itself.
        const std::string before = contentOf(SettingsStore::kFileName);
        trouble.during();
        {
            SettingsStore store = open();
            EXPECT_EQ(store.getInt("gold", 7), trouble.goldRead) << trouble.name;
            listenTo(store);
            EXPECT_EQ(std::exchange(_told, {}).size(), trouble.isToldAtOnce ? 1 : 0) << trouble.name;
            store.setInt("gold", 2);
            EXPECT_EQ(store.getInt("gold", 7), 2) << trouble.name;
            // What the run holds never goes over the save, even once the save could be opened.
            setrlimit(RLIMIT_NOFILE, &files);
            // Gives the store time for its retries, which must leave the file alone.
            play(store, kAFewSeconds);
        }
        EXPECT_TRUE(contentOf(SettingsStore::kFileName) == before) << trouble.name;
        EXPECT_FALSE(exists(file("settings.db.damaged-1"))) << trouble.name;
        EXPECT_THAT(_log.take(), testing::Contains(HasSubstr("not being saved"))) << trouble.name;
        // Clears the way for the first case; in the others there is nothing of that name left to
        // matter.
        std::filesystem::remove_all(file("settings.db-wal"));
        EXPECT_EQ(open().getInt("gold", 7), trouble.goldReadAfter) << trouble.name;
    }
}

TEST_F(SettingsStoreTest, AReadOnlySaveFolderShowsWhatTheSaveHolds) {
    open().setInt("gems", 130);
    // Lets another user enter the folder and read it, for the run as nobody.
    std::filesystem::permissions(_folder.path(), std::filesystem::perms(0755));
    const auto playInTheFolder = [this] {
        if (geteuid() == 0) {
            // The group goes first: once the user is given up, the process may no longer change
            // its group.
            if (setgid(kNobody) != 0 || setuid(kNobody) != 0) std::exit(2);
        } else {
            std::filesystem::permissions(_folder.path(), std::filesystem::perms(0555));
        }
        SettingsStore store = open();
        // The expected pattern covers all of the error output, so nothing else may be printed
        // there.
        std::fprintf(stderr, "%d gems", store.getInt("gems", 50));
        store.setInt("gems", 210);
        std::exit(store.getInt("gems", 50) == 210 ? 0 : 1);
    };
    EXPECT_EXIT(playInTheFolder(), testing::ExitedWithCode(0), "^130 gems$");
    // Gives the owner the right to write back, so that the store can be opened normally and the
    // folder removed.
    std::filesystem::permissions(_folder.path(), std::filesystem::perms(0700));
    EXPECT_EQ(open().getInt("gems", 50), 130);
    EXPECT_FALSE(exists(_folder.path() / "settings.db.damaged-1"));
}

TEST_F(SettingsStoreTest, ANumberIsNeverKeptTwiceInARunWhateverBecomesOfTheFile) {
    const auto keepThree = [this] {
        const SettingsStore store = open();
        for (const char* product : {"gems25", "gems80", "moves"}) {
            if (!SettingsStore::keepFromAnyThread("kept", product)) std::exit(1);
        }
        std::exit(0);
    };
    EXPECT_EXIT(keepThree(), testing::ExitedWithCode(0), "");
    // The log and its index go as well, so no file is left that tells which numbers were used.
    const auto replaceTheFile = [this] {
        for (const char* name : {"settings.db", "settings.db-wal", "settings.db-shm"}) remove(_folder.path() / name);
    };

    SettingsStore store = open();
    std::string last = std::prev(store.kept("kept").end())->first;
    for (int replaced = 0; replaced < 2; ++replaced) {
        // With the entries erased and the files gone, the last number can come only from what the
        // running process remembers.
        for (const auto& entry : store.kept("kept")) store.erase(entry.first);
        replaceTheFile();
        // A failure gives an empty string, which sorts before any key and so fails the check.
        const std::string key = SettingsStore::keepFromAnyThread("kept", "gems135").value_or("");
        EXPECT_THAT(key, Gt(last)) << replaced;
        last = key;
    }
}

TEST_F(SettingsStoreTest, AWriteThatFailsIsToldAndTheNextOneThatSucceedsStoresWhatWasKept) {
    SettingsStore store = open();
    int told = 0;
    store.setTroubleListener([&told](SettingsStore::Trouble) { ++told; });
    store.setInt("gold", 1);
    sqlite3* other = nullptr;
    sqlite3_open((_folder.path() / SettingsStore::kFileName).c_str(), &other);
    // Takes SQLite's write lock at once and holds it, so the store's next write is refused while
    // reading still works.
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    store.setInt("gems", 49);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(open().getInt("gems", 50), 50);

    // Closing the connection rolls back its transaction and frees the lock.
    sqlite3_close(other);
    // This write must bring the held-back gems along with it, though nothing sets them again.
    store.setInt("gold", 2);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(open().getInt("gems", 50), 49);
    EXPECT_EQ(open().getInt("gold", 0), 2);
    EXPECT_THAT(_log.take(), ElementsAre(HasSubstr("progress is not being saved")));
    // One that comes later hears of it too.
    store.setTroubleListener([&told](SettingsStore::Trouble) { ++told; });
    EXPECT_EQ(told, 2);
}

TEST_F(SettingsStoreTest, WhatCouldNotBeWrittenIsStoredWithinAFewSecondsOnceItCan) {
    open().setInt("gems", 50);
    const auto failThenDie = [this] {
        SettingsStore store = open();
        {
            const StoreWriter other(file());
            store.setInt("gems", 49);
        }
        // No value is set after the lock is gone, so just the passing of time can store the 49.
        // The kill rules out that closing the store did it.
        play(store, kAFewSeconds);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(failThenDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(open().getInt("gems", 0), 49);
}

TEST_F(SettingsStoreTest, AStoreThatCouldOnlyReadIsOpenedForWritingOnceItCan) {
    open().setInt("gems", 130);
    const auto playInTheFolder = [this] {
        // Root may write anywhere, so it plays as nobody, in a folder that nobody owns.
        if (geteuid() == 0 &&
            (chown(_folder.path().c_str(), kNobody, kNobody) != 0 || chown(file().c_str(), kNobody, kNobody) != 0 ||
             setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            std::exit(2);
        }
        // The store has to be opened while the folder refuses writing; the right comes back below
        // with the store still open.
        std::filesystem::permissions(_folder.path(), std::filesystem::perms(0555));
        SettingsStore store = open();
        store.setInt("gems", 210);
        std::filesystem::permissions(_folder.path(), std::filesystem::perms(0755));
        play(store, kAFewSeconds);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playInTheFolder(), testing::KilledBySignal(SIGKILL), "");
    std::filesystem::permissions(_folder.path(), std::filesystem::perms(0700));
    EXPECT_EQ(open().getInt("gems", 50), 210);
}

// As backup and sync programs do.
TEST_F(SettingsStoreTest, AFileReplacedOrRemovedUnderTheStoreIsOpenedAgainAndGivenAllThatItHolds) {
    struct Replacement {
        const char* name;
        void (*make)(const std::filesystem::path& file);
    };
    // Either way the store's open file is no longer the one at the path. The copy takes the main
    // file alone, without a log beside it, and after a removal nothing is left to copy from.
    const Replacement replacements[] = {
        {"a copy renamed over it",
         [](const std::filesystem::path& file) {
             const std::filesystem::path copy = file.string() + ".copy";
             copy_file(file, copy);
             rename(copy, file);
         }},
        {"removed", [](const std::filesystem::path& file) { remove(file); }},
    };
    for (const Replacement& replacement : replacements) {
        std::filesystem::remove_all(_folder.path());
        const auto playAndDie = [&] {
            SettingsStore store = open();
            store.setInt("gold", 4000);
            // Throws if nothing was kept, so the child would not die by the expected signal.
            const std::string delivered = SettingsStore::keepFromAnyThread("kept", "gems80").value();
            replacement.make(file());
            // Another thread opens the file at the path before the store writes again, and after.
            ASSERT_TRUE(SettingsStore::keepFromAnyThread("kept", "gems25"));
            {
                const SettingsStore::Batch together(store);
                // This write must find the new file and give it gold as well, which was set before
                // the replacement and not since.
                store.setInt("gems", 578);
                store.erase(delivered);
            }
            ASSERT_TRUE(SettingsStore::keepFromAnyThread("kept", "gems135"));
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "") << replacement.name;

        SettingsStore store = open();
        EXPECT_EQ(store.getInt("gold", 0), 4000) << replacement.name;
        EXPECT_EQ(store.getInt("gems", 0), 578) << replacement.name;
        // The delivered product must not return with the values given back, and what was kept
        // before and after the reopening must both be there.
        EXPECT_THAT(keptValues(), ElementsAre("gems25", "gems135")) << replacement.name;
    }
}

TEST_F(SettingsStoreTest, DamageWhileTheGameRunsLosesNothing) {
    open().setInt("gold", 1);
    {
        SettingsStore store = open();
        EXPECT_EQ(store.getInt("gold", 0), 1);
        // Another writer makes the store look at its files again.
        open().setInt("other", 1);
        // Both files keep their sizes but lose all content, so the store cannot get anything back
        // from disk.
        for (const char* name : {"settings.db", "settings.db-wal"}) {
            _folder.write(name, std::string(contentOf(name).size(), 'x'));
        }
        store.setInt("gems", 2);
    }
    EXPECT_THAT(_log.take(), ElementsAre(HasSubstr("moved aside")));
    // This store has never set gold, only read it, and still has to write it to the new file.
    EXPECT_EQ(open().getInt("gold", 0), 1);
    EXPECT_EQ(open().getInt("gems", 0), 2);
}

TEST_F(SettingsStoreTest, WithoutAFolderToWriteToValuesLastForTheRun) {
    _folder.write("a file", "");
    // The parent of this path is a plain file, so the folder cannot be made, even by root.
    SettingsStore store(_folder.path() / "a file" / "save");
    store.setInt("gold", 1);
    store.setInt("gems", 2);
    EXPECT_EQ(store.getInt("gold", 0), 1);
    // Two values were set, but the warning comes once.
    EXPECT_THAT(_log.take(), ElementsAre(HasSubstr("not being saved")));
}

}  // namespace
}  // namespace engine
