#pragma once

#include <QByteArray>

// Uuencoded lines of up to 45 bytes each, without begin and end lines.
QByteArray uuencode(const QByteArray &data);
// Decodes uuencoded lines; a leading "begin" line is skipped and decoding then stops at "end".
QByteArray uudecode(const QByteArray &text);
