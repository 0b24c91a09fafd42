#include "engine/storage/SettingsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

// With a write-ahead log, a commit has reached the operating system when it returns, without waiting for the disk.
constexpr const char* kSetUp =
    "PRAGMA synchronous = NORMAL;"
    "PRAGMA journal_mode = WAL;"
    "CREATE TABLE IF NOT EXISTS settings (key BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID;";
constexpr const char* kRead = "SELECT key, value FROM settings";
constexpr const char* kWrite = "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)";
constexpr const char* kErase = "DELETE FROM settings WHERE key = ?";
constexpr const char* kReadOne = "SELECT value FROM settings WHERE key = ?";
/// SQLite's look at the pages and records of the file: quicker than its full check, which also compares indexes.
constexpr const char* kQuickCheck = "PRAGMA quick_check";
constexpr std::string_view kSound = "ok";

constexpr std::size_t kNumberDigits = 20;
/// What a file's name keeps as it is in the form that SQLite reads.
constexpr std::string_view kPlainInNames = "/-._~";

/// The file's name as SQLite reads it with options after it.
std::string uriOf(const std::filesystem::path& file, const char* options) {
    std::string uri = "file:";
    for (const char byte : file.string()) {
        if (std::isalnum(static_cast<unsigned char>(byte)) || kPlainInNames.find(byte) != std::string_view::npos) {
            uri += byte;
        } else {
            uri += formatted("%%%02X", static_cast<unsigned char>(byte));
        }
    }
    return uri + options;
}

/// Whether the file's log holds anything: without one, all that the file holds is in the file itself.
bool hasLog(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path log = file.string() + "-wal";
    return std::filesystem::is_regular_file(log, error) && std::filesystem::file_size(log, error) != 0;
}

bool isNull(sqlite3_stmt* row, int index) { return sqlite3_column_type(row, index) == SQLITE_NULL; }

std::string column(sqlite3_stmt* row, int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, index));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, index)) : std::string();
}

int bindBytes(sqlite3_stmt* statement, int index, const std::string& bytes) {
    return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
}

}  // namespace

SettingsDatabase::~SettingsDatabase() { close(); }

bool SettingsDatabase::open(const std::filesystem::path& file) {
    _isOpen = connectAsCanBe(file);
    return _isOpen;
}

bool SettingsDatabase::connectAsCanBe(const std::filesystem::path& file) {
    if (connect(file, Access::ReadWrite)) return true;
    if (_unreadable) return false;
    // What the save holds is shown, rather than a fresh start, and the files stay as they are. SQLite reads a file
    // with a log only where it may write beside it, unless the log is in memory already; without a log it need not.
    const std::string fault = _fault;
    _isReadOnly = connect(file, Access::ReadOnly);
    if (!_isReadOnly && !_unreadable && !hasLog(file)) _isReadOnly = connect(file, Access::Immutable);
    if (!_unreadable) _fault = fault;
    return _isReadOnly;
}

bool SettingsDatabase::connect(const std::filesystem::path& file, Access access) {
    close();
    const bool writes = access == Access::ReadWrite;
    const std::string name = writes ? file.string() : uriOf(file, access == Access::Immutable ? "?immutable=1" : "");
    const int flags = writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    return check(sqlite3_open_v2(name.c_str(), &_connection, flags, nullptr)) &&
           check(sqlite3_busy_timeout(_connection, static_cast<int>(_lockWait.count()))) &&
           (!writes || check(sqlite3_exec(_connection, kSetUp, nullptr, nullptr, nullptr))) &&
           check(sqlite3_prepare_v2(_connection, kRead, -1, &_reading, nullptr)) &&
           check(sqlite3_prepare_v2(_connection, kWrite, -1, &_writing, nullptr)) &&
           check(sqlite3_prepare_v2(_connection, kErase, -1, &_erasing, nullptr)) &&
           check(sqlite3_prepare_v2(_connection, kReadOne, -1, &_readingOne, nullptr));
}

void SettingsDatabase::close() {
    for (sqlite3_stmt** statement : {&_reading, &_writing, &_erasing, &_readingOne}) {
        sqlite3_finalize(std::exchange(*statement, nullptr));
    }
    // Closing would otherwise fold the log into a file that must stay as it is.
    if (_connection && _unreadable) sqlite3_db_config(_connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(std::exchange(_connection, nullptr));
}

bool SettingsDatabase::readAll(std::map<std::string, std::string>& entries) {
    std::map<std::string, std::string> found;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(_reading)) == SQLITE_ROW) {
        // Only damage leaves a key or a value out.
        if (!isNull(_reading, 0) && !isNull(_reading, 1)) found[column(_reading, 0)] = column(_reading, 1);
    }
    const bool isWhole = check(status);
    sqlite3_reset(_reading);
    if (isWhole || _unreadable) entries.merge(found);
    return isWhole;
}

