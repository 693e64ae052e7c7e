#pragma once

#include <QString>

// The lines of a player file. Marker lines begin with a backspace (0x08);
// the writer ends every line with LF, stored on disk as CR LF.
namespace PlayerFileFormat {
inline const QString kHeader = QStringLiteral("VXP file");
inline const QString kNewSong = QStringLiteral("\bVXP - NEW SONG");
inline const QString kEndOfSong = QStringLiteral("\bVXP - END OF SONG");
inline const QString kEndOfFile = QStringLiteral("\bVXP - END OF FILE");
inline const QString kHeading1 = QStringLiteral("\bHEADING1");
inline const QString kHeading2 = QStringLiteral("\bHEADING2");
inline const QString kField1 = QStringLiteral("\bFIELD1");
inline const QString kField2 = QStringLiteral("\bFIELD2");
// Any line beginning with this ends the second text.
inline const QString kMarkerStart = QStringLiteral("\bVXP");
// Written in place of the attributes and texts of an item that is gone.
inline const QString kNotFound = QStringLiteral("99\b**Not Found**\b\b\b");

inline const QString kExtension = QStringLiteral("vxp");
inline const QString kFilter = QStringLiteral("VX Player files (*.vxp)");
} // namespace PlayerFileFormat
