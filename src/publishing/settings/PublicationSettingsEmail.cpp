/*
 * Edits the mail settings: a table of header variables beside a few plain fields. The table works
 * on its own model, which load fills and save reads back, so edits reach the settings only through
 * save. Before that, save tidies and checks the addresses, commits a cell still being edited and
 * looks for line breaks; refuse reports a failure unless the call is silent.
 */
#include "publishing/settings/PublicationSettingsEmail.h"

#include "publishing/settings/SettingsPictures.h"
#include "ui_PublicationSettingsEmail.h"
#include "widgets/EmailVariablesDelegate.h"
#include "widgets/EmailVariablesModel.h"
#include "widgets/GUI_InputValidators.h"
#include "widgets/StylizedMessageBox.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// CR, LF and NUL each count on their own, so a lone "\r" is found just as "\r\n" is.
bool holdsLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))
           || text.contains(QChar(0));
}

} // namespace

PublicationSettingsEmail::PublicationSettingsEmail(QWidget *parent)
    : PublicationSettingsPage(parent)
    , m_form(new Ui::PublicationSettingsEmail)
    , m_model(nullptr)
{
    initSettingsPictures();
    m_model = new EmailVariablesModel(this);
    m_form->setupUi(this);
    QTreeView *view = m_form->tvEmailVariables;
    view->setAttribute(Qt::WA_MacSmallSize);
    view->setModel(m_model);
    // The view does not take ownership of its delegate, so the page is made its parent and deletes
    // it.
    view->setItemDelegate(new EmailVariablesDelegate(this));
    view->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_form->sbgEmailVariables->setOrientation(Qt::Vertical);
    m_form->sbAddEmailVariable->setEngravedIcon(
        QPixmap(QStringLiteral(":/normal_mac_icones/add.png")));
    m_form->sbRemoveEmailVariable->setEngravedIcon(
        QPixmap(QStringLiteral(":/normal_mac_icones/minus.png")));
    m_form->sbgEmailVariables->addButton(m_form->sbAddEmailVariable);
    m_form->sbgEmailVariables->addButton(m_form->sbRemoveEmailVariable);
    // No selection signal has come yet, so the buttons get their first state by hand. The
    // connection below must follow setModel, which gives the view a new selection model.
    tvEmailVariables_selectionModel_selectionChanged();
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PublicationSettingsEmail::tvEmailVariables_selectionModel_selectionChanged);
}

PublicationSettingsEmail::~PublicationSettingsEmail()
{
    delete m_form;
}

bool PublicationSettingsEmail::load(const CustomConnexionSettings *settings)
{
    m_model->setVariables(settings->emailVariables());
    m_form->leDefaultEmail->setText(settings->defaultEmail());
    m_form->edit_additionnal_mail_header->setText(settings->additionalMailHeader());
    m_form->cb_disable_php_mail_warning->setChecked(settings->disablePhpMailWarning());
    return true;
}

// The settings are written only after both checks have passed, so a refusal leaves them as they
// were. The address field is different: it is rewritten in its tidy form as soon as its addresses
// pass, even if a line break is refused later.
bool PublicationSettingsEmail::save(CustomConnexionSettings *settings, bool silent)
{
    const QString text = m_form->leDefaultEmail->text().simplified();
    // Commas, semicolons and spaces all separate, and empty parts are dropped: "A; B" gives "A"
    // and "B" and is stored as "A, B". An empty field gives no parts and is accepted.
    const QStringList parts
        = text.split(QRegularExpression(QStringLiteral(",|;| ")), Qt::SkipEmptyParts);
    QStringList addresses;
    for (const QString &part : parts) {
        // validate may change the text it is given, so it works on a copy and the part itself goes
        // into the list.
        QString candidate = part;
        int position = 0;
        if (GUI_InputValidators::emailValidator()->validate(candidate, position)
            != QValidator::Acceptable) {
            refuse(m_form->leDefaultEmail, tr("The default email address is not valid."), silent);
            return false;
        }
        addresses << part;
    }
    m_form->leDefaultEmail->setText(addresses.join(QStringLiteral(", ")));
    // Must come before the variables are read, or text in an open cell would be missing from both
    // the check and the saved list.
    commitOpenEditor();
    // simplified turns line breaks into spaces, so in this text only a NUL can still be found by
    // the check.
    const QString additionalHeader = m_form->edit_additionnal_mail_header->text().simplified();
    if (!checkLineBreaks(additionalHeader, silent))
        return false;
    settings->setDefaultEmail(m_form->leDefaultEmail->text().trimmed());
    settings->setEmailVariables(m_model->variables());
    settings->setAdditionalMailHeader(additionalHeader);
    settings->setDisablePhpMailWarning(m_form->cb_disable_php_mail_warning->isChecked());
    return true;
}

