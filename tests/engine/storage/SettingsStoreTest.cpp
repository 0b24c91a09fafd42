#include <gmock/gmock.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "engine/storage/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;

class SettingsStoreTest : public testing::Test {
protected:
    SettingsStore open() const { return SettingsStore(_folder.path()); }

    std::string contentOf(const std::string& name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(_folder.path() / name, std::ios::binary).rdbuf();
        return bytes.str();
    }

    LogCapture _log;
    ScratchFolder _folder;
};

TEST_F(SettingsStoreTest, ValuesOfEveryTypeSurviveAKill) {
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
    EXPECT_EQ(store.getFloat("volume", 0), 0.1F);
    EXPECT_FALSE(store.getBool("music", true));
    EXPECT_EQ(store.getString(everyKindOfByte), everyKindOfByte);
    EXPECT_EQ(store.getString("empty", "unset"), "");
    EXPECT_EQ(store.getInt("unset", 7), 7);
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
                const SettingsStore::Batch inner(store);
                store.setInt("gold", 11'000);
            }
            EXPECT_EQ(store.getInt("gold", 0), 11'000);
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
        const SettingsStore::Batch heldBack(store);
        store.setInt("gems", 130);
        std::thread([] {
            for (const char* product : {"gems80", "moves"}) {
                if (SettingsStore::keepFromAnyThread("kept", product).empty()) std::abort();
            }
        }).join();
        std::raise(SIGKILL);
    };
    open().setInt("gems", 50);
    EXPECT_EXIT(keepAndDie(), testing::KilledBySignal(SIGKILL), "");

    const auto keptProducts = [this] {
        std::vector<std::string> products;
        for (const auto& entry : open().kept("kept")) products.push_back(entry.second);
        return products;
    };
    EXPECT_EQ(open().getInt("gems", 0), 50);
    EXPECT_THAT(keptProducts(), ElementsAre("gems80", "moves"));
    {
        SettingsStore store = open();
        const SettingsStore::Batch together(store);
        store.setInt("gems", 130);
        store.erase(store.kept("kept").begin()->first);
    }
    EXPECT_EQ(open().getInt("gems", 0), 130);
    EXPECT_THAT(keptProducts(), ElementsAre("moves"));

    // A key is never used again.
    const std::string last = open().kept("kept").begin()->first;
    open().erase(last);
    EXPECT_THAT(SettingsStore::keepFromAnyThread("kept", "gems25"), Gt(last));
    EXPECT_THAT(keptProducts(), ElementsAre("gems25"));
    EXPECT_THAT(_log.take(), ElementsAre());
}

TEST_F(SettingsStoreTest, AnUnreadableStoreIsMovedAsideAndNeverOverwritten) {
    open().setInt("gold", 1);
    const std::string damagedWithin = contentOf(SettingsStore::kFileName).replace(4096, 64, 64, 'x');
    const std::string damages[] = {"no database at all", damagedWithin};

    for (const std::string& bytes : damages) {
        _folder.write(SettingsStore::kFileName, bytes);
        EXPECT_EQ(open().getInt("gold", 7), 7);
        EXPECT_THAT(_log.take(), ElementsAre(HasSubstr("moved aside")));
        open().setInt("gold", 2);
        EXPECT_EQ(open().getInt("gold", 7), 2);
    }
    EXPECT_EQ(contentOf("settings.db.damaged-1"), damages[0]);
    EXPECT_EQ(contentOf("settings.db.damaged-2"), damages[1]);
}

TEST_F(SettingsStoreTest, DamageWhileTheGameRunsLosesNothing) {
    open().setInt("gold", 1);
    {
        SettingsStore store = open();
        EXPECT_EQ(store.getInt("gold", 0), 1);
        // Another writer makes the store look at its files again.
        open().setInt("other", 1);
        for (const char* name : {"settings.db", "settings.db-wal"}) {
            _folder.write(name, std::string(contentOf(name).size(), 'x'));
        }
        store.setInt("gems", 2);
    }
    EXPECT_THAT(_log.take(), ElementsAre(HasSubstr("moved aside")));
    EXPECT_EQ(open().getInt("gold", 0), 1);
    EXPECT_EQ(open().getInt("gems", 0), 2);
}

TEST_F(SettingsStoreTest, WithoutAFolderToWriteToValuesLastForTheRun) {
    _folder.write("a file", "");
    SettingsStore store(_folder.path() / "a file" / "save");
    store.setInt("gold", 1);
    store.setInt("gems", 2);
    EXPECT_EQ(store.getInt("gold", 0), 1);
    EXPECT_THAT(_log.take(), ElementsAre(HasSubstr("not being saved")));
}

}  // namespace
}  // namespace engine
