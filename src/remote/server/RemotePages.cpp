/*
 * Looks up a request path in a fixed table and returns the page held in Qt's resources for it,
 * along with the policy text sent with each page. RemotePageAt() first makes sure the resources
 * are registered, then reads the matching entry whole into memory. A new page needs a row in
 * kPages as well as its file in the resource collection.
 */
#include "remote/server/RemotePages.h"

#include <QFile>

namespace {

struct PageEntry
{
    const char *path;
    const char *resource;
    const char *mimeType;
};

const PageEntry kPages[] = {
    {"/", ":/remote/index.html", "text/html; charset=utf-8"},
    {"/remote", ":/remote/remote.html", "text/html; charset=utf-8"},
    {"/stage", ":/remote/stage.html", "text/html; charset=utf-8"},
    {"/lower-third", ":/remote/lower-third.html", "text/html; charset=utf-8"},
    {"/connection.js", ":/remote/connection.js", "text/javascript; charset=utf-8"},
    {"/remote.js", ":/remote/remote.js", "text/javascript; charset=utf-8"},
    {"/stage.js", ":/remote/stage.js", "text/javascript; charset=utf-8"},
    {"/lower-third.js", ":/remote/lower-third.js", "text/javascript; charset=utf-8"},
    {"/style.css", ":/remote/style.css", "text/css; charset=utf-8"},
    {"/favicon.svg", ":/remote/favicon.svg", "image/svg+xml"},
};

} // namespace

// The pages are built into the server's own code; registered at the first
// request (a static library's resources are not registered by themselves).
static void registerPages()
{
    // A local static is initialised once, so later calls skip the registration. The function
    // stands outside the anonymous namespace because Q_INIT_RESOURCE does not work inside a
    // namespace.
    static const bool registered = [] {
        Q_INIT_RESOURCE(remote);
        return true;
    }();
    Q_UNUSED(registered);
}

// The path has to equal a row exactly: "/stage" is found, "/stage/" gives nullopt.
std::optional<RemotePage> RemotePageAt(const QString &path)
{
    registerPages();
    for (const PageEntry &entry : kPages) {
        if (path == QLatin1String(entry.path)) {
            QFile file(QLatin1String(entry.resource));
            if (!file.open(QIODevice::ReadOnly)) {
                return std::nullopt;
            }
            return RemotePage{file.readAll(), entry.mimeType};
        }
    }
    return std::nullopt;
}

QByteArray RemotePageSecurityPolicy()
{
    return "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
           "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
}
