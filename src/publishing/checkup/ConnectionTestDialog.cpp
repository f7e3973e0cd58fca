/*
 * Runs one check-up at a time through an AsyncConnectionTest and turns its signals into console
 * text, button states and a result code. Building the dialog starts the first run; messages and
 * errors are appended as they arrive, and the finished signal settles m_success, on which the
 * verdict, the Continue button and the result code depend. Close and the window's own closing go
 * through done(), while Continue bypasses it to give a code of its own.
 */
#include "publishing/checkup/ConnectionTestDialog.h"

#include "publishing/checkup/AsyncConnectionTest.h"
#include "ui_ConnectionTestDialog.h"

#include <QMovie>
#include <QPushButton>
#include <QTextCursor>

// The pictures live in static libraries: registered before the form uses them. (Resource
// registration cannot be declared inside a namespace.)
static void initCheckupPictures()
{
    // The initialiser of a function-local static runs once, so later dialogs do not register the
    // resources again.
    static const bool done = [] {
        Q_INIT_RESOURCE(backup_pictures);
        Q_INIT_RESOURCE(checkup_pictures);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

QString imageHtml(const QString &source, int size)
{
    // One arg() call replaces every "%2", so size 16 gives both width="16" and height="16".
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\">").arg(source).arg(size);
}

} // namespace

ConnectionTestDialog::ConnectionTestDialog(QWidget *parent, CustomConnexionSettings *settings,
                                           bool checkSql, bool showContinue)
    : QDialog(parent)
    , m_form(new Ui::ConnectionTestDialog)
    , m_settings(settings)
    , m_checkSql(checkSql)
    , m_showContinue(showContinue)
{
    initCheckupPictures();
    m_form->setupUi(this);
    m_form->pbContinue->setVisible(m_showContinue);
    m_movie = new QMovie(QStringLiteral(":/images/actions/loading.gif"), QByteArray(), this);
    m_movie->start();
    m_test = new AsyncConnectionTest(this);
    connect(m_test, &AsyncConnectionTest::connexionTestFinished, this,
            &ConnectionTestDialog::onConnexionTestFinished);
    connect(m_test, &AsyncConnectionTest::messageInfo, this, &ConnectionTestDialog::appendMessage);
    connect(m_test, &AsyncConnectionTest::errorInfo, this, &ConnectionTestDialog::appendError);
    connect(m_form->buttonBox, &QDialogButtonBox::clicked, this,
            &ConnectionTestDialog::buttonClicked);
    // Comes last, because signals emitted before the slots are connected would be lost.
    launchTest();
}

ConnectionTestDialog::~ConnectionTestDialog()
{
    // The form is freed here, while m_test lives on until the base class destroys its children.
    // With its signals blocked, a late one cannot reach slots that use the freed form.
    m_test->abort();
    m_test->blockSignals(true);
    delete m_form;
}

QString ConnectionTestDialog::withIcons(const QString &text)
{
    QString html = text;
    html.replace(QStringLiteral("[iconOK]"), imageHtml(QStringLiteral(":/mod_backup/ok.png"), 16));
    html.replace(QStringLiteral("[iconKO]"),
                 imageHtml(QStringLiteral(":/mod_backup/failed.png"), 16));
    html.replace(QStringLiteral("[iconWARNING]"),
                 imageHtml(QStringLiteral(":/mod_update/warn.png"), 16));
    return html;
}

void ConnectionTestDialog::setTestRunning(bool running)
{
    m_form->buttonBox->button(QDialogButtonBox::Abort)->setEnabled(running);
    m_form->buttonBox->button(QDialogButtonBox::Retry)->setEnabled(!running);
    m_form->buttonBox->button(QDialogButtonBox::Close)->setEnabled(!running);
}

void ConnectionTestDialog::launchTest()
{
    // A call during a run is ignored, so the console and m_success keep belonging to that run.
    if (m_test->isRunning())
        return;
    m_success = false;
    m_form->text_console->clear();
    m_form->label_icon->clear();
    setTestRunning(true);
    m_form->label_icon->setMovie(m_movie);
    // The settings object is dereferenced at each launch, so Retry works with its current values.
    m_test->start(QStringLiteral("Connexion/publication checkup Velloria"), *m_settings,
                  m_checkSql);
}

void ConnectionTestDialog::abortTest()
{
    // Only the transfers can be stopped; the web fetches run to their end.
    if (m_test->isRunning())
        m_test->abort();
}

void ConnectionTestDialog::insertHtml(const QString &html)
{
    // Text goes to the end of the document, wherever the user has left the cursor or a selection.
    QTextCursor cursor = m_form->text_console->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertHtml(html);
    m_form->text_console->setTextCursor(cursor);
}

void ConnectionTestDialog::appendMessage(const QString &text, bool b_saut_de_ligne)
{
    insertHtml(withIcons(text) + (b_saut_de_ligne ? QStringLiteral("<br>") : QString()));
}

void ConnectionTestDialog::appendError(const QString &text)
{
    // Escaping comes before the line breaks are put in, else the "<br>" tags would be escaped too:
    // "a<b", newline, "c" becomes "a&lt;b<br>c".
    const QString html = text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    insertHtml(QStringLiteral("<b>") + tr("Returned error") + QStringLiteral(" :</b><br>"));
    insertHtml(QStringLiteral("<b><font color='darkred'>") + html
               + QStringLiteral("</font></b><br>"));
}

void ConnectionTestDialog::onConnexionTestFinished(AsyncConnectionTestInfo *info)
{
    // Must precede the focus change below: a disabled button cannot take the focus, and Close was
    // disabled during the run.
    setTestRunning(false);
    m_form->label_icon->clear();
    m_success = !info->hasError(m_checkSql);
    m_presentedIdentity = info->presentedIdentity;
    const QString icon = m_success ? QStringLiteral(":/mod_backup/ok.png")
                                   : QStringLiteral(":/mod_backup/failed.png");
    const QString text
        = m_success ? tr("Settings checkup is OK") : tr("Error occured during settings checking");
    m_form->label_icon->setText(text + QLatin1Char(' ') + imageHtml(icon, 24));
    m_form->pbContinue->setText(m_success ? tr("Continue") : tr("Ignore"));
    m_form->pbContinue->setProperty("ignore", !m_success);
    m_form->pbContinue->setEnabled(true);
    if (m_success)
        m_form->pbContinue->setFocus(Qt::OtherFocusReason);
    else
        m_form->buttonBox->button(QDialogButtonBox::Close)->setFocus(Qt::OtherFocusReason);
}

void ConnectionTestDialog::buttonClicked(QAbstractButton *button)
{
    switch (m_form->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Retry:
        launchTest();
        break;
    case QDialogButtonBox::Close:
        reject();
        break;
    case QDialogButtonBox::Abort:
        abortTest();
        break;
    default:
        break;
    }
}

void ConnectionTestDialog::on_pbContinue_clicked()
{
    // Calls the base class directly, since the override would turn 2 into 1 or 0. After a failed
    // run the "ignore" property is true and gives 2 as well; before any run has finished both
    // conditions are false and the result is 0.
    QDialog::done(m_success || m_form->pbContinue->property("ignore").toBool() ? 2 : 0);
}

// reject() ends up here too. The passed code is dropped in favour of the last run's outcome, so
// pressing Close after a success gives 1 although reject() passes 0.
void ConnectionTestDialog::done(int r)
{
    Q_UNUSED(r);
    // Closing the window during a run ends the run.
    m_test->abort();
    QDialog::done(m_success ? 1 : 0);
}
