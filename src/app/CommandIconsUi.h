#pragma once

#include <QIcon>

// The toolbar picture of a command: a theme icon where the desktop has a
// fitting one, else a small drawn symbol.
QIcon commandIcon(int id);
