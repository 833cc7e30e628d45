#pragma once
// The system clipboard, text only. Tests put an in-memory one in its place.

#include <QString>

namespace Clipboard {

class Backend {
public:
    virtual ~Backend() = default;
    virtual QString text() = 0;
    virtual void setText(const QString& text) = 0;
    virtual void clear() = 0;
};

// The service in use; the system clipboard unless a test has put its own.
Backend& backend();
// nullptr puts the system clipboard back.
void setBackend(Backend* replacement);

QString GetText();
void SetText(const QString& text);
void Clear();

} // namespace Clipboard
