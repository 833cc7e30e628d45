#pragma once
// Links, documents and new processes, handed to the desktop. Nothing passes through a shell command line.
// Tests put a recording service in its place.

#include <QString>
#include <QStringList>

namespace Shell {

enum class OpenResult { ok, noAssociation, notFound, other };

class Backend {
public:
    virtual ~Backend() = default;
    // A web or mail address in the user's browser or mail program. The desktop decides the window size;
    // maximised is a wish.
    virtual bool openUrl(const QString& url, bool maximised) = 0;
    // A file with the program the desktop associates with its type.
    virtual OpenResult openDocument(const QString& path) = 0;
    // Lets the user choose a program for the file.
    virtual void showOpenWith(const QString& path) = 0;
    // Starts a program of its own, with its arguments passed as they are.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};

// The service in use; the desktop's unless a test has put its own.
Backend& backend();
// nullptr puts the desktop's service back.
void setBackend(Backend* replacement);

bool OpenUrl(const QString& url, bool maximised = false);
OpenResult OpenDocument(const QString& path);
void ShowOpenWith(const QString& path);
// Another copy of this program, started from its own executable.
bool StartNewInstance(const QStringList& arguments = {});

} // namespace Shell
