#pragma once
// Ending the program. Closing the main window ends it at once: the event loop stops and no other window
// is asked to close, so none of their closing handlers run. Tests put a recording service in its place,
// since stopping the loop of a test run would end every later test's dialogs at once.

namespace AppLifetime {

class Backend {
public:
    virtual ~Backend() = default;
    virtual void endNow() = 0;
};

Backend& backend();
// nullptr puts the Qt service back.
void setBackend(Backend* replacement);

// Stops the program's event loop with exit code 0; never closes the other windows.
void EndNow();

} // namespace AppLifetime
