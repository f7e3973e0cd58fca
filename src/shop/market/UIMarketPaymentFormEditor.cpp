/*
 * Lets the user edit the code of a payment form and the files attached to it, on a private copy of
 * the values it was opened with. The constructor builds the widgets, fills the file list and
 * connects the buttons. New code goes into m_values as soon as the script editor is accepted,
 * whereas the attached files live in the list widget and reach m_values in accept(). The caller
 * reads values() after an accepted run.
 */
#include "shop/market/UIMarketPaymentFormEditor.h"

#include "shop/market/AttachedFileLinks.h"
#include "shop/market/UIMarketPaymentFormScriptEditor.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

const char *const formEditorStyle = "*{font-size:11px;font-weight:normal}";

QLabel *formEditorLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // A QLabel otherwise guesses the format and would render a translation that looks like HTML as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QLatin1String(formEditorStyle));
    return label;
}

StylizedButton *formLinkButton(const QString &name, const QString &icon, QWidget *parent)
{
    auto *button = new StylizedButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(icon));
    return button;
}

} // namespace

// target must not be null, since m_values is copied from it before the body runs. The edits go to
// that copy.
UIMarketPaymentFormEditor::UIMarketPaymentFormEditor(const QString &title,
                                                     PaymentFormValueMap *target,
                                                     const MarketOptions *options, QWidget *parent)
    : QDialog(parent)
    , m_target(target)
    , m_options(options)
    , m_values(*target)
{
    // Has to come first: the widget pointers are null until buildForm() sets them, and the lines
    // below use them.
    buildForm();
    setWindowTitle(title);
    for (StylizedButton *button :
         {sbAddPaymentFormScriptLink, sbRemovePaymentFormScriptLink, sbEditPaymentFormScriptLink})
        sgbPaymentFormScript->addButton(button);
    GUI_WidgetUtils::fixDialogSize(this);
    refreshLinks();

    // The slots are named in the on_object_signal style, but nothing here calls
    // connectSlotsByName(), so these explicit connections are what makes them run. Adding that
    // call as well would run them twice per signal.
    connect(pbEditPaymentFormScript, &QPushButton::clicked, this,
            &UIMarketPaymentFormEditor::on_pbEditPaymentFormScript_clicked);
    connect(sbAddPaymentFormScriptLink, &StylizedButton::clicked, this,
            &UIMarketPaymentFormEditor::on_sbAddPaymentFormScriptLink_clicked);
    connect(sbRemovePaymentFormScriptLink, &StylizedButton::clicked, this,
            &UIMarketPaymentFormEditor::on_sbRemovePaymentFormScriptLink_clicked);
    connect(sbEditPaymentFormScriptLink, &StylizedButton::clicked, this,
            &UIMarketPaymentFormEditor::on_sbEditPaymentFormScriptLink_clicked);
    connect(lwPaymentFormScriptLinks, &QListWidget::itemSelectionChanged, this,
            &UIMarketPaymentFormEditor::on_lwPaymentFormScriptLinks_itemSelectionChanged);
}

UIMarketPaymentFormEditor::~UIMarketPaymentFormEditor() = default;

