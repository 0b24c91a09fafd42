#pragma once

#include "engine/scene/Actor.h"

/// The one object of its class, from `createInstance` or its first use until `deleteInstance`. Its update, timers and
/// listeners end with it. A service keeps its constructor private and befriends `Service`.
template <class T>
class Service : public engine::Actor {
public:
    static void createInstance() {
        if (!_instance) _instance = new T;
    }

    static T* getInstance() {
        createInstance();
        return _instance;
    }

    static bool hasInstance() { return _instance != nullptr; }

    static void deleteInstance() {
        // In this order, so that nothing that dies with the service can create it anew.
        delete _instance;
        _instance = nullptr;
    }

private:
    static inline T* _instance = nullptr;
};
