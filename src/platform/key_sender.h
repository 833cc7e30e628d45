#pragma once
// Keystrokes the program sends to its own focused control. They are queued: they reach whatever control
// has the focus when the event loop next runs, after the code that sent them has returned.
// Tests put a recording service in its place.

#include <Qt>

namespace KeySender {

class Backend {
public:
    virtual ~Backend() = default;
    virtual void queueKey(int key, Qt::KeyboardModifiers modifiers) = 0;
};

Backend& backend();
// nullptr puts the Qt service back.
void setBackend(Backend* replacement);

// A press and a release of key (a Qt::Key) with the modifiers held.
void QueueKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace KeySender
