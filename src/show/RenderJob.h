#pragma once

#include <QSize>
#include <QString>

class CVesperonDoc;

// "WxH" in pixels, each side 1 to 16384. Returns false on anything else.
bool ParseRenderSize(const QString &text, QSize &size);

// Builds the document's screen list for its current schedule and writes
// every screen, composed as the show draws it with the whole image as the
// drawing area, to folder/screen-000.png, screen-001.png, ... The menu
// screen is drawn without its pop-up. Each picture takes its name only when
// written whole, and replaces only a regular file. After a complete render
// the folder holds no other screen-NNN.png. Returns false with a one-line
// reason in error (the system's, where it gave one) when the folder or a
// file cannot be written.
bool RenderScreens(CVesperonDoc &doc, const QString &folder, const QSize &size, QString &error);