bool PublicationSettingsEmail::checkLineBreaks(const QString &additionalHeader, bool silent)
{
    const QString message = tr("The mail settings can't hold line breaks.");
    const QList<QPair<QString, QString>> variables = m_model->variables();
    for (int row = 0; row < variables.size(); ++row) {
        // Column of the row's first offending cell, name before value: ("X", "a\nb") gives 1, and
        // a row with no such character gives -1.
        const int column = holdsLineBreak(variables.at(row).first)    ? 0
                           : holdsLineBreak(variables.at(row).second) ? 1
                                                                      : -1;
        if (column < 0)
            continue;
        if (!silent)
            m_form->tvEmailVariables->setCurrentIndex(m_model->index(row, column));
        refuse(m_form->tvEmailVariables, message, silent);
        return false;
    }
    if (holdsLineBreak(additionalHeader)) {
        refuse(m_form->edit_additionnal_mail_header, message, silent);
        return false;
    }
    return true;
}

void PublicationSettingsEmail::refuse(QWidget *field, const QString &text, bool silent)
{
    if (silent)
        return;
    field->setFocus(Qt::OtherFocusReason);
    StylizedMessageBox::information(window(), window()->windowTitle(), text, QString(), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

void PublicationSettingsEmail::commitOpenEditor()
{
    // A name or value still being typed when the dialog is accepted belongs to the list.
    QTreeView *view = m_form->tvEmailVariables;
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return;
    // While a cell is being edited, indexWidget returns its editor. commitData is a protected
    // slot, hence the call by name; it writes the typed text into the model.
    if (QWidget *editor = view->indexWidget(current))
        QMetaObject::invokeMethod(view, "commitData", Q_ARG(QWidget *, editor));
}

QMap<QString, QVariant> PublicationSettingsEmail::values(bool silent)
{
    const CustomConnexionSettings copy = savedCopy(silent);
    QMap<QString, QVariant> variables;
    for (const QPair<QString, QString> &variable : m_model->variables())
        variables.insert(variable.first, variable.second);
    return {{QStringLiteral("email"), copy.defaultEmail()},
            {QStringLiteral("variables"), variables},
            {QStringLiteral("additionalHeader"), copy.additionalMailHeader()},
            {QStringLiteral("disableWarning"), copy.disablePhpMailWarning()}};
}

bool PublicationSettingsEmail::isAvailable()
{
    // Without settings the page is offered; otherwise only a vfsType of 1 takes it away.
    const CustomConnexionSettings *current = settings();
    return !current || current->vfsType() != 1;
}

void PublicationSettingsEmail::on_sbAddEmailVariable_clicked()
{
    m_model->appendVariable({tr("New_variable_%1").arg(1), QString()});
    // Relies on the new row being the last one: it is scrolled to, made current and opened for
    // typing its name.
    const QModelIndex name = m_model->index(m_model->rowCount() - 1, 0);
    QTreeView *view = m_form->tvEmailVariables;
    view->scrollTo(name);
    view->setCurrentIndex(name);
    view->edit(name);
}

void PublicationSettingsEmail::on_sbRemoveEmailVariable_clicked()
{
    const QModelIndexList selected = m_form->tvEmailVariables->selectionModel()->selectedIndexes();
    if (!selected.isEmpty())
        m_model->removeRows(selected.first().row(), 1);
}

void PublicationSettingsEmail::tvEmailVariables_selectionModel_selectionChanged()
{
    m_form->sbAddEmailVariable->setEnabled(true);
    QItemSelectionModel *selection = m_form->tvEmailVariables->selectionModel();
    m_form->sbRemoveEmailVariable->setEnabled(selection && !selection->selectedIndexes().isEmpty()
                                              && selection->selectedIndexes().first().isValid());
}

void PublicationSettingsEmail::on_bt_default_mail_header_clicked()
{
    const QMessageBox::StandardButton answer
        = QMessageBox::question(window(), window()->windowTitle(),
                                tr("Are you sure you want set defaut email parameters ?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // A default-constructed settings object supplies the values. The default address and the PHP
    // warning stay as they are, and nothing reaches the settings until save.
    const CustomConnexionSettings defaults;
    m_model->setVariables(defaults.emailVariables());
    m_form->edit_additionnal_mail_header->setText(defaults.additionalMailHeader());
}

void PublicationSettingsEmail::retranslateUi()
{
    m_form->retranslateUi(this);
}

void PublicationSettingsEmail::changeEvent(QEvent *event)
{
    PublicationSettingsPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
