#pragma once
// Weak handles. Everyone but the owner refers to scene objects and components
// through a Handle, which tests false as soon as the target is destroyed
// (marked, not only freed), so "does the window still exist" is a handle test.
#include <memory>

namespace engine {

// Shared between an object and every handle to it; outlives the object.
struct Lifetime {
    bool alive = true;
};

// What a callback captures to learn whether the object that handed it out
// still lives; it never keeps that object alive.
class LifetimeWatch {
public:
    LifetimeWatch() = default;
    explicit LifetimeWatch(std::shared_ptr<const Lifetime> life) : life_(std::move(life)) {}
    bool alive() const { return life_ && life_->alive; }
    explicit operator bool() const { return alive(); }

private:
    std::shared_ptr<const Lifetime> life_;
};

// The lifetime token of a plain object (one that is no scene object or
// component) whose callbacks may outlive it: it holds one as a member, the
// callbacks capture Watch() and test it before touching the object.
class LifetimeOwner {
public:
    LifetimeOwner() : life_(std::make_shared<Lifetime>()) {}
    ~LifetimeOwner() { life_->alive = false; }
    LifetimeOwner(const LifetimeOwner&) = delete;
    LifetimeOwner& operator=(const LifetimeOwner&) = delete;

    LifetimeWatch Watch() const { return LifetimeWatch(life_); }
    // Ends the lifetime before the destructor does (an owner tearing down).
    void End() { life_->alive = false; }

private:
    std::shared_ptr<Lifetime> life_;
};

class Object;

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target);  // NOLINT: implicit from a live pointer is the common case

    template <class U>
    Handle(const Handle<U>& other) : life_(other.life_), target_(other.target_) {}

    T* Get() const { return (life_ && life_->alive) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { life_.reset(); target_ = nullptr; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    template <class U>
    friend class Handle;
    std::shared_ptr<Lifetime> life_;
    T* target_ = nullptr;
};

// Base of everything a handle can point to: scene objects and components.
class Object {
public:
    Object() : life_(std::make_shared<Lifetime>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<Lifetime>& LifetimeToken() const { return life_; }
    LifetimeWatch Watch() const { return LifetimeWatch(life_); }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<Lifetime> life_;
};

template <class T>
Handle<T>::Handle(T* target) {
    if (target) {
        life_ = static_cast<const Object*>(target)->LifetimeToken();
        target_ = target;
    }
}

// A raw pointer is "alive" when non-null and not destroyed.
inline bool IsLive(const Object* o) { return o && o->IsAlive(); }

}  // namespace engine
