#pragma once
// Stand-ins for the system services in tests. Each installs itself when made and puts the real
// service back when it goes.

#include "platform/clipboard.h"
#include "platform/key_sender.h"
#include "platform/shell.h"
#include "platform/window_order.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

// A clipboard in memory; empty and holding no text at first.
class MemoryClipboard final : public Clipboard::Backend {
public:
    MemoryClipboard();
    ~MemoryClipboard() override;
    QString text() override { return text_; }
    void setText(const QString& text) override { text_ = text; }
    void clear() override { text_.clear(); }

private:
    QString text_;
};

// Records every request; documents answer what a test has set (ok by default).
class RecordingShell final : public Shell::Backend {
public:
    struct Call {
        enum Kind { Url, Document, OpenWith, Process } kind;
        QString target;          // url, path or program
        QStringList arguments;   // of a process
        bool maximised = false;  // of a url
    };

    RecordingShell();
    ~RecordingShell() override;

    Shell::OpenResult documentResult = Shell::OpenResult::ok;
    const std::vector<Call>& calls() const { return calls_; }

    bool openUrl(const QString& url, bool maximised) override;
    Shell::OpenResult openDocument(const QString& path) override;
    void showOpenWith(const QString& path) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;

private:
    std::vector<Call> calls_;
};

// Records each request and keeps the last state asked for per window.
class RecordingWindowOrder final : public WindowOrder::Backend {
public:
    RecordingWindowOrder();
    ~RecordingWindowOrder() override;
    void setTopmost(QWidget* window, bool on) override;
    // No value when the window was never asked about.
    std::optional<bool> isTopmost(const QWidget* window) const;
    int requests() const { return int(calls_.size()); }

private:
    std::vector<std::pair<QPointer<QWidget>, bool>> calls_;
};

// Records queued keys without sending them.
class RecordingKeySender final : public KeySender::Backend {
public:
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    RecordingKeySender();
    ~RecordingKeySender() override;
    void queueKey(int key, Qt::KeyboardModifiers modifiers) override { keys_.push_back({key, modifiers}); }
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};
