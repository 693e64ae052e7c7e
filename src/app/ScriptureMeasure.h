#pragma once

#include "scripture/ScriptureScreens.h"

#include <QSize>

class CVesperonDoc;

// How the show measures a scripture item's body (layout "Single screen with
// title - one element") on a screen of the given size at the configured
// normal font size: the scripture code cuts its screens by it without
// seeing the show.
Scripture::ScreenMeasure ScriptureMeasure(const CVesperonDoc &doc,
                                          const QSize &screen = QSize(1920, 1080));
