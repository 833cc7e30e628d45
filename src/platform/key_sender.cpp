/*
 * Posts each keystroke to the event loop, which later sends a press and a release to the focused
 * widget. QueueKey goes through backend(), so a replacement set beforehand receives the keys
 * instead.
 */
#include "platform/key_sender.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace KeySender {

namespace {

class QtBackend final : public Backend {
public:
    void queueKey(int key, Qt::KeyboardModifiers modifiers) override
    {
        QMetaObject::invokeMethod(
            qApp,
            [key, modifiers] {
                // The control is looked up at delivery: the focus may have moved since the key was queued.
                QPointer<QWidget> target = QApplication::focusWidget();
                if (!target)
                    return;
                QKeyEvent press(QEvent::KeyPress, key, modifiers);
                QCoreApplication::sendEvent(target, &press);
                // The press may have destroyed the widget, for instance by closing its dialog;
                // QPointer then reads null and no release is sent.
                if (!target)
                    return;
                QKeyEvent release(QEvent::KeyRelease, key, modifiers);
                QCoreApplication::sendEvent(target, &release);
            },
            Qt::QueuedConnection);
    }
};

Backend* current = nullptr;

} // namespace

Backend& backend()
{
    static QtBackend qt;
    return current ? *current : qt;
}

// Not owned: the replacement must outlive its use here.
void setBackend(Backend* replacement) { current = replacement; }

void QueueKey(int key, Qt::KeyboardModifiers modifiers) { backend().queueKey(key, modifiers); }

} // namespace KeySender
