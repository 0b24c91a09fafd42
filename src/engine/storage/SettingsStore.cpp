#include "engine/storage/SettingsStore.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <utility>

#include "engine/base/Log.h"
#include "engine/files/NumberText.h"
#include "engine/storage/SettingsDatabase.h"

namespace engine {
namespace {

/// Often enough that a kill soon after the cause has cleared loses nothing; seldom enough that a lock held by another
/// program, which each try waits for, slows the game little.
constexpr float kSecondsBetweenTries = 2;
/// The sender may wait for the game's own writes as long as a store waits for an app to answer it.
constexpr std::chrono::seconds kHandOverLockWait{5};

std::mutex keepingMutex;
/// Guarded by the mutex.
std::filesystem::path fileToKeepIn;
/// The highest number of each kind kept, or read by a store, in this process. Guarded by the mutex.
std::map<std::string, std::uint64_t, std::less<>> highestKeptNumbers;

std::uint64_t& highestKeptNumber(std::string_view kind) {
    auto found = highestKeptNumbers.find(kind);
    if (found == highestKeptNumbers.end()) found = highestKeptNumbers.emplace(kind, 0).first;
    return found->second;
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& folder) : _file(folder / kFileName) {
    const std::scoped_lock lock(keepingMutex);
    fileToKeepIn = _file;
}

SettingsStore::~SettingsStore() { flush(); }

int SettingsStore::getInt(const std::string& key, int fallback) {
    return parseNumber<int>(getString(key)).value_or(fallback);
}

float SettingsStore::getFloat(const std::string& key, float fallback) {
    return parseNumber<float>(getString(key)).value_or(fallback);
}

bool SettingsStore::getBool(const std::string& key, bool fallback) {
    const std::string text = getString(key);
    return text == "true" || (fallback && text != "false");
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) {
    const auto found = entries().find(key);
    return found != entries().end() ? found->second : fallback;
}

void SettingsStore::setInt(const std::string& key, int value) { setString(key, numberText(value)); }

void SettingsStore::setFloat(const std::string& key, float value) { setString(key, numberText(value)); }

void SettingsStore::setBool(const std::string& key, bool value) { setString(key, value ? "true" : "false"); }

void SettingsStore::setString(const std::string& key, const std::string& value) {
    entries()[key] = value;
    _erased.erase(key);
    _unwritten.insert(key);
    flush();
}

void SettingsStore::erase(const std::string& key) {
    entries().erase(key);
    _erased.insert(key);
    _unwritten.insert(key);
    flush();
}

std::optional<std::string> SettingsStore::keepFromAnyThread(std::string_view kind, const std::string& value,
                                                            const std::string& tag) {
    const std::scoped_lock lock(keepingMutex);
    if (fileToKeepIn.empty()) {
        logWarning("no settings store has been made, so a value handed over is not kept");
        return std::nullopt;
    }
    std::error_code ignored;
    std::filesystem::create_directories(fileToKeepIn.parent_path(), ignored);
    // A connection of its own, since the store's belongs to the game thread.
    SettingsDatabase database(kHandOverLockWait);
    // The file may have been replaced by one that has given fewer numbers than have been used.
    std::uint64_t& highest = highestKeptNumber(kind);
    std::optional<std::string> key;
    if (database.open(fileToKeepIn)) key = database.append(kind, value, highest, tag);
    if (!key) {
        logWarning("%s: %s; a value handed over is not kept", fileToKeepIn.c_str(), database.fault().c_str());
    } else if (!key->empty()) {
        highest = SettingsDatabase::appendedKey(*key)->second;
    }
    return key;
}

std::map<std::string, std::string> SettingsStore::kept(std::string_view kind) {
    const std::string prefix = std::string(kind) + ' ';
    std::map<std::string, std::string> found;
    for (auto entry = entries().lower_bound(prefix); entry != _entries.end() && entry->first.starts_with(prefix);
         ++entry) {
        found.insert(*entry);
    }
    return found;
}

void SettingsStore::flush() {
    if (_heldBack > 0 || _unwritten.empty()) return;
    _sinceLastTry = 0;
    if (!writeHeld()) {
        warn(fault());
        tell(Trouble::Unsaved);
    }
}

void SettingsStore::advance(float seconds) {
    _sinceLastTry += seconds;
    if (_sinceLastTry >= kSecondsBetweenTries) flush();
}

bool SettingsStore::isWritable() const {
    return _database && _database->isOpen() && !_database->isReadOnly() && !_database->hasMoved();
}

bool SettingsStore::writeHeld() {
    if (!isWritable() && !reopenFile()) return false;
    if (writeUnwritten()) return true;
    if (!_database->isUnreadable()) return false;
    replaceUnreadableFile();
    return isWritable() && writeUnwritten();
}

bool SettingsStore::reopenFile() {
    if (!_holdsTheSave) return false;
    _database = std::make_unique<SettingsDatabase>();
    const bool isOpen = _database->open(_file) && (_database->isSound() || !_database->isUnreadable());
    if (!isOpen && _database->isUnreadable()) replaceUnreadableFile();
    if (!isWritable()) return false;
    logLine("%s: opened again; all that the game holds is stored", _file.c_str());
    holdAllUnwritten();
    return true;
}

bool SettingsStore::writeUnwritten() {
    if (_unwritten.empty()) return true;
    SettingsDatabase::Changes changes;
    for (const std::string& key : _unwritten) {
        const auto entry = _entries.find(key);
        changes.emplace(key, entry != _entries.end() ? std::optional(entry->second) : std::nullopt);
    }
    if (!_database->write(changes)) return false;
    _unwritten.clear();
    return true;
}

void SettingsStore::holdAllUnwritten() {
    for (const auto& entry : _entries) _unwritten.insert(entry.first);
    _unwritten.insert(_erased.begin(), _erased.end());
}

std::map<std::string, std::string>& SettingsStore::entries() {
    if (std::exchange(_hasOpened, true)) return _entries;

    std::error_code ignored;
    std::filesystem::create_directories(_file.parent_path(), ignored);
    if (openFile()) return _entries;
    if (_database->isUnreadable()) {
        replaceUnreadableFile();
    } else {
        giveUpFile();
    }
    return _entries;
}

bool SettingsStore::openFile() {
    _database = std::make_unique<SettingsDatabase>();
    if (!_database->open(_file) || !_database->readAll(_entries)) return false;
    // A check that cannot be run says nothing of the file, all of which has been read.
    if (!_database->isSound() && _database->isUnreadable()) return false;
    _holdsTheSave = true;
    if (_database->isReadOnly()) logWarning("%s: %s; the save is only read", _file.c_str(), _database->fault().c_str());

    const std::scoped_lock lock(keepingMutex);
    for (const auto& entry : _entries) {
        if (const auto kept = SettingsDatabase::appendedKey(entry.first)) {
            std::uint64_t& highest = highestKeptNumber(kept->first);
            highest = std::max(highest, kept->second);
        }
    }
    return true;
}

void SettingsStore::replaceUnreadableFile() {
    // What could be read is all that is left of the save, and the damaged file is never written over.
    _holdsTheSave = true;
    const std::string fault = std::exchange(_database, nullptr)->fault();
    const std::filesystem::path aside = SettingsDatabase::moveAside(_file);
    if (aside.empty()) {
        warn(fault);
        return tell(Trouble::Unsaved);
    }
    logWarning("%s: %s; moved aside as %s", _file.c_str(), fault.c_str(), aside.filename().c_str());
    tell(Trouble::KeptAside);
    if (!openFile()) return giveUpFile();
    holdAllUnwritten();
}

void SettingsStore::giveUpFile() {
    warn(fault());
    _database.reset();
    std::error_code ignored;
    const std::filesystem::file_status found = std::filesystem::status(_file, ignored);
    // Nothing is lost by writing where there is nothing, once that can be done.
    _holdsTheSave = found.type() == std::filesystem::file_type::not_found ||
                    (is_regular_file(found) && std::filesystem::file_size(_file, ignored) == 0);
    tell(Trouble::Unsaved);
}

std::string SettingsStore::fault() const { return _database ? _database->fault() : "there is no file to write to"; }

void SettingsStore::warn(const std::string& fault) {
    if (!std::exchange(_hasWarned, true)) {
        logWarning("%s: %s; progress is not being saved", _file.c_str(), fault.c_str());
    }
}

void SettingsStore::setTroubleListener(TroubleListener listener) {
    _troubleListener = std::move(listener);
    for (const Trouble trouble : _troubles) {
        if (_troubleListener) _troubleListener(trouble);
    }
}

void SettingsStore::tell(Trouble trouble) {
    _troubles.insert(trouble);
    if (_troubleListener) _troubleListener(trouble);
}

}  // namespace engine
