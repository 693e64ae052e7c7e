#pragma once

#include <QString>
#include <QStringList>

// QtTest opens every "-o" file anew for each test class it runs, so when one
// executable runs several classes a shared file would keep only the last
// class. The arguments for one class give each output file the class name in
// front of its extension ("results.xml,junitxml" becomes
// "results-TestFoo.xml,junitxml"); "-" (standard output) stays as it is.
QStringList ArgumentsForClass(const QStringList &args, const QString &className);
