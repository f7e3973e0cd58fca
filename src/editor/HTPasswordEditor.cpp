/*
 * Checks the password text when the dialog is accepted and offers to hash what is still in clear.
 * The check only reads the text; the hashing works on a copy that replaces the document in one
 * edit. Declining keeps the text as typed and still closes the dialog.
 */
#include "editor/HTPasswordEditor.h"

#include "editor/TextEditor.h"
#include "generation/sitefiles/HtPasswordFile.h"
#include "widgets/StylizedMessageBox.h"

HTPasswordEditor::HTPasswordEditor(QWidget *parent)
    : TextEditorDialog(parent)
{}

QStringList HTPasswordEditor::usersWithClearPasswords(const QString &text)
{
    QStringList users;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // A carriage return left from a Windows line end would otherwise count as part of the
        // password.
        const QString body = line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
        const qsizetype colon = body.indexOf(QLatin1Char(':'));
        if (colon < 0 || body.trimmed().startsWith(QLatin1Char('#')))
            continue;
        // Only the first colon separates, so "u:a:b" is user "u" with password "a:b". A user on
        // two such lines is listed twice.
        if (!HtPasswordFile::isHashedSecret(body.mid(colon + 1)))
            users.append(body.left(colon));
    }
    return users;
}

void HTPasswordEditor::accept()
{
    const QString text = editor()->toPlainText();
    const QStringList users = usersWithClearPasswords(text);
    if (!users.isEmpty()) {
        const int answer = StylizedMessageBox::question(
            this, QString(), tr("Some passwords are kept in clear."),
            tr("Web servers refuse passwords that are not hashed. Replace the passwords of these "
               "users by their hashes?\n%1")
                .arg(users.join(QStringLiteral(", "))),
            QString(), QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes);
        if (answer == QDialogButtonBox::Yes) {
            QString hashed = text;
            // A negative result means failure. The document is still untouched then, and returning
            // keeps the dialog open.
            if (HtPasswordFile::hashClearSecrets(hashed) < 0) {
                StylizedMessageBox::information(
                    this, QString(), tr("The passwords could not be hashed."), QString(), QString(),
                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
                return;
            }
            // Through the cursor, so that the replacement can be undone like any edit.
            QTextCursor cursor(editor()->document());
            cursor.select(QTextCursor::Document);
            cursor.insertText(hashed);
        }
    }
    TextEditorDialog::accept();
}
