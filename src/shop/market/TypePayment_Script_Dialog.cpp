/*
 * Edits one custom payment script: its code, its attached files and the label it is shown under.
 * The constructor copies the target record into m_working, and the form and the script editor work
 * on that copy. checkValues moves the file rows and the label from the widgets into m_working and
 * tests the script and the custom name. saveValues then copies the result into the target, so it
 * must follow a successful checkValues; until then the target is unchanged.
 */
#include "shop/market/TypePayment_Script_Dialog.h"

#include "core/language/LanguageManager.h"
#include "shop/market/AttachedFileLinks.h"
#include "shop/market/TypePayment_ScriptEditor_Dialog.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const char *const scriptDialogStyle = "*{font-size:11px;font-weight:normal}";
// Serves both as the combo box data of the custom row and as the value stored in type_label. If it
// changed, records saved with the old text would no longer find their row and would open on the
// first one.
const QString customNameKey = QStringLiteral("custom_name");

StylizedButton *scriptLinkButton(const QString &name, const QString &icon, QWidget *parent)
{
    auto *button = new StylizedButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(icon));
    return button;
}

} // namespace

// Order matters here: buildForm creates the widgets, they are then filled from m_working, and the
// signals are connected last, so filling the form does not run the slots. The target must outlive
// the dialog, because saveValues writes to it through the stored pointer.
TypePayment_Script_Dialog::TypePayment_Script_Dialog(const QString &title, QWidget *parent,
                                                     PaymentValueMap *values, TypePayment *target)
    : TypePayment_generic_Dialog(title, parent, values)
    , m_target(target)
    , m_working(*target)
{
    buildForm();
    for (StylizedButton *button :
         {sbAddBankScriptLink, sbRemoveBankScriptLink, sbEditBankScriptLink})
        sgbBankScript->addButton(button);

    // The two standard labels are shown in the current language, but each row carries a fixed key
    // as its data. The key is what gets stored, so a saved choice does not depend on the language.
    const QString language = LanguageManager::currentLanguage();
    cb_label_payment->addItem(LanguageManager::translateTo("WebCommonMessages",
                                                           "label_market_type_payment_credit_card",
                                                           language),
                              QStringLiteral("credit_card"));
    cb_label_payment->addItem(LanguageManager::translateTo(
                                  "WebCommonMessages", "label_market_type_payment_BVR", language),
                              QStringLiteral("BVR"));
    cb_label_payment->addItem(tr("Custom name"), customNameKey);
    edit_label_payment->setText(m_working.custom_label);
    // findData returns -1 for a key that is empty or unknown, and qMax turns that into 0, the
    // credit card row. A stored BVR gives 1 and custom_name gives 2.
    const int index
        = qMax(0, cb_label_payment->findData(m_working.type_label, Qt::UserRole,
                                             Qt::MatchExactly | Qt::MatchCaseSensitive));
    cb_label_payment->setCurrentIndex(index);
    // Called by hand because the signal is not connected yet. Even if it were, choosing index 0
    // would emit nothing, as the combo box already stands there after its first item was added.
    on_cb_label_payment_currentIndexChanged(index);

    // Undefined slots are skipped, so the list has no blank rows. If slot 0 is empty and slot 1
    // holds a file, that file becomes row 0, and checkValues later stores it in slot 0.
    for (const HyperLink &link : m_working.script_attached_files) {
        if (link.isDefined())
            AttachedFileLinks::appendRow(lwBankScriptLinks, link);
    }
    AttachedFileLinks::updateButtons(lwBankScriptLinks, sbAddBankScriptLink, sbRemoveBankScriptLink,
                                     sbEditBankScriptLink);
    // No row is selected at this point, so there is nothing to remove or edit; the selection slot
    // updates both buttons from then on.
    sbRemoveBankScriptLink->setEnabled(false);
    sbEditBankScriptLink->setEnabled(false);

    connect(cb_label_payment, &QComboBox::currentIndexChanged, this,
            &TypePayment_Script_Dialog::on_cb_label_payment_currentIndexChanged);
    connect(pbEditBankScript, &QPushButton::clicked, this,
            &TypePayment_Script_Dialog::on_pbEditBankScript_clicked);
    connect(sbAddBankScriptLink, &StylizedButton::clicked, this,
            &TypePayment_Script_Dialog::on_sbAddBankScriptLink_clicked);
    connect(sbRemoveBankScriptLink, &StylizedButton::clicked, this,
            &TypePayment_Script_Dialog::on_sbRemoveBankScriptLink_clicked);
    connect(sbEditBankScriptLink, &StylizedButton::clicked, this,
            &TypePayment_Script_Dialog::on_sbEditBankScriptLink_clicked);
    connect(lwBankScriptLinks, &QListWidget::itemSelectionChanged, this,
            &TypePayment_Script_Dialog::on_lwBankScriptLinks_itemSelectionChanged);
}

