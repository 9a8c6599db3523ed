#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit code page of the content files and of every INI file the programs
// write (Western European Windows code page). Bytes 0x00-0x7F and 0xA0-0xFF are
// the same code points in Unicode; 0x80-0x9F carry the typographic signs
// ("€", "œ", "’", "…"). The five bytes that the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the control character of the same
// number, so that any file read and written back keeps its bytes.

// A character that the code page cannot hold is written "?".
QByteArray versWindows1252(const QString &texte);
QString depuisWindows1252(const QByteArray &octets);
