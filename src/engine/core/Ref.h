#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

template <class T>
class Ref;
template <class T>
class Weak;

/// Base of everything that is shared through `Ref`. Such objects are made by `make` and used on the main thread only.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    /// Whether more than one `Ref` holds the object.
    bool isShared() const { return count > 1; }

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void release();

    int count = 1; // `make` adopts this one, so a constructor may already hand `this` to an owner
    std::shared_ptr<bool> isAlive;
};

/// The one owning handle. It converts to and from a plain pointer, which never owns.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object) {
        if (this->object) ++this->object->count;
    }
    Ref(const Ref& other) : object(other.object) {
        if (object) ++object->count;
    }
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object) object->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    T* get() const { return static_cast<T*>(object); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    template <class U, class... Arguments>
    friend Ref<U> make(Arguments&&...);

    Counted* object = nullptr; // held as the base, so that a member `Ref<T>` needs only a declaration of T
};

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    Ref<T> handle;
    handle.object = new T(std::forward<Arguments>(arguments)...);
    return handle;
}

/// A pointer that reads as null once its object is gone; for statics and links that must not keep a node alive.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object(object) {
        Counted* counted = object;
        if (!counted) return;
        if (!counted->isAlive) counted->isAlive = std::make_shared<bool>(true);
        isAlive = counted->isAlive;
    }
    Weak(const Ref<T>& owner) : Weak(owner.get()) {}

    T* get() const { return isAlive && *isAlive ? object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object = nullptr;
    std::shared_ptr<const bool> isAlive;
};

} // namespace engine
