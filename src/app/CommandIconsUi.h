#pragma once

#include <QIcon>

// The toolbar picture of a command: the desktop theme's icon for the common
// commands where it has one, the program's own icons for the show's.
QIcon commandIcon(int id);
