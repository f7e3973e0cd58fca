/*
 * Shows the code of the payment form for editing, under a help text that the constructor composes
 * from the attached files in the options. The text pane is the only holder of the edited code
 * while the dialog is open. code() reads it back, and onResetFormCode() replaces it with the file
 * at templatePath(). Nothing is written to the options, so the caller has to take code() after an
 * accepted run.
 */
#include "shop/market/UIMarketPaymentFormScriptEditor.h"

#include "project/ApplicationSettings.h"
#include "project/shop/MarketOptions.h"
#include "shop/market/AttachedFileLinks.h"
#include "shop/market/MarketTemplateText.h"
#include "shop/market/TypePayment_ScriptEditor_Dialog.h"
#include "widgets/PlainTextHighlighter.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>

// options must not be null; it is read only while the constructor runs and is not kept.
UIMarketPaymentFormScriptEditor::UIMarketPaymentFormScriptEditor(const QString &code,
                                                                 const MarketOptions *options,
                                                                 QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UIMarketPaymentFormScriptEditor"));
    resize(664, 557);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    // A widget created with a QSplitter as parent joins it in order of creation, so the help lands
    // on top and the code below.
    edit_script_help = new QPlainTextEdit(splitter);
    edit_script_help->setObjectName(QStringLiteral("edit_script_help"));
    pteScript = new PlainTextHighlighter(splitter);
    pteScript->setObjectName(QStringLiteral("pteScript"));
    layout->addWidget(splitter);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bt_reset_code = new QPushButton(tr("Reset form code"), this);
    bt_reset_code->setObjectName(QStringLiteral("bt_reset_code"));
    row->addWidget(bt_reset_code);
    layout->addLayout(row);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Ignore
                                             | QDialogButtonBox::Cancel,
                                         Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("dbbButtons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    TypePayment_ScriptEditor_Dialog::setUpCodePanes(splitter, edit_script_help, pteScript);
    pteScript->setPlainText(code);
    connect(bt_reset_code, &QPushButton::clicked, this,
            &UIMarketPaymentFormScriptEditor::onResetFormCode);
    const QList<HyperLink> attached(std::begin(options->custom_payment_form_script_attached_files),
                                    std::end(options->custom_payment_form_script_attached_files));
    edit_script_help->setPlainText(TypePayment_ScriptEditor_Dialog::scriptHelpText(
        AttachedFileLinks::publishedPaths(attached)));
    pteScript->setLineWrapMode(QPlainTextEdit::NoWrap);
}

UIMarketPaymentFormScriptEditor::~UIMarketPaymentFormScriptEditor() = default;

// Returns the text as it stands, outer blanks included; UIMarketPaymentFormEditor trims it.
QString UIMarketPaymentFormScriptEditor::code() const
{
    return pteScript->toPlainText();
}

QString UIMarketPaymentFormScriptEditor::templatePath()
{
    // No separator is added between the two parts, so resourcesProjectFolder() has to end with
    // one.
    return ApplicationSettings::resourcesProjectFolder()
           + QStringLiteral("market_print_form/templates/market_global_form.html");
}

void UIMarketPaymentFormScriptEditor::onResetFormCode()
{
    // A blank editor has nothing to lose and skips the question. Cancel is the default button, so
    // pressing Enter keeps the code.
    if (!pteScript->toPlainText().trimmed().isEmpty()
        && QMessageBox::question(this, QString(), tr("Do you confirm reset form code ?"),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
               != QMessageBox::Ok)
        return;
    const QString path = templatePath();
    QString text;
    // The file is read into a local first, so an unreadable template leaves the editor's text
    // alone.
    if (!MarketTemplateText::read(path, &text)) {
        MarketTemplateText::showUnreadable(this, path);
        return;
    }
    // setPlainText() also clears the undo history, so undo can't bring the replaced code back.
    pteScript->setPlainText(text);
}
