#pragma once

#include <sqlite3.h>

#include <filesystem>

/// Another program that holds the write lock of a settings file while it lives, so that every write of the game fails.
class StoreWriter final {
public:
    explicit StoreWriter(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &_connection);
        sqlite3_exec(_connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;
    ~StoreWriter() { sqlite3_close(_connection); }

private:
    sqlite3* _connection = nullptr;
};
