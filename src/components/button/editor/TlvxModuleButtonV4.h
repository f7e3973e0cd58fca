#pragma once

#include "components/button/editor/TlvxModuleButton.h"

// The editor side of a fourth-generation button: the same defaults, drawing and sheets as the
// older button; only its data class, and so its markup and the link types offered, differ.
class TlvxModuleButtonV4 : public TlvxModuleButton
{
    Q_OBJECT

public:
    TlvxModuleButtonV4() = default;
};
