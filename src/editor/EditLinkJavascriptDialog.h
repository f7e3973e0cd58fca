#pragma once

#include <QDialog>
#include <QJSEngine>
#include <QString>

#include <memory>

class HyperLink;

namespace Ui {
class EditLinkJavascriptDialog;
}

// Edits the script that a link runs when it is clicked, checking its syntax while the user types.
// Only a script that passes the check is stored in the link.
class EditLinkJavascriptDialog : public QDialog
{
    Q_OBJECT

public:
    // The link is not owned and must outlive the dialog.
    EditLinkJavascriptDialog(QWidget *parent, HyperLink *link);
    ~EditLinkJavascriptDialog() override;

protected slots:
    void onJsChanged(const QString &text);
    void accept() override;

private:
    // The engine's message when the script is not a valid function body, else an empty text.
    // The script is parsed only, never run.
    QString syntaxError(const QString &script);

    std::unique_ptr<Ui::EditLinkJavascriptDialog> m_ui;
    HyperLink *m_link;
    QJSEngine m_engine;
};
