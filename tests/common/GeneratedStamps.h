#pragma once

#include <QByteArray>

// What two passes over one site may write differently into the same page file: the comment of its
// head dating the second it was written, with the row of stars drawn from that second.
namespace GeneratedStamps {

// The page's bytes with its dating comment taken out.
QByteArray withoutPageStamp(const QByteArray &page);

} // namespace GeneratedStamps