// The code is on the left and the attached files are on the right. Row 0 holds the hints, row 1
// the buttons, row 2 the file list, and row 3 the dialog buttons across both columns.
void UIMarketPaymentFormEditor::buildForm()
{
    setObjectName(QStringLiteral("UIMarketPaymentFormEditor"));
    resize(657, 411);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    QLabel *intro = formEditorLabel(QStringLiteral("lPaymentFormScript"),
                                    tr("You can define a custom payment form"), this);
    intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(intro, 0, 0);
    grid->addWidget(
        formEditorLabel(QStringLiteral("label_3"),
                        tr("You can add resource files to include in your payment form (images "
                           "...)"),
                        this),
        0, 1);

    auto *codeRow = new QHBoxLayout;
    codeRow->setObjectName(QStringLiteral("horizontalLayout"));
    pbEditPaymentFormScript = new QPushButton(tr("Edit payment form"), this);
    pbEditPaymentFormScript->setObjectName(QStringLiteral("pbEditPaymentFormScript"));
    pbEditPaymentFormScript->setMaximumHeight(32);
    pbEditPaymentFormScript->setStyleSheet(QLatin1String(formEditorStyle));
    codeRow->addWidget(pbEditPaymentFormScript);
    codeRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(codeRow, 1, 0);

    auto *linkRow = new QHBoxLayout;
    linkRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    sgbPaymentFormScript = new StylizedGroupButton(this, Qt::Horizontal);
    sgbPaymentFormScript->setObjectName(QStringLiteral("sgbPaymentFormScript"));
    sbAddPaymentFormScriptLink
        = formLinkButton(QStringLiteral("sbAddPaymentFormScriptLink"),
                         QStringLiteral(":/normal_mac_icones/add.png"), this);
    sbRemovePaymentFormScriptLink
        = formLinkButton(QStringLiteral("sbRemovePaymentFormScriptLink"),
                         QStringLiteral(":/normal_mac_icones/minus.png"), this);
    sbEditPaymentFormScriptLink
        = formLinkButton(QStringLiteral("sbEditPaymentFormScriptLink"),
                         QStringLiteral(":/normal_mac_icones/edit.png"), this);
    linkRow->addWidget(sgbPaymentFormScript);
    linkRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(linkRow, 1, 1);

    grid->addItem(new QSpacerItem(20, 227, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    lwPaymentFormScriptLinks = new QListWidget(this);
    lwPaymentFormScriptLinks->setObjectName(QStringLiteral("lwPaymentFormScriptLinks"));
    grid->addWidget(lwPaymentFormScriptLinks, 2, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("dbbButtons"));
    grid->addWidget(buttons, 3, 0, 1, 2);
    // OK goes to this class's accept(), which can refuse; Cancel goes straight to
    // QDialog::reject(), so the list rows are not copied into m_values.
    connect(buttons, &QDialogButtonBox::accepted, this, &UIMarketPaymentFormEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Appends to the list without clearing it, so it expects an empty list, as in the constructor.
void UIMarketPaymentFormEditor::refreshLinks()
{
    // Without a stored file list the QVariant converts to an empty QList, and the dialog opens
    // with no rows.
    const QList<HyperLink> links
        = m_values.value(PaymentFormAttachedFiles).value<QList<HyperLink>>();
    for (const HyperLink &link : links)
        AttachedFileLinks::appendRow(lwPaymentFormScriptLinks, link);
    sbAddPaymentFormScriptLink->setEnabled(lwPaymentFormScriptLinks->count()
                                           < AttachedFileLinks::maximumRows);
    sbRemovePaymentFormScriptLink->setEnabled(false);
    sbEditPaymentFormScriptLink->setEnabled(false);
}

// Opens with the code in m_values, so a second visit shows what the first one accepted. Any result
// other than Accepted leaves the stored code as it was.
void UIMarketPaymentFormEditor::on_pbEditPaymentFormScript_clicked()
{
    UIMarketPaymentFormScriptEditor editor(m_values.value(PaymentFormScript).toString(), m_options,
                                           this);
    if (editor.exec() == QDialog::Accepted)
        m_values[PaymentFormScript] = editor.code().trimmed();
}

void UIMarketPaymentFormEditor::on_sbAddPaymentFormScriptLink_clicked()
{
    AttachedFileLinks::addRow(lwPaymentFormScriptLinks, this);
    // Called by hand because a new row changes the count, on which the add button depends, without
    // necessarily changing the selection.
    on_lwPaymentFormScriptLinks_itemSelectionChanged();
}

void UIMarketPaymentFormEditor::on_sbRemovePaymentFormScriptLink_clicked()
{
    AttachedFileLinks::removeSelectedRow(lwPaymentFormScriptLinks);
    on_lwPaymentFormScriptLinks_itemSelectionChanged();
}

void UIMarketPaymentFormEditor::on_sbEditPaymentFormScriptLink_clicked()
{
    AttachedFileLinks::editSelectedRow(lwPaymentFormScriptLinks, this);
}

void UIMarketPaymentFormEditor::on_lwPaymentFormScriptLinks_itemSelectionChanged()
{
    AttachedFileLinks::updateButtons(lwPaymentFormScriptLinks, sbAddPaymentFormScriptLink,
                                     sbRemovePaymentFormScriptLink, sbEditPaymentFormScriptLink);
}

void UIMarketPaymentFormEditor::accept()
{
    // Stored even when the check below refuses; the next OK overwrites it with the rows of that
    // moment.
    m_values[PaymentFormAttachedFiles]
        = QVariant::fromValue(AttachedFileLinks::links(lwPaymentFormScriptLinks));
    // Trimmed here because the code given to the constructor may be only spaces or line breaks,
    // which counts as empty too.
    if (m_values.value(PaymentFormScript).toString().trimmed().isEmpty()) {
        StylizedMessageBox::information(QApplication::activeWindow(), QString(),
                                        tr("The script can't be empty."), QString(), QString(),
                                        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        // Skipping QDialog::accept() keeps the dialog open with the rows and the code still in
        // place.
        return;
    }
    QDialog::accept();
}
