/*
 * Every clipboard call goes through backend(), which picks the replacement held in current or else
 * the one built on Qt.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Clipboard {

namespace {

class QtBackend final : public Backend {
public:
    QString text() override { return QGuiApplication::clipboard()->text(); }
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    void clear() override { QGuiApplication::clipboard()->clear(); }
};

Backend* current = nullptr;

} // namespace

Backend& backend()
{
    static QtBackend system;
    return current ? *current : system;
}

// Only the pointer is kept, so the replacement must stay alive until another call takes it out.
void setBackend(Backend* replacement) { current = replacement; }

QString GetText() { return backend().text(); }
void SetText(const QString& text) { backend().setText(text); }
void Clear() { backend().clear(); }

} // namespace Clipboard
