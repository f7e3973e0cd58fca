#include "editor/EditLinkJavascriptDialog.h"

#include "project/HyperLink.h"
#include "ui_EditLinkJavascriptDialog.h"

#include <QJSValue>

EditLinkJavascriptDialog::EditLinkJavascriptDialog(QWidget *parent, HyperLink *link)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::EditLinkJavascriptDialog>())
    , m_link(link)
{
    m_ui->setupUi(this);
    m_ui->edit_js->setText(m_link->jsOnClick().simplified());
    connect(m_ui->edit_js, &QLineEdit::textChanged, this, &EditLinkJavascriptDialog::onJsChanged);
    m_ui->label_sample->setText(QStringLiteral("ex : myFunction('param1');"));
}

EditLinkJavascriptDialog::~EditLinkJavascriptDialog() = default;

// The generated page runs the script as the body of a function, so that is how it is parsed:
// the Function constructor compiles without running, and text that would close the body early
// is refused instead of escaping it. The constructor's error carries no usable position, so the
// message comes from a second parse as a program, kept from running by the throw in front of it.
QString EditLinkJavascriptDialog::syntaxError(const QString &script)
{
    const QJSValue verdict
        = m_engine.globalObject().property(QStringLiteral("Function")).callAsConstructor({script});
    if (!verdict.isError())
        return QString();
    QJSEngine parser;
    const QJSValue detail = parser.evaluate(QStringLiteral("throw 0;\n") + script);
    if (detail.isError())
        return detail.toString();
    return verdict.toString();
}

void EditLinkJavascriptDialog::onJsChanged(const QString &text)
{
    m_ui->label_js_error->setText(syntaxError(text.simplified()));
}

void EditLinkJavascriptDialog::accept()
{
    const QString script = m_ui->edit_js->text().simplified();
    const QString error = syntaxError(script);
    if (!error.isEmpty()) {
        // The script is kept on one line, so the line the engine names is the whole text.
        m_ui->edit_js->setCursorPosition(m_ui->edit_js->text().size());
        m_ui->label_js_error->setText(error);
        return;
    }
    m_link->setJsOnClick(script);
    QDialog::accept();
}