bool SettingsDatabase::isSound() {
    sqlite3_stmt* checking = nullptr;
    if (!check(sqlite3_prepare_v2(_connection, kQuickCheck, -1, &checking, nullptr))) return false;
    const int status = sqlite3_step(checking);
    std::string finding = status == SQLITE_ROW ? column(checking, 0) : std::string();
    const bool isSound = status == SQLITE_ROW ? finding == kSound : check(status);
    sqlite3_finalize(checking);
    if (status == SQLITE_ROW && !isSound) {
        _fault = "damaged: " + finding;
        _unreadable = true;
    }
    return isSound;
}

bool SettingsDatabase::hasMoved() const {
    int moved = 0;
    return sqlite3_file_control(_connection, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

bool SettingsDatabase::write(const Changes& changes) {
    return transaction([&] {
        return std::ranges::all_of(changes,
                                   [this](const auto& change) { return writeOne(change.first, change.second); });
    });
}

std::optional<std::string> SettingsDatabase::append(std::string_view kind, const std::string& value,
                                                    std::uint64_t after, const std::string& tag) {
    const std::string counter(kind);
    const std::string tagKey = tag.empty() ? std::string() : counter + ':' + tag;
    std::string key;
    const bool appended = transaction([&] {
        const std::optional<std::string> earlier = tagKey.empty() ? std::optional(std::string()) : readOne(tagKey);
        if (!earlier) return false;
        if (!earlier->empty()) return true;
        const std::optional<std::string> last = readOne(counter);
        if (!last) return false;
        std::uint64_t number = 0;
        std::from_chars(last->data(), last->data() + last->size(), number);
        number = std::max(number, after) + 1;
        key = formatted("%s %0*llu", counter.c_str(), static_cast<int>(kNumberDigits),
                        static_cast<unsigned long long>(number));
        return writeOne(key, value) && writeOne(counter, std::to_string(number)) &&
               (tagKey.empty() || writeOne(tagKey, key));
    });
    return appended ? std::optional(key) : std::nullopt;
}

std::optional<std::pair<std::string_view, std::uint64_t>> SettingsDatabase::appendedKey(std::string_view key) {
    const std::size_t space = key.rfind(' ');
    if (space == std::string_view::npos || key.size() - space - 1 != kNumberDigits) return std::nullopt;
    std::uint64_t number = 0;
    const char* end = key.data() + key.size();
    const auto [stop, error] = std::from_chars(key.data() + space + 1, end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return std::pair(key.substr(0, space), number);
}

bool SettingsDatabase::transaction(const std::function<bool()>& work) {
    if (!run("BEGIN IMMEDIATE")) return false;
    if (work() && run("COMMIT")) return true;
    // Past `check`, so that the fault stays the one that stopped the work.
    sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

std::optional<std::string> SettingsDatabase::readOne(const std::string& key) {
    std::optional<std::string> value;
    if (check(bindBytes(_readingOne, 1, key))) {
        const int status = sqlite3_step(_readingOne);
        if (status == SQLITE_ROW) {
            value = column(_readingOne, 0);
        } else if (check(status)) {
            value.emplace();
        }
    }
    sqlite3_reset(_readingOne);
    return value;
}

bool SettingsDatabase::run(const char* statement) {
    return check(sqlite3_exec(_connection, statement, nullptr, nullptr, nullptr));
}

bool SettingsDatabase::writeOne(const std::string& key, const std::optional<std::string>& value) {
    sqlite3_stmt* statement = value ? _writing : _erasing;
    const bool written = check(bindBytes(statement, 1, key)) && (!value || check(bindBytes(statement, 2, *value))) &&
                         check(sqlite3_step(statement));
    sqlite3_reset(statement);
    return written;
}

bool SettingsDatabase::check(int status) {
    if (status == SQLITE_OK || status == SQLITE_DONE) return true;
    _fault = sqlite3_errmsg(_connection);
    // Only these say that the file itself is at fault. A file that cannot be opened now, or holds a table of another
    // shape, may be a save that a later start reads, or one that a later version wrote.
    _unreadable = status == SQLITE_CORRUPT || status == SQLITE_NOTADB;
    return false;
}

std::filesystem::path SettingsDatabase::moveAside(const std::filesystem::path& file) {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
        aside = formatted("%s.damaged-%d", file.c_str(), number);
    }
    std::filesystem::rename(file, aside, error);
    if (error) return {};
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::rename(file.string() + suffix, aside + suffix, error);
    return aside;
}

}  // namespace engine
