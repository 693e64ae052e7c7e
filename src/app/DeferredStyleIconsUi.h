#pragma once

class QStyle;

// The application's style, with the pictures of the menu bar's and
// toolbar's overflow buttons read when first drawn. Qt makes those buttons
// with every menu bar and toolbar, and reading their picture at once makes
// Qt's image reader load every image-format plugin it has (it asks each one
// whether it knows the file) for buttons that show only when a bar is too
// narrow. Everything else is the style's own. Owned by the application.
QStyle *StyleWithDeferredOverflowIcons();
