#pragma once

#include <QByteArray>
#include <QString>

// The text of a run of the older rich-text markup with its decimal character references and
// "&nbsp;" decoded; every other "&" stays as it stands. A reference without digits stays as
// text and a reference to code 0 is dropped, so the rest of a stored text stays readable.
QString decodeMarkupEntities(const QByteArray &text);
