#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class SettingsDatabase;
class SettingsStore;

SettingsStore& settings();

/// Values that outlast the run, by key. One that has been set survives the death of the process at any later instant,
/// once no batch holds it back. Trouble with the file is logged and never stops the game: a file that SQLite finds is
/// not a database, is corrupt, or fails its quick check is moved aside; one that can only be read is read; and where
/// nothing can be written the values are kept in memory, and stored as soon as a write succeeds again. A file that is
/// replaced or removed while the store is open is opened again at its path, and given all that the store holds. Any
/// other trouble leaves the files as they are, and a file that could not be read is never written over.
class SettingsStore final {
public:
    static constexpr const char* kFileName = "settings.db";

    /// What the player is told of.
    enum class Trouble {
        /// Values set cannot be stored: the file cannot be used, or a write has failed.
        Unsaved,
        /// The file was damaged, and is kept aside; the store goes on with what could be read of it.
        KeptAside,
    };
    using TroubleListener = std::function<void(Trouble)>;

    /// While one lives, the values set are held back, and are written in one step when the last one ends: a process
    /// that dies at any instant has kept all of them or none. They can be read at once.
    class [[nodiscard]] Batch final {
    public:
        explicit Batch(SettingsStore& store = settings()) : _store(store) { ++_store._heldBack; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch() {
            --_store._heldBack;
            _store.flush();
        }

    private:
        SettingsStore& _store;
    };

    /// The folder and the file are created when the store is first used.
    explicit SettingsStore(const std::filesystem::path& folder);
    ~SettingsStore();

    /// The getters give `fallback` for a key that is unset or holds text of another type.
    int getInt(const std::string& key, int fallback);
    float getFloat(const std::string& key, float fallback);
    bool getBool(const std::string& key, bool fallback);
    std::string getString(const std::string& key, const std::string& fallback = {});

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setBool(const std::string& key, bool value);
    /// Keeps every byte.
    void setString(const std::string& key, const std::string& value);

    /// Written like a set.
    void erase(const std::string& key);

    /// Setting a value writes it at once, outside a batch; this tries again with those that could not be written then.
    void flush();
    /// Moves the store on by the game's time: every few seconds, it tries again to store what it could not.
    void advance(float seconds);

    /// Called on the thread that sets values, each time that trouble comes, and at once for each kind that has come
    /// already.
    void setTroubleListener(TroubleListener listener);

    /// For what another thread hands over: safe on any thread at any time, and whatever batch is open. Keeps `value`
    /// in the file of the store made last, under a key of that kind that no value has had before, and returns the key
    /// once the death of the process can no longer lose the value; none when it cannot be written. No key is given
    /// twice in a process, nor one that a store has read, whatever becomes of the file. A store reads such a value
    /// when it opens the file, and not before.
    ///
    /// A value with a `tag`, the sender's own name for it, is kept once: when that tag has been kept before, by this
    /// process or another, nothing more is kept and the key is empty.
    static std::optional<std::string> keepFromAnyThread(std::string_view kind, const std::string& value,
                                                        const std::string& tag = {});
    /// What was kept so when the file was opened, and has not been erased since, by key in the order kept.
    std::map<std::string, std::string> kept(std::string_view kind);

private:
    std::map<std::string, std::string>& entries();
    bool openFile();
    bool isWritable() const;
    bool writeHeld();
    bool reopenFile();
    bool writeUnwritten();
    void holdAllUnwritten();
    void replaceUnreadableFile();
    void giveUpFile();
    std::string fault() const;
    void warn(const std::string& fault);
    void tell(Trouble trouble);

    std::filesystem::path _file;
    /// Null, or not open, while there is no file to write to.
    std::unique_ptr<SettingsDatabase> _database;
    /// Everything is read when the store is opened, so no later damage to the file loses a value.
    std::map<std::string, std::string> _entries;
    std::set<std::string> _unwritten;
    /// Every key erased in the run, so that a file opened again does not give back what was erased from the last.
    std::set<std::string> _erased;
    /// Whether what the store holds may be written to any file at the path: it has read the save, or there was none.
    /// The defaults of a run never go over a save that could not be read.
    bool _holdsTheSave = false;
    /// The number of batches open.
    int _heldBack = 0;
    float _sinceLastTry = 0;
    bool _hasOpened = false;
    bool _hasWarned = false;
    std::set<Trouble> _troubles;
    TroubleListener _troubleListener;
};

}  // namespace engine
