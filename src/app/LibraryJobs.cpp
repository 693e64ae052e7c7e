/*
 * Runs two command-line jobs, making a new library and copying an existing one, and turns their
 * outcome into an exit status. LibraryCopy does the work and reports failure by throwing
 * DatabaseError, which is caught here and becomes a line on stderr. After success the results go
 * to stdout, and flushed() has the last word on the status.
 */
#include "app/LibraryJobs.h"

#include "app/CommandLine.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/LibraryConnection.h"
#include "store/LibraryCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {

int fail(const QString &text)
{
    // Line breaks become blanks, so a text such as "locked\nretry" still gives one line on stderr.
    // The fixed result 1 lets a caller write return fail(...).
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "vesperon: %s\n", line.toLocal8Bit().constData());
    return 1;
}

void print(const QString &line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
}

// Whether what was printed reached the standard output.
int flushed()
{
    // Standard output is buffered, so a full disk may show only at the flush; ferror() also
    // reports a failure during an earlier printf().
    return std::fflush(stdout) == 0 && !std::ferror(stdout)
               ? 0
               : fail(QCoreApplication::translate("LibraryJobs",
                                                  "Cannot write the standard output."));
}

} // namespace

int runCreateLibrary(const CommandLine &cl)
{
    try {
        LibraryCopy::createLibrary(cl.createLibrary, cl.starter);
    } catch (const DatabaseError &e) {
        return fail(QCoreApplication::translate("LibraryJobs", "Cannot create the library: ") +
                    e.text());
    }
    print(cl.starter ? QCoreApplication::translate("LibraryJobs", "Created the starter library.")
                     : QCoreApplication::translate("LibraryJobs", "Created an empty library."));
    return flushed();
}

int runCopyLibrary(const CommandLine &cl)
{
    LibraryCopy::Copied copied;
    CDatabase source;
    try {
        // Opening has a try block of its own because its failure returns 2, while a failure during
        // the copy returns 1.
        LibraryConnection::open(source, cl.connect);
    } catch (const DatabaseError &e) {
        // As every batch job says of a library it cannot open.
        fail(QCoreApplication::translate("LibraryJobs", "Cannot copy the library: ") + e.text());
        return 2;
    }
    try {
        copied = LibraryCopy::copyLibrary(source, cl.copyLibraryTo);
    } catch (const DatabaseError &e) {
        return fail(QCoreApplication::translate("LibraryJobs", "Cannot copy the library: ") +
                    e.text());
    }
    for (const LibraryCopy::TableRows &t : std::as_const(copied.tables)) {
        // A table with one row prints as "Items: 1 row", an empty one as "Items: 0 rows".
        print(QStringLiteral("%1: %2 %3")
                  .arg(t.table)
                  .arg(t.rows)
                  .arg(t.rows == 1 ? QStringLiteral("row") : QStringLiteral("rows")));
    }
    if (!copied.pictures.isEmpty()) {
        // A server library is shown by many PCs: each needs the pictures at
        // the same path (a relative one counts from the program's folder).
        print(QCoreApplication::translate(
            "LibraryJobs", "Picture files the items name (every PC needs them at these "
                           "paths):"));
        for (const QString &path : std::as_const(copied.pictures)) {
            print(QDir::isRelativePath(path)
                      ? QCoreApplication::translate(
                            "LibraryJobs", "  %1 (relative to the folder Vesperon starts in)")
                            .arg(path)
                      : QStringLiteral("  ") + path);
        }
    }
    return flushed();
}
