#pragma once

#include "project/HyperLink.h"

#include <QList>
#include <QMap>
#include <QVariant>

// The seller's own checkout form while the e-shop options dialog edits it: the code (text) and
// the defined attached files in slot order (QList<HyperLink>, five at most).
enum PaymentFormValueKey { PaymentFormScript = 0, PaymentFormAttachedFiles = 1 };

using PaymentFormValueMap = QMap<int, QVariant>;
