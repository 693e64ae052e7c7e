/*
 * Offers one text in two formats within a single QMimeData, which the clipboard owns once it is
 * set.
 */
#include "widgets/ClipboardTextUi.h"

#include "text/Windows1252.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool PutTextOnClipboard(const QString &text)
{
    // Without an application object there is no clipboard to ask for.
    QClipboard *clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard) {
        return false;
    }
    auto *data = new QMimeData;
    data->setText(text);
    data->setData(QString::fromLatin1(kWindows1252ClipboardFormat), Windows1252::encode(text));
    clipboard->setMimeData(data);
    return true;
}
