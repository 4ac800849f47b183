#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Text in files is Windows-1252. These two convert at the file boundary.
namespace vintoral::cp1252 {

QString decode(QByteArrayView bytes);
// One byte of it.
QChar decode(char byte);
// Characters that Windows-1252 cannot hold become "?".
QByteArray encode(QStringView text);
// Whether every character of the text has a Windows-1252 byte.
bool canEncode(QStringView text);

} // namespace vintoral::cp1252
