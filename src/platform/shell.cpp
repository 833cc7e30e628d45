#include "platform/shell.h"

#include "platform/program_info.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace Shell {

namespace {

class DesktopBackend final : public Backend {
public:
    bool openUrl(const QString& url, bool) override
    {
        return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
    }

    OpenResult openDocument(const QString& path) override
    {
        const QFileInfo file(path);
        if (!file.exists())
            return OpenResult::notFound;
        // The desktop reports only whether it could hand the file on; for an existing file a refusal
        // most likely means no program is associated with it.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath())) ? OpenResult::ok
                                                                                         : OpenResult::noAssociation;
    }

    void showOpenWith(const QString& path) override
    {
        // No desktop-neutral "Open With" dialog exists; the file's folder in the file manager offers one.
        const QFileInfo file(path);
        QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath()));
    }

    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
};

Backend* current = nullptr;

} // namespace

Backend& backend()
{
    static DesktopBackend desktop;
    return current ? *current : desktop;
}

void setBackend(Backend* replacement) { current = replacement; }

bool OpenUrl(const QString& url, bool maximised) { return backend().openUrl(url, maximised); }
OpenResult OpenDocument(const QString& path) { return backend().openDocument(path); }
void ShowOpenWith(const QString& path) { backend().showOpenWith(path); }

bool StartNewInstance(const QStringList& arguments)
{
    return backend().startDetached(ProgramInfo::ExecutablePath(), arguments);
}

} // namespace Shell
