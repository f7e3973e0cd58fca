/*
 * Runs the designer page against a form's field list. Once the page has loaded it is given the
 * fields; Ok then asks for its form through a callback, and the dialog is accepted only after
 * onFormJson has read a valid reply. The running reply timer is itself the waiting state, and the
 * request number separates the current question from older ones.
 */
#include "components/forms/editor/Form5_SettingsDialog.h"

#include "components/forms/Form5Item.h"
#include "components/forms/TlvxDataContactForm5.h"
#include "ui_Form5_SettingsDialog.h"
#include "widgets/StylizedMessageBox.h"

#include <QPointer>
#include <QPushButton>

Form5_SettingsDialog::Form5_SettingsDialog(QWidget *parent, TlvxDataContactForm5 *data)
    : QDialog(parent)
    , ui(new Ui::Form5_SettingsDialog)
    , m_data(data)
{
    ui->setupUi(this);
    FormWebView *view = ui->widget_webview;
    FormFieldInspector *inspector = ui->widget_form_element_props;
    // The three bridge signals clear the inspector, add one property and close the list; edits
    // travel back to the page through the view.
    connect(view->bridge(), &MyBodyObject::sig_initSelectionElement, inspector,
            &FormFieldInspector::js_initSelectionElement);
    connect(view->bridge(), &MyBodyObject::sig_addFormFieldProperty, inspector,
            &FormFieldInspector::js_addFormFieldProperty);
    connect(view->bridge(), &MyBodyObject::sig_finalizeSelectionElement, inspector,
            &FormFieldInspector::js_finalizeSelectionElement);
    connect(inspector, &FormFieldInspector::fieldValueChanged, view,
            &FormWebView::onFieldValueChange);
    connect(ui->listWidget, &FormListWidget::sig_insertNewFormElement, view,
            &FormWebView::insertNewFormElement);
    connect(view, &FormWebView::loadFinished, this, &Form5_SettingsDialog::webFrameLoaded);
    m_replyTimer.setSingleShot(true);
    m_replyTimer.setInterval(replyTimeout);
    connect(&m_replyTimer, &QTimer::timeout, this, &Form5_SettingsDialog::onReplyTimeout);
}

Form5_SettingsDialog::~Form5_SettingsDialog()
{
    delete ui;
}

bool Form5_SettingsDialog::design(QWidget *parent, TlvxDataContactForm5 *data)
{
    Form5_SettingsDialog dialog(parent, data);
    return dialog.exec() == QDialog::Accepted;
}

void Form5_SettingsDialog::webFrameLoaded(bool)
{
    ui->widget_webview->loadFormItems(m_data);
}

void Form5_SettingsDialog::accept()
{
    if (m_replyTimer.isActive())
        return;
    // The timer starts before the question is sent, because the callback accepts a reply only
    // while it runs.
    setWaiting(true);
    const int request = ++m_request;
    // The reply may come after the dialog is gone, after the timeout or during a later Ok. If
    // request 1 times out, the counter goes to 2 and the next Ok uses 3, so the late reply to 1 is
    // dropped even though the timer runs again.
    QPointer<Form5_SettingsDialog> self(this);
    ui->widget_webview->getFormJson([self, request](const QString &reply) {
        if (self && self->m_replyTimer.isActive() && request == self->m_request)
            self->onFormJson(reply);
    });
}

void Form5_SettingsDialog::onFormJson(const QString &reply)
{
    setWaiting(false);
    QVector<Form5Item> fields;
    QString error;
    // The form's fields are replaced only by a form the page really gave back.
    if (!Form5Item::fieldsFromReply(reply, &fields, &error)) {
        StylizedMessageBox::information(this, QString(), error, QString(), reply,
                                        QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        return;
    }
    if (m_data)
        m_data->items() = fields;
    // The base version closes the dialog; this class's own accept() would ask the page again.
    QDialog::accept();
}

void Form5_SettingsDialog::onReplyTimeout()
{
    ++m_request;
    setWaiting(false);
    StylizedMessageBox::information(
        this, QString(), tr("The form designer page did not give back the form."), QString(),
        QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

void Form5_SettingsDialog::setWaiting(bool waiting)
{
    if (waiting)
        m_replyTimer.start();
    else
        m_replyTimer.stop();
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!waiting);
}
