#include "store/AppSettings.h"

QSettings AppSettings()
{
    return QSettings(QStringLiteral("Quillmoor"), QStringLiteral("Vesperon"));
}
