#pragma once

#include "editor/TextEditorDialog.h"

// The editor of the site's password file. Web servers refuse passwords kept in clear: on Ok the
// users whose password is no hash are listed and the user may have them hashed (bcrypt).
class HTPasswordEditor : public TextEditorDialog
{
    Q_OBJECT

public:
    explicit HTPasswordEditor(QWidget *parent = nullptr);

    // The users of the text's "user:password" lines whose password is no known hash.
    static QStringList usersWithClearPasswords(const QString &text);

public slots:
    void accept() override;
};
