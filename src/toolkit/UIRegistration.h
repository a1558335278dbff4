#pragma once
// A component's entry in one of the UI system's registries, held while the
// component is enabled: Enter in OnEnable, Leave in OnDisable and in the
// destructor; each acts at most once, so the calls may repeat.
//
//   void Panel::OnEnable() { registration_.Enter(this); }
//   void Panel::OnDisable() { registration_.Leave(this); }
namespace toolkit {

class Anchor;
class Panel;
class Toggle;
class UICamera;
class UIRoot;

class UIRegistration {
public:
    template <class T>
    void Enter(T* item) {
        if (!on_) Register(item, true);
        on_ = true;
    }
    template <class T>
    void Leave(T* item) {
        if (on_) Register(item, false);
        on_ = false;
    }
    bool registered() const { return on_; }

private:
    // One per registry (UISystem.cpp).
    static void Register(Panel* p, bool add);
    static void Register(UICamera* c, bool add);
    static void Register(UIRoot* r, bool add);
    static void Register(Anchor* a, bool add);
    static void Register(Toggle* t, bool add);

    bool on_ = false;
};

}  // namespace toolkit
