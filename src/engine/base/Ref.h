// The two handles of the game: Ref to scene objects, which others own, and Shared for objects that are shared.
// Using either while it is empty throws, so that a slip costs one logged error and not the player's run.
#pragma once

#include <concepts>
#include <memory>
#include <source_location>
#include <string>
#include <typeinfo>

namespace Engine {

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);
// The readable, qualified name of a type.
std::string TypeName(const std::type_info& type);

// Base of everything that a Ref can point at.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Expires when the object is destroyed.
    std::weak_ptr<void> Life() const { return _Life; }

protected:
    void EndLife() { _Life.reset(); }

private:
    std::shared_ptr<void> _Life = std::make_shared<char>();
};

// A weak handle. It reads as null once its object is destroyed. T may be only declared, or be an interface.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : _Object(object), _Life(object ? LifeOf(*object) : std::weak_ptr<void>()) {}
    template <class U>
        requires std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires(!std::is_same_v<U, T>) && std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _Object(other.Get()), _Life(other._Life) {}

    T* Get() const { return _Life.expired() ? nullptr : _Object; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (_Life.expired()) ThrowEmptyHandle(typeid(T*));
        return _Object;
    }

private:
    template <class U>
    friend class Ref;

    template <class U>
    static std::weak_ptr<void> LifeOf(U& object) {
        if constexpr (std::is_base_of_v<Object, U>) {
            return object.Life();
        } else {
            return dynamic_cast<const Object&>(object).Life();
        }
    }

    T* _Object = nullptr;
    std::weak_ptr<void> _Life;
};

namespace Detail {
void ExpectWiring(const void* handle, bool (*isSet)(const void*), const std::type_info& pointerType);
}

// A Ref member of a component that its layout must fill. One left empty is reported when the scene is built.
template <class T>
class Wired : public Ref<T> {
public:
    Wired() {
        Detail::ExpectWiring(
            this, [](const void* self) { return static_cast<const Wired*>(self)->Get() != nullptr; }, typeid(T*));
    }
    Wired(const Wired&) = default;
    Wired& operator=(const Wired&) = default;
    Wired& operator=(const Ref<T>& other) {
        Ref<T>::operator=(other);
        return *this;
    }
};

// A shared pointer that throws when used empty.
template <class T>
class Shared : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Shared(std::shared_ptr<U> other) : std::shared_ptr<T>(std::move(other)) {}

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!this->get()) ThrowEmptyHandle(typeid(T*));
        return this->get();
    }
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace Engine
