#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

/// An object that lives as long as a `RefPtr` holds it. Counts are touched on the game thread only.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    int holders() const { return _holders; }

private:
    template <class>
    friend class RefPtr;
    template <class>
    friend class WeakPtr;

    void hold() { ++_holders; }
    void drop();
    std::weak_ptr<void> lifeSign();

    int _holders = 0;
    std::shared_ptr<void> _lifeSign;
};

/// Keeps an object alive.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object) {
        if (_object) _object->hold();
    }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ~RefPtr() {
        if (_object) _object->drop();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    operator T*() const { return _object; }

private:
    T* _object = nullptr;
};

/// Refers to an object without keeping it alive; null once it has died.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : _object(object) {
        if (_object) _lifeSign = _object->lifeSign();
    }

    T* get() const { return _lifeSign.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _lifeSign;
};

/// Keeps an object alive until the next `releaseDeferred`, which ends every frame.
void holdForFrame(Counted* object);
void releaseDeferred();

/// A new object that dies at the end of the frame unless something holds it by then.
template <std::derived_from<Counted> T, class... Arguments>
T* make(Arguments&&... arguments) {
    auto* object = new T(std::forward<Arguments>(arguments)...);
    holdForFrame(object);
    return object;
}

/// Gives a class two-phase construction: `create` is `make`, then `init` with the arguments.
template <class T>
struct Creatable {
    /// Null when `init` fails.
    template <class... Arguments>
    static T* create(Arguments&&... arguments) {
        T* object = make<T>();
        return object->init(std::forward<Arguments>(arguments)...) ? object : nullptr;
    }
};

}  // namespace engine
