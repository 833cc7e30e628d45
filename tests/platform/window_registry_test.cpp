/*
 * Checks the registry that keeps one window per class, builds it on first use and forgets it once
 * it is unloaded or closed. Two test windows load each other, so the order in the shared event
 * list shows when a window counts as loaded. Destruction is deferred, so tests that need it
 * finished send the deferred deletes themselves.
 */
#include "platform/window_registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Load() and Click() take no arguments and find the registry here; the fixture sets it for the
// length of one test.
WindowRegistry* registry = nullptr;
std::vector<std::string> events;

class Configurator;

// Two windows whose Load touches the other one.
class About final : public QWidget {
public:
    About() { events.push_back("About built"); }
    void Load();
};

class Configurator final : public QWidget {
public:
    Configurator() { events.push_back("Configurator built"); }
    void Load()
    {
        events.push_back("Configurator load");
        // About is already marked as loaded here, so this returns it without calling its Load()
        // again. Otherwise the two would call each other without end.
        registry->get<About>();
    }
    bool keepOpen = false;
    bool unloadSelfOnClick = false;
    int clicks = 0;
    void Click()
    {
        if (unloadSelfOnClick)
            registry->unload<Configurator>();
        ++clicks;  // the window is still whole after unloading itself
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // An ignored close event makes close() fail, which is how a window refuses to be unloaded.
        if (keepOpen)
            event->ignore();
    }
};

void About::Load()
{
    events.push_back("About load");
    registry->get<Configurator>();
}

// Has no Load(), which the registry must accept.
class Plain final : public QWidget {};

struct Registry : ::testing::Test {
    Registry()
    {
        registry = &windows;
        events.clear();
    }
    ~Registry() override
    {
        delete windows.ifLoaded<About>();
        delete windows.ifLoaded<Configurator>();
        delete windows.ifLoaded<Plain>();
        // Windows that were unloaded still wait for their deferred delete. It is carried out while
        // the registry they came from exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        registry = nullptr;
    }
    WindowRegistry windows;
};

} // namespace

TEST_F(Registry, LoadsOnFirstUseHiddenAndMarksLoadedBeforeLoad)
{
    EXPECT_EQ(windows.ifLoaded<About>(), nullptr);
    About& about = windows.get<About>();
    EXPECT_EQ(events, (std::vector<std::string>{"About built", "About load", "Configurator built",
                                                "Configurator load"}));
    EXPECT_TRUE(about.isHidden());
    EXPECT_EQ(&windows.get<About>(), &about);
    EXPECT_NE(windows.ifLoaded<Configurator>(), nullptr);
    EXPECT_TRUE(windows.ifLoaded<Configurator>()->isHidden());
    EXPECT_EQ(events.size(), 4u) << "nothing loads twice";

    Plain& plain = windows.show<Plain>();
    EXPECT_FALSE(plain.isHidden());
}

TEST_F(Registry, UnloadDestroysAndTheNextUseMakesAFreshWindow)
{
    QPointer<Configurator> first = &windows.get<Configurator>();
    ASSERT_TRUE(windows.unload<Configurator>());
    EXPECT_EQ(windows.ifLoaded<Configurator>(), nullptr);
    // The registry has already let go of the window; the object itself lives until its deferred
    // delete is handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(windows.unload<Configurator>()) << "not loaded is unloaded";

    Configurator& second = windows.get<Configurator>();
    second.keepOpen = true;
    EXPECT_FALSE(windows.unload<Configurator>());
    EXPECT_EQ(windows.ifLoaded<Configurator>(), &second);

    second.keepOpen = false;
    windows.show<Configurator>();
    // No unload() call is involved: the registry has to notice the close by itself.
    second.close();  // the user closes it
    EXPECT_EQ(windows.ifLoaded<Configurator>(), nullptr);
}

TEST_F(Registry, AWindowMayUnloadItselfFromItsOwnHandler)
{
    Configurator& window = windows.get<Configurator>();
    window.unloadSelfOnClick = true;
    window.Click();
    // Reading the window is still valid, because no deferred delete has been handled since the
    // click.
    EXPECT_EQ(window.clicks, 1);
    EXPECT_EQ(windows.ifLoaded<Configurator>(), nullptr);
}
