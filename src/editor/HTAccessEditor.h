#pragma once

#include "editor/TextEditorDialog.h"

// The editor of the site's .htaccess text.
class HTAccessEditor : public TextEditorDialog
{
    Q_OBJECT

public:
    explicit HTAccessEditor(QWidget *parent = nullptr)
        : TextEditorDialog(parent)
    {}
};
