#pragma once
// Windows that load on first use, as the old forms engine's default instances did.
//
// get<T>() creates the window hidden, registers it, then runs its Load() (a public member T may have),
// so a window that touches another during Load, which touches the first again, finds it loaded instead
// of creating it twice. A constructor only builds controls and must not reach for its own window.
// Unloading closes the window (its close handling may refuse) and destroys it; the next get<T>() makes
// a fresh one. Closing a window by any other road unloads it as well. show<T>() brings it to the front.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <typeindex>
#include <unordered_map>

class WindowRegistry final : public QObject {
    Q_OBJECT
public:
    WindowRegistry() = default;
    ~WindowRegistry() override;

    // The program's registry.
    static WindowRegistry& Instance();

    // How T is made when no factory is set: new T().
    template <class T> void setFactory(std::function<T*()> factory)
    {
        factories_[typeid(T)] = [f = std::move(factory)]() -> QWidget* { return f(); };
    }

    template <class T> T& get()
    {
        if (T* loaded = ifLoaded<T>())
            return *loaded;
        T* window = nullptr;
        if (auto f = factories_.find(typeid(T)); f != factories_.end())
            window = static_cast<T*>(f->second());
        else
            window = new T();
        Register(typeid(T), window);
        if constexpr (requires(T& t) { t.Load(); })
            window->Load();
        return *window;
    }

    // Never loads.
    template <class T> T* ifLoaded() const { return static_cast<T*>(Loaded(typeid(T))); }

    // Returns whether the window is gone (true also when it was not loaded).
    template <class T> bool unload() { return Unload(typeid(T)); }

    template <class T> T& show()
    {
        T& window = get<T>();
        BringToFront(&window);
        return window;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Register(std::type_index type, QWidget* window);
    QWidget* Loaded(std::type_index type) const;
    bool Unload(std::type_index type);
    void Forget(const QWidget* window);
    static void BringToFront(QWidget* window);

    std::unordered_map<std::type_index, QPointer<QWidget>> windows_;
    std::unordered_map<std::type_index, std::function<QWidget*()>> factories_;
};
