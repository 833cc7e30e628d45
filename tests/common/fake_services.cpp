/*
 * Test backends that note what the program asks of the system and carry out none of it. Each
 * registers itself in its constructor and passes nullptr in its destructor, not an earlier
 * backend, so the lives of two of one kind should not overlap.
 */
#include "common/fake_services.h"

MemoryClipboard::MemoryClipboard() { Clipboard::setBackend(this); }
MemoryClipboard::~MemoryClipboard() { Clipboard::setBackend(nullptr); }

RecordingShell::RecordingShell() { Shell::setBackend(this); }
RecordingShell::~RecordingShell() { Shell::setBackend(nullptr); }

bool RecordingShell::openUrl(const QString& url, bool maximised)
{
    calls_.push_back({Call::Url, url, {}, maximised});
    return true;
}

Shell::OpenResult RecordingShell::openDocument(const QString& path)
{
    // Recorded before the answer is given, so a request that a test makes fail is listed too.
    calls_.push_back({Call::Document, path, {}, false});
    return documentResult;
}

void RecordingShell::showOpenWith(const QString& path) { calls_.push_back({Call::OpenWith, path, {}, false}); }

bool RecordingShell::startDetached(const QString& program, const QStringList& arguments)
{
    calls_.push_back({Call::Process, program, arguments, false});
    return true;
}

RecordingWindowOrder::RecordingWindowOrder() { WindowOrder::setBackend(this); }
RecordingWindowOrder::~RecordingWindowOrder() { WindowOrder::setBackend(nullptr); }

void RecordingWindowOrder::setTopmost(QWidget* window, bool on) { calls_.emplace_back(window, on); }

std::optional<bool> RecordingWindowOrder::isTopmost(const QWidget* window) const
{
    // Searched from the newest request back: on, then off, for one window gives false. The
    // QPointer of a destroyed window turns null, so its entries cannot match a new window at the
    // same address.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->first == window)
            return it->second;
    return std::nullopt;
}

RecordingKeySender::RecordingKeySender() { KeySender::setBackend(this); }
RecordingKeySender::~RecordingKeySender() { KeySender::setBackend(nullptr); }