void TypePayment_Script_Dialog::buildForm()
{
    setObjectName(QStringLiteral("TypePayment_Script_Dialog"));
    resize(518, 364);
    const QString style = QLatin1String(scriptDialogStyle);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);

    QLabel *intro = createLabel(QStringLiteral("lBankScript"),
                                tr("You can define a custom bank script"), this);
    intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(intro, 0, 0);
    QLabel *files = createLabel(QStringLiteral("label_3"),
                                tr("You can add  php file to include in your bank scripts"), this);
    files->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(files, 0, 1);

    auto *scriptRow = new QHBoxLayout;
    scriptRow->setObjectName(QStringLiteral("horizontalLayout"));
    pbEditBankScript = new QPushButton(tr("Edit the script"), this);
    pbEditBankScript->setObjectName(QStringLiteral("pbEditBankScript"));
    pbEditBankScript->setMaximumHeight(32);
    pbEditBankScript->setStyleSheet(style);
    scriptRow->addWidget(pbEditBankScript);
    scriptRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(scriptRow, 1, 0);

    // The group is created empty; the constructor adds the three buttons once buildForm has
    // returned.
    sgbBankScript = new StylizedGroupButton(this, Qt::Horizontal);
    sgbBankScript->setObjectName(QStringLiteral("sgbBankScript"));
    sbAddBankScriptLink = scriptLinkButton(QStringLiteral("sbAddBankScriptLink"),
                                           QStringLiteral(":/normal_mac_icones/add.png"), this);
    sbRemoveBankScriptLink
        = scriptLinkButton(QStringLiteral("sbRemoveBankScriptLink"),
                           QStringLiteral(":/normal_mac_icones/minus.png"), this);
    sbEditBankScriptLink = scriptLinkButton(QStringLiteral("sbEditBankScriptLink"),
                                            QStringLiteral(":/normal_mac_icones/edit.png"), this);
    grid->addWidget(sgbBankScript, 1, 1);

    auto *labelColumn = new QVBoxLayout;
    labelColumn->setObjectName(QStringLiteral("verticalLayout"));
    labelColumn->addWidget(
        createLabel(QStringLiteral("label_type_payment"), tr("Payment label"), this));
    cb_label_payment = new QComboBox(this);
    cb_label_payment->setObjectName(QStringLiteral("cb_label_payment"));
    cb_label_payment->setMaximumWidth(200);
    cb_label_payment->setStyleSheet(style);
    labelColumn->addWidget(cb_label_payment);
    edit_label_payment = new QLineEdit(this);
    edit_label_payment->setObjectName(QStringLiteral("edit_label_payment"));
    labelColumn->addWidget(edit_label_payment);
    labelColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addLayout(labelColumn, 2, 0);

    lwBankScriptLinks = new QListWidget(this);
    lwBankScriptLinks->setObjectName(QStringLiteral("lwBankScriptLinks"));
    grid->addWidget(lwBankScriptLinks, 2, 1);
    grid->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed), 3, 0, 1, 2);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("dbbButtons"));
    grid->addWidget(buttons, 4, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &TypePayment_Script_Dialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QStringList TypePayment_Script_Dialog::attachedFilePaths() const
{
    // The paths come from the slots of m_working, not from the rows of the list widget, which is
    // why checkValues copies the rows first.
    return AttachedFileLinks::publishedPaths(QList<HyperLink>(
        std::begin(m_working.script_attached_files), std::end(m_working.script_attached_files)));
}

void TypePayment_Script_Dialog::on_cb_label_payment_currentIndexChanged(int index)
{
    // The name field is visible only while the custom row is chosen. Hiding it keeps its text, so
    // switching to another label and back loses nothing.
    edit_label_payment->setVisible(cb_label_payment->itemData(index).toString() == customNameKey);
}

void TypePayment_Script_Dialog::on_pbEditBankScript_clicked()
{
    // The editor gets the working copy as its record: OK changes m_working, and Cancel here or in
    // this dialog leaves the target's script alone. The result of exec() is therefore not needed.
    TypePayment_ScriptEditor_Dialog editor(&m_working, attachedFilePaths(), this);
    editor.exec();
}

void TypePayment_Script_Dialog::on_sbAddBankScriptLink_clicked()
{
    AttachedFileLinks::addRow(lwBankScriptLinks, this);
    // Called directly because the number of rows can change without a selection signal, and the
    // buttons have to be brought up to date in that case too.
    on_lwBankScriptLinks_itemSelectionChanged();
}

void TypePayment_Script_Dialog::on_sbRemoveBankScriptLink_clicked()
{
    AttachedFileLinks::removeSelectedRow(lwBankScriptLinks);
    on_lwBankScriptLinks_itemSelectionChanged();
}

void TypePayment_Script_Dialog::on_sbEditBankScriptLink_clicked()
{
    AttachedFileLinks::editSelectedRow(lwBankScriptLinks, this);
}

void TypePayment_Script_Dialog::on_lwBankScriptLinks_itemSelectionChanged()
{
    AttachedFileLinks::updateButtons(lwBankScriptLinks, sbAddBankScriptLink, sbRemoveBankScriptLink,
                                     sbEditBankScriptLink);
}

bool TypePayment_Script_Dialog::checkValues(bool showMessages)
{
    // The rows fill the slots from 0 upwards and the remaining slots are reset. With two rows,
    // slots 0 and 1 take them and any further slot becomes an empty link, so a removed file does
    // not linger.
    const QList<HyperLink> rows = AttachedFileLinks::links(lwBankScriptLinks);
    for (int slot = 0; slot < TypePayment::attachedFileCount; ++slot)
        m_working.script_attached_files[slot] = slot < rows.size() ? rows.at(slot) : HyperLink();

    // This editor is built to hold the script in a field that validateField can test, and it stays
    // hidden if the script passes. Its help lists the files just copied into the slots.
    TypePayment_ScriptEditor_Dialog editor(&m_working, attachedFilePaths(), this);
    editor.setWindowTitle(windowTitle());
    // Only the flag: the script may hold merchant keys.
    qWarning("verbose %s", showMessages ? "true" : "false");
    if (!GUI_ValidationUtils::validateField(
            editor.scriptEdit(),
            validationOptions(GUI_ValidationUtils::Mandatory | GUI_ValidationUtils::Script,
                              showMessages))) {
        // A silent check fails here without opening anything. With messages on, the editor opens
        // on the script so that the user can correct it, and cancelling it makes the whole check
        // fail.
        if (!showMessages || editor.exec() != QDialog::Accepted)
            return false;
    }

    // The key in the item data decides, not the visible text, so the test works in any language.
    // The name field is mandatory for the custom row alone.
    const QString labelKey = cb_label_payment->currentData().toString();
    if (labelKey == customNameKey
        && !GUI_ValidationUtils::validateField(
            edit_label_payment, validationOptions(GUI_ValidationUtils::Mandatory, showMessages)))
        return false;
    // The labels are stored after the tests have passed, whereas the file slots above are already
    // updated even if this method returns false. The custom name is kept with a standard label
    // too, so it reappears when the custom row is chosen again.
    m_working.type_label = labelKey;
    m_working.custom_label = edit_label_payment->text();
    return true;
}

void TypePayment_Script_Dialog::saveValues()
{
    // The edited fields are copied one by one, so anything else in the target record keeps its
    // present value. The labels and files come from m_working, where checkValues put them, and not
    // from the widgets.
    TypePayment_generic_Dialog::saveValues();
    m_target->payment_script = m_working.payment_script;
    for (int slot = 0; slot < TypePayment::attachedFileCount; ++slot)
        m_target->script_attached_files[slot] = m_working.script_attached_files[slot];
    m_target->type_label = m_working.type_label;
    m_target->custom_label = m_working.custom_label;
}
